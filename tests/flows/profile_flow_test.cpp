// The edit profile screen in the real window against the stand-in: signed in, the viewer types a new
// name and bio and saves, and the account answers with them; a failed save shows its error and keeps
// what was typed. The decorations row opens the picker over the screen's own decoration.

#include "flow_support.h"
#include "test_support.h"

#include "app/client/api_client.h"
#include "app/client/reply_reading.h"
#include "app/navigation/navigator.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class EditProfileFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=EditProfile");
    }

    // Signs in and opens the screen again on top, so that it starts from the account.
    void openSignedIn()
    {
        await(root->api().signIn(standin->demoEmail(), standin->demoPassword(), {}));
        ASSERT_TRUE(root->navigator().openScreen(QStringLiteral("EditProfile")));
        ASSERT_TRUE(waitUntil([&] { return top() != nullptr; }));
        // Clicks land where they aim once the page has come to rest.
        ASSERT_TRUE(waitForRest(top()));
    }

    QQuickItem *top() { return findShownItem(window->contentItem(), QStringLiteral("page.1")); }

    // The item of that name on the top page, once it is there and scrolled into view.
    QQuickItem *item(const QString &name)
    {
        QQuickItem *found = nullptr;
        waitUntil([&] {
            found = top() ? findShownItem(top(), name) : nullptr;
            return found && found->width() > 0;
        });
        if (!found)
            return nullptr;
        reveal(findShownItem(top(), QStringLiteral("profile.edit.form")), name);
        return found;
    }

    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        QTest::mouseClick(window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // Replaces what a field holds, as the viewer does with the keyboard.
    void type(const QString &name, const QString &text)
    {
        click(name);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : text)
            QTest::keyClick(window, character.toLatin1());
    }

    QString textOf(const QString &name)
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QString();
    }

    QJsonObject me()
    {
        return replyObject(await(root->api().request(QStringLiteral("/api/auth/me"), "GET", {}, {}, {})))
            .value(u"user")
            .toObject();
    }
};

} // namespace

// The fields that scroll under the title bar do not show through it, in the light palette where their
// dark text would show most.
TEST_F(EditProfileFlow, WhatScrollsUnderTheTitleBarDoesNotShowThroughIt)
{
    expectTitleBarHidesWhatScrolls(QStringLiteral("profile.edit.form"));
}

TEST_F(EditProfileFlow, ASavedNameAndBioAreWhatTheAccountAnswersNext)
{
    openSignedIn();
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("profile.edit.username")) == u"demo"; }));
    type(QStringLiteral("profile.edit.username"), QStringLiteral("kai"));
    type(QStringLiteral("profile.edit.bio"), QStringLiteral("Evening episodes"));
    EXPECT_EQ(textOf(QStringLiteral("profile.edit.bioCount")), QStringLiteral("16/300"));
    click(QStringLiteral("profile.edit.save"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("profile.edit.message")) == u"Profile saved."; }));
    const QJsonObject account = me();
    EXPECT_EQ(account.value(u"username").toString(), QStringLiteral("kai"));
    EXPECT_EQ(account.value(u"bio").toString(), QStringLiteral("Evening episodes"));
    EXPECT_EQ(root->api().user()->username, QStringLiteral("kai"));
}

TEST_F(EditProfileFlow, AFailedSaveShowsItsErrorAndKeepsWhatWasTyped)
{
    openSignedIn();
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("profile.edit.username")) == u"demo"; }));
    type(QStringLiteral("profile.edit.bio"), QStringLiteral("Kept after a failure"));
    ASSERT_EQ(textOf(QStringLiteral("profile.edit.bio")), QStringLiteral("Kept after a failure"));
    standin->setFault({.path = QStringLiteral("/api/user/profile"), .status = 503, .times = 1});
    click(QStringLiteral("profile.edit.save"));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *error = item(QStringLiteral("profile.edit.error"));
        return error && error->property("text").toString() == u"The server is busy right now. Retry in a few seconds.";
    }));
    EXPECT_EQ(textOf(QStringLiteral("profile.edit.bio")), QStringLiteral("Kept after a failure"));
    EXPECT_TRUE(item(QStringLiteral("profile.edit.save"))->isEnabled());
    EXPECT_NE(me().value(u"bio").toString(), QStringLiteral("Kept after a failure"));

    // Saving again sends what was kept.
    click(QStringLiteral("profile.edit.save"));
    ASSERT_TRUE(waitUntil([&] { return me().value(u"bio").toString() == u"Kept after a failure"; }));
}

