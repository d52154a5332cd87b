// The sign-in sheet and the settings screen in the real window, each opened alone by its launch switch,
// against the stand-in: registering with the mailed code, signing out, a wrong password; the settings'
// switches, the language and clearing the history behind its question; in the split shell, the language
// relabelling the sidebar and the Profile rows at once.

#include "flow_support.h"
#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "platform/language.h"
#include "platform/settings.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class WindowFlow : public Flow
{
protected:
    // Clicks the item once it is in view and has come to rest: rows of the sheet grow into place as its
    // mode changes.
    void click(const QString &name)
    {
        settle(name);
        QQuickItem *page = findShownItem(window->contentItem(), scrollPage);
        if (page && page->isAncestorOf(control(name))) {
            reveal(scrollPage, name);
            settle(name);
        }
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name));
    }
    void settle(const QString &name) { ASSERT_TRUE(waitForRest(name)) << name.toStdString(); }
    // Clicks into a field and types, as the viewer would.
    void type(const QString &name, const QString &text)
    {
        click(name);
        ASSERT_TRUE(waitUntil([&] { return control(name)->hasActiveFocus(); })) << name.toStdString();
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    // The flickable page whose items are scrolled into view before they are clicked.
    QString scrollPage;
};

class SignInFlow : public WindowFlow
{
protected:
    SignInFlow() { scrollPage = QStringLiteral("auth.page"); }
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=SignIn");
    }
};

class SettingsFlow : public WindowFlow
{
protected:
    SettingsFlow() { scrollPage = QStringLiteral("settings.form"); }
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=Settings");
    }

    // Presses a button of the confirmation once it has risen into place, and waits until it is gone.
    void answer(const QString &button)
    {
        click(button);
        ASSERT_TRUE(
            waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("confirmation.card")); }));
    }
};

TEST_F(SignInFlow, RegistersWithTheMailedCodeSignsOutAndKeepsWhatWasTypedAfterAWrongPassword)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    const QString email = QStringLiteral("flow@example.test");
    click(QStringLiteral("auth.mode.register"));
    type(QStringLiteral("auth.email"), email);
    type(QStringLiteral("auth.username"), QStringLiteral("flowfan"));
    type(QStringLiteral("auth.password"), QStringLiteral("long-enough-9"));
    EXPECT_EQ(control(QStringLiteral("auth.password"))->property("echoMode").toInt(), 2) << "hidden while typed";
    click(QStringLiteral("auth.submit"));
    ASSERT_TRUE(control(QStringLiteral("auth.code")));
    EXPECT_EQ(textOf(QStringLiteral("auth.message")), QStringLiteral("Check your email for a verification code."));

    const QString code = standin->mailedCode(email);
    ASSERT_EQ(code.size(), 6);
    type(QStringLiteral("auth.code"), code);
    click(QStringLiteral("auth.submit"));
    ASSERT_TRUE(waitUntil([&] { return api.user().has_value(); }));
    EXPECT_EQ(api.user()->username, QStringLiteral("flowfan"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("account.status")) == u"Signed in as flowfan"; }));

    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("sheet.panel")); }));
    click(QStringLiteral("account.signOut"));
    ASSERT_TRUE(waitUntil([&] { return !api.user().has_value(); }));
    click(QStringLiteral("account.signIn"));
    EXPECT_EQ(textOf(QStringLiteral("auth.email")), QString()) << "a new presentation starts empty";
    type(QStringLiteral("auth.email"), email);
    type(QStringLiteral("auth.password"), QStringLiteral("not-my-password"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("auth.error")) == u"Wrong e-mail or password."; }));
    EXPECT_EQ(textOf(QStringLiteral("auth.email")), email);
    EXPECT_EQ(textOf(QStringLiteral("auth.password")), QStringLiteral("not-my-password"));
    EXPECT_FALSE(api.user().has_value());
    // The eye shows what was typed.
    click(QStringLiteral("auth.showPassword"));
    EXPECT_EQ(control(QStringLiteral("auth.password"))->property("echoMode").toInt(), 0);
}

TEST_F(SignInFlow, OpensOnTheEmailFieldAndATitleClickFocusesItsField)
{
    const auto focused = [&](const QString &name) {
        return waitUntil([&] { return control(name) && control(name)->hasActiveFocus(); });
    };
    // The window comes forward as a desktop brings a new one, with no click into it.
    window->requestActivate();
    ASSERT_TRUE(waitUntil([&] { return window->isActive(); }));
    ASSERT_TRUE(control(QStringLiteral("sheet.panel")));
    EXPECT_TRUE(focused(QStringLiteral("auth.email")));
    QTest::keyClick(window, 'a');
    EXPECT_EQ(textOf(QStringLiteral("auth.email")), QStringLiteral("a"));

    click(QStringLiteral("auth.passwordRow.title"));
    EXPECT_TRUE(focused(QStringLiteral("auth.password")));
    click(QStringLiteral("auth.emailRow.title"));
    EXPECT_TRUE(focused(QStringLiteral("auth.email")));
    click(QStringLiteral("auth.mode.register"));
    click(QStringLiteral("auth.usernameRow.title"));
    EXPECT_TRUE(focused(QStringLiteral("auth.username")));
    // Each input is called by its title, not by the hint inside it. The password field's name is left to the
    // screen reader's walk: Qt blanks it inside the process and its bridge reads the placeholder instead.
    EXPECT_EQ(reportedName(window, QStringLiteral("auth.email")), QStringLiteral("Email"));
    EXPECT_EQ(reportedName(window, QStringLiteral("auth.username")), QStringLiteral("Username"));

    // Presented again after it was left on another field: it starts on the e-mail field once more.
    click(QStringLiteral("auth.passwordRow.title"));
    ASSERT_TRUE(focused(QStringLiteral("auth.password")));
    click(QStringLiteral("auth.close"));
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("sheet.panel")); }));
    click(QStringLiteral("account.signIn"));
    EXPECT_TRUE(focused(QStringLiteral("auth.email")));
}

