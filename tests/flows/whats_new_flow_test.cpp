// What's New and the widget help through the real window: a launch without a switch is greeted with the
// build's notes (read from the manifest whatever its status, the Hungarian section alone) until Continue,
// and not again; the hub's row brings it back, as the wide-phone rail and the split sidebar do in their
// layouts; the hub's widget row opens the help page, whose package check follows the install folder.

#include "flow_support.h"
#include "test_support.h"

#include "app/kit/boot_animation.h"
#include "app/kit/kit_types.h"
#include "app/messages/messages_screens.h"
#include "app/navigation/window_cover.h"
#include "app/whats-new/whats_new.h"
#include "app/widget-setup/widget_setup.h"
#include "platform/app_info.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// A manifest of a build older than the app's, whose notes come in both languages; served with status 500.
const QByteArray notesManifest = QStringLiteral(R"({"ios": {"version": "0.9", "build": 1, "url": "https://x.invalid/p",
    "notes": ["🇭🇺 Magyar", "• Új ikon: három új téma", "• Keresés gyorsabb", "🇬🇧 English",
              "• New icon: three new themes"]}})")
                                     .toUtf8();

class WhatsNewFlow : public Flow
{
protected:
    WhatsNewPresenter &presenter() { return *WhatsNewServices::presenter; }
    std::optional<bool> seenFlag() { return root->settings().flag(whatsNewSeenKey(appVersion())); }

    // The titles of the notes on the page that shows.
    QStringList shownTitles()
    {
        QQuickItem *page = control(QStringLiteral("whatsNew.page"));
        auto *screen = page ? page->property("screen").value<WhatsNewScreen *>() : nullptr;
        QStringList titles;
        for (const WhatsNewRow &row : screen ? screen->items()->items() : QList<WhatsNewRow>{})
            titles.append(row.item.title);
        return titles;
    }

    qsizetype manifestRequests() const
    {
        return standin->requests(QStringLiteral("service"), QStringLiteral("/api/app/version")).size();
    }

    void continueAndLeave()
    {
        click(QStringLiteral("whatsNew.continue"));
        ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("whatsNew.page")); }));
        EXPECT_FALSE(presenter().cover()->isPresented());
        EXPECT_EQ(seenFlag(), true);
    }
};

// The viewer's own launch: no switch at all.
class GreetingFlow : public WhatsNewFlow
{
protected:
    void SetUp() override
    {
        // The manifest is in place before the app asks for it.
        standin = std::make_unique<StandinProcess>();
        standin->exportEnvironment();
        standin->setFault({.path = QStringLiteral("/api/app/version"), .status = 500, .body = notesManifest});
        Flow::SetUp();
    }
    bool startsService() const override { return false; }
    QStringList launchArguments() const override { return {QStringLiteral("orvane")}; }

    // A launch without switches shows the splash first, which takes every press while it shows.
    bool waitForSplashEnd()
    {
        return waitUntil([] { return !KitServices::boot->showing(); });
    }
};

// The wide-phone rail and the split sidebar, each launched with a switch and so not greeted.
struct Entry
{
    const char *name;
    const char *idiom;
    bool widePhone;
    const char *control;
};

class WideWhatsNewFlow : public WhatsNewFlow, public testing::WithParamInterface<Entry>
{
protected:
    QStringList launchArguments() const override
    {
        QStringList arguments = Flow::launchArguments();
        if (GetParam().widePhone)
            arguments << QStringLiteral("--wide-phone-qa");
        return arguments;
    }
    QByteArray idiom() const override { return GetParam().idiom; }
};

// The widget help over an install folder of the test's own.
class WidgetSetupFlow : public WhatsNewFlow
{
protected:
    void SetUp() override
    {
        qputenv("ORVANE_INSTALL_PREFIX", prefix.path().toUtf8());
        Flow::SetUp();
    }
    void TearDown() override
    {
        Flow::TearDown();
        qunsetenv("ORVANE_INSTALL_PREFIX");
    }

    void install(const QString &file, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(prefix.filePath(file)).path());
        QFile out(prefix.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        out.setPermissions(out.permissions() | QFile::ExeOwner);
    }

    QString packageRow()
    {
        EXPECT_TRUE(waitForRest(QStringLiteral("widgetSetup.package")));
        // Read once it is in sight: a row below the fold is not reported as showing.
        reveal(QStringLiteral("widgetSetup.list"), QStringLiteral("widgetSetup.package"));
        return reportedName(window, QStringLiteral("widgetSetup.package"));
    }

    QTemporaryDir prefix;
};

} // namespace