TEST_F(EditProfileFlow, TheDecorationsRowOpensThePickerOverTheScreensDecoration)
{
    openSignedIn();
    QQuickItem *form = top();
    click(QStringLiteral("profile.decorations.choose"));
    QQuickItem *grid = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *picker = findShownItem(window->contentItem(), QStringLiteral("page.2"));
        grid = picker ? findShownItem(picker, QStringLiteral("decoration.grid")) : nullptr;
        return grid != nullptr;
    }));
    // Equipping a free frame there is this screen's decoration at once; Done goes back to the form.
    QQuickItem *picker = findShownItem(window->contentItem(), QStringLiteral("page.2"));
    ASSERT_TRUE(waitForRest(picker));
    QQuickItem *tile = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tile = findShownItem(picker, QStringLiteral("decoration.frame_cosmic"))); }));
    QTest::mouseClick(window, Qt::LeftButton, {},
                      tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint());
    // The form lies hidden under the picker, and already holds the frame.
    QQuickItem *summary = findItem(form, QStringLiteral("profile.edit.decorationSummary"));
    ASSERT_TRUE(summary);
    ASSERT_TRUE(waitUntil([&] { return summary->property("text").toString() == u"Cosmic Ring"; }));
    QQuickItem *done = findShownItem(picker, QStringLiteral("decoration.done"));
    ASSERT_TRUE(done);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      done->mapToScene(QPointF(done->width() / 2, done->height() / 2)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("page.2")); }));
    EXPECT_EQ(textOf(QStringLiteral("profile.edit.decorationSummary")), QStringLiteral("Cosmic Ring"));
}

TEST_F(EditProfileFlow, TheKeyboardReachesSaveAndSpacePressesIt)
{
    // Signed out, on the page the launch opened: the service refuses the save and says why. The keyboard
    // starts in the first field; the window is not raised, so flows beside this one keep their focus.
    control(QStringLiteral("profile.edit.username"))->forceActiveFocus();
    ASSERT_TRUE(tabTo(QStringLiteral("profile.edit.save")));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *error = control(QStringLiteral("profile.edit.error"));
        return error && error->property("text").toString() == u"Please sign in to edit your profile.";
    }));
    // Tab goes on past the save to the verification.
    EXPECT_TRUE(tabTo(QStringLiteral("profile.edit.sendCode")));
}

namespace {

class ProfileStudioFlow : public EditProfileFlow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=ProfileStudio");
    }
};

} // namespace

TEST_F(ProfileStudioFlow, AChosenPresetAndAccentAreSavedAndTheScreenGoesBack)
{
    await(root->api().signIn(standin->demoEmail(), standin->demoPassword(), {}));
    ASSERT_TRUE(root->navigator().openScreen(QStringLiteral("ProfileStudio")));
    ASSERT_TRUE(waitUntil([&] { return top() != nullptr; }));
    ASSERT_TRUE(waitForRest(top()));
    const auto tap = [&](const QString &name) {
        QQuickItem *target = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (target = findShownItem(top(), name)) && target->width() > 0; }))
            << name.toStdString();
        reveal(findShownItem(top(), QStringLiteral("studio.form")), name);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    };
    tap(QStringLiteral("studio.banner.frost"));
    tap(QStringLiteral("studio.accent.Mint"));
    tap(QStringLiteral("studio.status.suggestion.1"));
    tap(QStringLiteral("studio.save"));
    // After its message the studio goes back to the page under it.
    ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }, std::chrono::seconds(5)));
    const QJsonObject account = me();
    EXPECT_EQ(account.value(u"banner").toString(), QStringLiteral("preset:frost"));
    EXPECT_EQ(account.value(u"accent").toString(), QStringLiteral("#4CE7A8"));
    EXPECT_EQ(account.value(u"status").toString(), QStringLiteral("Looking for recs"));
}

TEST_F(ProfileStudioFlow, TheKeyboardChoosesAPresetAndReachesSave)
{
    findShownItem(control(QStringLiteral("studio.status")), QStringLiteral("studio.status.input"))->forceActiveFocus();
    ASSERT_TRUE(tabTo(QStringLiteral("studio.banner.comet")));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("studio.banner.comet"))->property("chosen").toBool(); }));
    ASSERT_TRUE(tabTo(QStringLiteral("studio.save")));
    QTest::keyClick(window, Qt::Key_Return);
    // Signed out, the service refuses and the screen stays with the choice.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *error = control(QStringLiteral("studio.error"));
        return error && error->property("text").toString() == u"Please sign in to edit your profile.";
    }));
    EXPECT_TRUE(control(QStringLiteral("studio.banner.comet"))->property("chosen").toBool());
}