// The title bar hides what scrolls under it: moving the rows on under the bar leaves the bar as drawn. The
// light palette shows any dark text that would come through.
TEST_F(SettingsFlow, WhatScrollsUnderTheTitleBarDoesNotShowThroughIt)
{
    expectTitleBarHidesWhatScrolls(QStringLiteral("settings.form"));
}

TEST_F(SettingsFlow, SwitchesWriteAtOnceTheLanguageAppliesAndTheHistoryGoesAfterTheQuestion)
{
    Settings &settings = root->settings();
    Anime anime;
    anime.id = 21;
    anime.title = QStringLiteral("One title");
    root->library().recordWatch(anime, 3, QStringLiteral("hun"), 200, 1400, false);

    click(QStringLiteral("settings.adult"));
    EXPECT_EQ(settings.flag(QStringLiteral("catalog.adult")), true);
    ASSERT_TRUE(tabTo(QStringLiteral("settings.skipIntro")));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(settings.flag(QStringLiteral("player.skipIntro")), false);

    click(QStringLiteral("settings.language"));
    click(QStringLiteral("settings.language.2"));
    EXPECT_EQ(settings.text(QLatin1String(languageKey)), QStringLiteral("hungarian"));
    // Scrolled down, the page shows its title in the bar.
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("navigation.title")) == u"Beállítások"; }));
    EXPECT_EQ(control(QStringLiteral("settings.skipIntro"))->property("text").toString(),
              QStringLiteral("Intro átugrás megjelenítése"));

    click(QStringLiteral("settings.clearHistory"));
    answer(QStringLiteral("dialog.cancel"));
    EXPECT_EQ(root->library().history().size(), 1);
    click(QStringLiteral("settings.clearHistory"));
    answer(QStringLiteral("dialog.clear"));
    EXPECT_TRUE(root->library().history().isEmpty());
    EXPECT_FALSE(settings.contains(AnimeLibrary::historyKey));
}

} // namespace
class SplitSettingsFlow : public WindowFlow
{
protected:
    SplitSettingsFlow() { scrollPage = QStringLiteral("settings.form"); }
    QByteArray idiom() const override { return QByteArrayLiteral("pad"); }
    void SetUp() override
    {
        WindowFlow::SetUp();
        window->resize(1280, 800);
    }

    QString sidebarLabel(const char *section)
    {
        QQuickItem *row = control(QStringLiteral("sidebar.") + QLatin1String(section));
        return row ? row->property("label").toString() : QString();
    }
    NavigationStackModel *stack() { return root->navigator().currentStack(); }
    // The headings a screen reader hears in the window, in order.
    QStringList headings()
    {
        QStringList names;
        for (const ReportedObject &object : reportedObjects(window)) {
            if (object.role == QAccessible::Heading)
                names.append(object.name);
        }
        return names;
    }
    // The Profile section's settings row, from the section's first page.
    void openSettings()
    {
        reveal(QStringLiteral("profile.list"), QStringLiteral("profile.settings"));
        Flow::click(QStringLiteral("profile.settings"));
        ASSERT_TRUE(waitUntil([&] { return stack()->depth() == 2 && stack()->current()->isShown(); }));
    }
    void backToTheHub()
    {
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return stack()->depth() == 1; }));
    }
};

TEST_F(SplitSettingsFlow, AChosenLanguageRelabelsTheSidebarAndTheProfileRowsAtOnce)
{
    Flow::click(QStringLiteral("sidebar.Profile"));
    ASSERT_TRUE(
        waitUntil([&] { return stack() && stack()->depth() == 1 && control(QStringLiteral("profile.header")); }));
    EXPECT_EQ(sidebarLabel("Home"), u"Home");
    EXPECT_TRUE(headings().contains(u"Browse"));
    EXPECT_TRUE(headings().contains(u"Your library"));
    openSettings();
    click(QStringLiteral("settings.language"));
    click(QStringLiteral("settings.language.2"));
    ASSERT_EQ(root->settings().text(QLatin1String(languageKey)), QStringLiteral("hungarian"));
    // Beside the settings, with no restart and no other section chosen.
    EXPECT_TRUE(waitUntil([&] { return sidebarLabel("Home") == u"Főoldal"; })) << sidebarLabel("Home").toStdString();
    EXPECT_EQ(sidebarLabel("Search"), u"Keresés");
    EXPECT_EQ(sidebarLabel("Downloads"), u"Letöltések");
    EXPECT_EQ(sidebarLabel("Profile"), u"Profil");
    EXPECT_EQ(reportedName(window, QStringLiteral("sidebar.Alerts")), u"Értesítések");
    EXPECT_TRUE(headings().contains(u"Tallózás")) << headings().join(u", ").toStdString();
    EXPECT_TRUE(headings().contains(u"Könyvtárad"));
    backToTheHub();
    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.settings"));
    EXPECT_EQ(textOf(QStringLiteral("profile.settings")), u"Beállítások");
    EXPECT_EQ(textOf(QStringLiteral("profile.releases")), u"Új magyar feliratok");

    // And back to English the same way.
    openSettings();
    click(QStringLiteral("settings.language"));
    click(QStringLiteral("settings.language.1"));
    EXPECT_TRUE(waitUntil([&] { return sidebarLabel("Home") == u"Home"; })) << sidebarLabel("Home").toStdString();
    EXPECT_EQ(sidebarLabel("Profile"), u"Profile");
}