TEST_F(GreetingFlow, GreetsWithTheNotesOnceAndTheHubsRowBringsItBack)
{
    ASSERT_TRUE(waitForSplashEnd());
    ASSERT_TRUE(waitForRest(QStringLiteral("whatsNew.continue")));
    EXPECT_TRUE(presenter().cover()->isPresented());
    EXPECT_EQ(reportedName(window, QStringLiteral("whatsNew.continue")), QStringLiteral("Continue"));
    // The Hungarian section alone, although the reply's status says the service failed.
    ASSERT_TRUE(waitUntil([&] { return !shownTitles().isEmpty(); }));
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("\u00daj ikon"), QStringLiteral("Keres\u00e9s gyorsabb")}));
    EXPECT_EQ(reportedName(window, QStringLiteral("whatsNew.item.0")),
              QStringLiteral("\u00daj ikon. h\u00e1rom \u00faj t\u00e9ma"));
    // Only Continue closes it.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(presenter().cover()->isPresented());
    EXPECT_NE(seenFlag(), true);
    continueAndLeave();

    // The next launch of this version is not greeted.
    restart();
    ASSERT_TRUE(waitForSplashEnd());
    ASSERT_TRUE(waitForRest(QStringLiteral("tab.4")));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(presenter().cover()->isPresented());
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("whatsNew.page")));

    // The hub's row marks the version unseen and shows the notes again, fetched afresh.
    const qsizetype asked = manifestRequests();
    click(QStringLiteral("tab.4"));
    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.whatsNew"));
    EXPECT_EQ(reportedName(window, QStringLiteral("profile.whatsNew")), "What's new in " + appVersion());
    click(QStringLiteral("profile.whatsNew"));
    ASSERT_TRUE(waitForRest(QStringLiteral("whatsNew.continue")));
    EXPECT_EQ(seenFlag(), false);
    ASSERT_TRUE(waitUntil([&] { return shownTitles().size() == 2; }));
    EXPECT_GT(manifestRequests(), asked);
    // Continue holds the keyboard's focus: Return takes the page away as a click does.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("whatsNew.page")); }));
    EXPECT_EQ(seenFlag(), true);
}

TEST_P(WideWhatsNewFlow, ALaunchWithASwitchIsNotGreetedAndTheEntryShowsIt)
{
    const QString entry = QString::fromLatin1(GetParam().control);
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(presenter().cover()->isPresented());
    if (GetParam().widePhone)
        reveal(QStringLiteral("rail.list"), entry); // the rail reaches below a window this low
    EXPECT_EQ(reportedName(window, entry), "What's new in " + appVersion());
    EXPECT_FALSE(MessagesServices::cover->isCovered());
    click(entry);
    ASSERT_TRUE(waitForRest(QStringLiteral("whatsNew.continue")));
    EXPECT_TRUE(presenter().cover()->isPresented());
    // The pages that poll pause under the page, and go on once it has gone.
    EXPECT_TRUE(MessagesServices::cover->isCovered());
    continueAndLeave();
    EXPECT_FALSE(MessagesServices::cover->isCovered());
}

INSTANTIATE_TEST_SUITE_P(Layouts, WideWhatsNewFlow,
                         testing::Values(Entry{"WidePhoneRail", "phone", true, "rail.whatsNew"},
                                         Entry{"SplitSidebar", "pad", false, "sidebar.whatsNew"}),
                         caseName);

TEST_F(WidgetSetupFlow, TheHubsRowOpensTheHelpWhoseCheckFollowsTheInstallFolder)
{
    click(QStringLiteral("tab.4"));
    reveal(QStringLiteral("profile.list"), QStringLiteral("widgets.setup"));
    EXPECT_EQ(reportedName(window, QStringLiteral("widgets.setup")), QStringLiteral("Home Screen widget"));
    click(QStringLiteral("widgets.setup"));
    EXPECT_EQ(packageRow(), QStringLiteral("Widget program files missing"));
    QTest::keyClick(window, Qt::Key_Escape);

    install(QStringLiteral("bin/orvane-widgets"), "#!/bin/sh\n");
    install(QStringLiteral("share/applications/") + widgetDesktopEntryName(appIdentifier()),
            "[Desktop Entry]\nType=Application\nName=Orvane Widgets\nExec=orvane-widgets\n");
    reveal(QStringLiteral("profile.list"), QStringLiteral("widgets.setup"));
    click(QStringLiteral("widgets.setup"));
    EXPECT_EQ(packageRow(), QStringLiteral("Widget program files found"));
}
