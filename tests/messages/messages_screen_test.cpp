// The conversation list's model and its new message sheet against the stand-in: the rounds every 8
// seconds counted from the end of the one before, on the fixture's manual clock, and stopped while hidden
// or under the sheet; what a failed round keeps; the signed-out states; the sheet's friends and searches,
// with a stale search reply dropped.

#include "tests/client/client_fixture.h"

#include "app/messages/messages_screen.h"
#include "app/navigation/window_cover.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "platform/task_scope.h"

#include <QJsonArray>

using namespace orvane;
using namespace orvane::test;

namespace {

class MessagesTest : public ClientFixture
{
protected:
    void TearDown() override
    {
        screen.reset();
        ClientFixture::TearDown();
    }

    // A viewer of its own, so that nothing the stand-in holds for its demo account shows here.
    void signInAsRen()
    {
        waitForSettledAuth();
        standin->seedSocial(
            QJsonObject{{"users", QJsonArray{QJsonObject{{"username", "ren"}, {"password", "ren-secret-1"}}}}});
        await(api->signIn(QStringLiteral("ren@people.orvane.test"), QStringLiteral("ren-secret-1"), {}));
        ASSERT_EQ(api->authKind(), APIClient::AuthKind::SignedIn);
    }
    void seedPeople()
    {
        signInAsRen();
        const qint64 start = clock.now().toSecsSinceEpoch();
        standin->seedSocial(QJsonObject{
            {"users",
             QJsonArray{QJsonObject{{"username", "mira"}}, QJsonObject{{"username", "mirko"}},
                        QJsonObject{{"username", "bodhi"}}}},
            {"friends", QJsonArray{QJsonValue(QJsonArray{"mira", "ren"}), QJsonValue(QJsonArray{"bodhi", "ren"})}},
            {"messages",
             QJsonArray{QJsonObject{{"from", "ren"}, {"to", "bodhi"}, {"body", "later!"}, {"at", start - 7200}},
                        QJsonObject{{"from", "mira"}, {"to", "ren"}, {"body", "tonight?"}, {"at", start - 300}},
                        QJsonObject{{"from", "mira"}, {"to", "ren"}, {"body", "ep 5?"}, {"at", start - 240}}}},
        });
    }
    void makeScreen()
    {
        screen = std::make_unique<MessagesScreen>(
            MessagesScreen::Services{*api, clock, [this](const QString &name) { opened.append(name); }});
    }
    qsizetype logged(const QString &path) const { return standin->requests(QStringLiteral("service"), path).size(); }
    QStringList usernames() const
    {
        QStringList names;
        for (const messages::ConversationRow &row : screen->rows()->items())
            names.append(row.thread.username);
        return names;
    }
    static QStringList names(const QList<SocialUser> &users)
    {
        QStringList result;
        for (const SocialUser &user : users)
            result.append(user.name);
        return result;
    }

    std::unique_ptr<MessagesScreen> screen;
    QStringList opened;
};

} // namespace

TEST_F(MessagesTest, TheTimesFollowTheChosenLanguageWithoutAReload)
{
    Settings settings{QString()}; // in memory only
    setLanguageSettings(&settings);
    setAppLanguage(AppLanguage::English);
    seedPeople();
    makeScreen();
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    unwind();
    const qsizetype loads = logged("/api/messages/threads");
    EXPECT_TRUE(screen->rows()->at(0).timeText.endsWith(u" ago")) << screen->rows()->at(0).timeText.toStdString();

    setAppLanguage(AppLanguage::Hungarian);
    EXPECT_EQ(screen->rows()->at(0).timeText, QStringLiteral("4 perccel ezelőtt"));
    EXPECT_EQ(screen->rows()->at(1).timeText, QStringLiteral("2 órával ezelőtt"));
    EXPECT_EQ(screen->rows()
                  ->data(screen->rows()->index(0), ListTraits<messages::ConversationRow>::Spoken)
                  .toString()
                  .endsWith(u", 4 perccel ezelőtt"),
              true);
    setAppLanguage(AppLanguage::English);
    EXPECT_TRUE(screen->rows()->at(0).timeText.endsWith(u" ago"));
    EXPECT_EQ(logged("/api/messages/threads"), loads);
    setLanguageSettings(nullptr);
}

TEST_F(MessagesTest, ConversationsLoadWhileShownEveryEightSecondsFromTheEndOfARound)
{
    // The system may end a plain sleep early; a period is a minimum, so the poll must not come sooner.
    clock.setCoarseEarliness(0.05);
    seedPeople();
    makeScreen();
    EXPECT_TRUE(screen->loading());
    EXPECT_FALSE(screen->empty());
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    // Newest first, as the service sends them; the viewer's own latest text is marked.
    EXPECT_EQ(usernames(), (QStringList{"mira", "bodhi"}));
    const messages::ConversationRow &mira = screen->rows()->at(0);
    EXPECT_EQ(mira.preview, QStringLiteral("ep 5?"));
    EXPECT_EQ(mira.thread.unread, 2);
    EXPECT_FALSE(mira.timeText.isEmpty());
    EXPECT_EQ(screen->rows()->at(1).preview, QStringLiteral("You: later!"));
    EXPECT_EQ(screen->rows()->at(1).thread.unread, 0);
    EXPECT_EQ(logged("/api/messages/threads"), 1);

    // The next round comes 8 seconds after the last one ended, not sooner: the poll still sleeps.
    unwind();
    const int asleep = clock.sleepers();
    clock.advance(std::chrono::milliseconds(7900));
    unwind();
    EXPECT_EQ(clock.sleepers(), asleep);
    EXPECT_EQ(logged("/api/messages/threads"), 1);
    standin->seedSocial(
        QJsonObject{{"messages", QJsonArray{QJsonObject{{"from", "bodhi"}, {"to", "ren"}, {"body", "back"}}}}});
    clock.advance(std::chrono::milliseconds(100));
    ASSERT_TRUE(waitUntil([&] { return usernames() == QStringList{"bodhi", "mira"}; }));
    EXPECT_EQ(logged("/api/messages/threads"), 2);

    // A failed round keeps the rows and shows its error; the next good one clears it.
    standin->setFault({.path = QStringLiteral("/api/messages/threads"), .status = 500, .times = 1});
    clock.advance(std::chrono::milliseconds(8000));
    ASSERT_TRUE(waitUntil([&] { return !screen->error().isEmpty(); }));
    EXPECT_EQ(usernames(), (QStringList{"bodhi", "mira"}));
    standin->setFault({.path = QStringLiteral("/api/messages/threads"), .status = 200, .body = "[1, 2]", .times = 1});
    clock.advance(std::chrono::milliseconds(8000));
    ASSERT_TRUE(waitUntil([&] { return screen->error() == QStringLiteral("Unsupported server response."); }));
    EXPECT_EQ(usernames(), (QStringList{"bodhi", "mira"}));
    clock.advance(std::chrono::milliseconds(8000));
    ASSERT_TRUE(waitUntil([&] { return screen->error().isEmpty(); }));

    // A row opens the chat with its user.
    screen->open(QStringLiteral("mira"));
    EXPECT_EQ(opened, (QStringList{"mira"}));

    // Hidden, it asks for nothing more.
    screen->setShown(false);
    unwind();
    const qsizetype before = logged("/api/messages/threads");
    clock.advance(std::chrono::milliseconds(30000));
    unwind();
    EXPECT_EQ(logged("/api/messages/threads"), before);
}

TEST_F(MessagesTest, SigningOutTakesTheConversationsAway)
{
    seedPeople();
    makeScreen();
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return screen->rows()->count() == 2; }));
    await(api->signOut({}));
    EXPECT_FALSE(screen->signedIn());
    EXPECT_EQ(screen->rows()->count(), 0);
    // Signed in again as another viewer, the list is that viewer's.
    signInDemo();
    ASSERT_TRUE(waitUntil([&] { return screen->rows()->count() > 0; }));
    for (const messages::ConversationRow &row : screen->rows()->items())
        EXPECT_NE(row.thread.username, QStringLiteral("bodhi"));
}

TEST_F(MessagesTest, TheSheetStopsTheRoundsAndClosingItLoadsAtOnce)
{
    seedPeople();
    makeScreen();
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    screen->compose();
    ASSERT_TRUE(screen->composer()->isPresented());
    EXPECT_FALSE(screen->polling());
    unwind();
    const qsizetype before = logged("/api/messages/threads");
    clock.advance(std::chrono::milliseconds(30000));
    unwind();
    EXPECT_EQ(logged("/api/messages/threads"), before);
    screen->composer()->dismiss();
    EXPECT_TRUE(screen->polling());
    EXPECT_TRUE(waitUntil([&] { return logged("/api/messages/threads") == before + 1; }));
}

TEST_F(MessagesTest, UnderThePlayerTheRoundsStopAndClosingItLoadsAtOnce)
{
    seedPeople();
    makeScreen();
    WindowCover player;
    followCover(*screen, &player);
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    player.setCovered(true);
    EXPECT_TRUE(screen->isShown());
    EXPECT_FALSE(screen->polling());
    unwind();
    const qsizetype before = logged("/api/messages/threads");
    clock.advance(std::chrono::milliseconds(60000));
    unwind();
    EXPECT_EQ(logged("/api/messages/threads"), before);
    // The sheet opened and closed under the player does not start the rounds either.
    screen->compose();
    screen->composer()->dismiss();
    EXPECT_FALSE(screen->polling());
    player.setCovered(false);
    EXPECT_TRUE(screen->polling());
    EXPECT_TRUE(waitUntil([&] { return logged("/api/messages/threads") == before + 1; }));
}

TEST_F(MessagesTest, AnEmptyListSaysSoOnceLoaded)
{
    signInAsRen();
    makeScreen();
    standin->setFault({.path = QStringLiteral("/api/messages/threads"), .delayMs = 300, .times = 1});
    screen->setShown(true);
    unwind();
    EXPECT_FALSE(screen->empty());
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    EXPECT_TRUE(screen->empty());
    EXPECT_TRUE(screen->signedIn());
    EXPECT_FALSE(screen->waiting());
}

TEST_F(MessagesTest, SignedOutNothingIsAskedAndTheSpinnerOnlyWaitsForTheSignIn)
{
    waitForSettledAuth();
    ASSERT_EQ(api->authKind(), APIClient::AuthKind::SignedOut);
    makeScreen();
    EXPECT_FALSE(screen->signedIn());
    EXPECT_FALSE(screen->waiting()); // settled, signed out: the panel, never a spinner
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    clock.advance(std::chrono::milliseconds(16000));
    unwind();
    EXPECT_EQ(logged("/api/messages/threads"), 0);
    screen->compose();
    EXPECT_FALSE(screen->composer()->isPresented());
    screen->refresher()->refresh();
    unwind();
    EXPECT_EQ(logged("/api/messages/threads"), 0);

    // While a sign-in is under way the spinner shows; once it lands the list loads without waiting a round.
    standin->setFault({.path = QStringLiteral("/api/auth/login"), .delayMs = 300, .times = 1});
    TaskScope signing;
    signing.start(
        [&](std::stop_token stop) { return api->signIn(standin->demoEmail(), standin->demoPassword(), stop); });
    ASSERT_TRUE(waitUntil([&] { return api->authKind() == APIClient::AuthKind::SigningIn; }));
    EXPECT_TRUE(screen->waiting());
    ASSERT_TRUE(waitUntil([&] { return api->signedIn(); }));
    EXPECT_FALSE(screen->waiting());
    EXPECT_TRUE(screen->signedIn());
    EXPECT_TRUE(waitUntil([&] { return logged("/api/messages/threads") == 1; }));
}

TEST_F(MessagesTest, TheSheetListsFriendsAndTheUsersFoundForTheFieldsText)
{
    seedPeople();
    makeScreen();
    NewMessageSheet &sheet = *screen->newMessage();
    screen->compose();
    ASSERT_TRUE(waitUntil([&] { return sheet.hasFriends(); }));
    EXPECT_EQ(names(sheet.friends()->items()), (QStringList{"mira", "bodhi"}));
    // With an empty field "To" lists the friends too.
    EXPECT_EQ(names(sheet.candidates()->items()), names(sheet.friends()->items()));

    // One character between spaces: nothing found and nothing asked; "To" shows nothing.
    sheet.setSearch(QStringLiteral(" m "));
    unwind();
    EXPECT_EQ(logged("/api/user/search"), 0);
    EXPECT_TRUE(sheet.candidates()->items().isEmpty());

    // Two after a leading space are asked as typed, space and all; two letters find their users.
    sheet.setSearch(QStringLiteral(" mi"));
    ASSERT_TRUE(waitUntil([&] { return logged("/api/user/search") == 1; }));
    EXPECT_EQ(standin->requests("service", "/api/user/search").last().value(u"query").toObject().value(u"q"),
              QStringLiteral(" mi"));
    sheet.setSearch(QStringLiteral("mi"));
    ASSERT_TRUE(waitUntil([&] { return sheet.candidates()->count() == 2; }));
    EXPECT_EQ(names(sheet.candidates()->items()), (QStringList{"mira", "mirko"}));

    // A slow reply to an older text arrives after the field moved on: it is dropped, and the list answers
    // the field's text.
    standin->setFault({.path = QStringLiteral("/api/user/search"), .delayMs = 400, .times = 1});
    sheet.setSearch(QStringLiteral("bo"));
    unwind();
    sheet.setSearch(QStringLiteral("mirk"));
    ASSERT_TRUE(waitUntil([&] { return names(sheet.candidates()->items()) == QStringList{"mirko"}; }));
    ASSERT_TRUE(waitUntil([&] { return logged("/api/user/search") == 4; }));
    QTest::qWait(500); // the held reply for "bo" has come back by now
    unwind();
    EXPECT_EQ(names(sheet.candidates()->items()), (QStringList{"mirko"}));

    // A user row opens the chat.
    sheet.open(QStringLiteral("mirko"));
    EXPECT_EQ(opened, (QStringList{"mirko"}));

    // Reopened, the sheet starts empty and loads the friends again.
    screen->composer()->dismiss();
    screen->compose();
    EXPECT_EQ(sheet.search(), QString());
    EXPECT_TRUE(waitUntil([&] { return logged("/api/friends") == 2 && sheet.hasFriends(); }));
}

TEST_F(MessagesTest, AFailedFriendsLoadStaysShownThroughLaterSearches)
{
    seedPeople();
    makeScreen();
    NewMessageSheet &sheet = *screen->newMessage();
    standin->setFault({.path = QStringLiteral("/api/friends"), .status = 500, .times = 1});
    screen->compose();
    ASSERT_TRUE(waitUntil([&] { return !sheet.error().isEmpty(); }));
    const QString error = sheet.error();
    EXPECT_FALSE(sheet.hasFriends());
    sheet.setSearch(QStringLiteral("mira"));
    ASSERT_TRUE(waitUntil([&] { return sheet.candidates()->count() == 1; }));
    EXPECT_EQ(sheet.error(), error);
}
