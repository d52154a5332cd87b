// The watch party model against the stand-in, driving a playback that the test steers: creating and
// joining rooms for the playing episode, the poll that makes the player follow another member's play,
// pause and seek, the viewer's own actions posted and not followed back, the chat and reactions, and
// failures, late replies and stops.

#include "party_fixture.h"

#include "platform/failure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <cmath>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

TEST_F(Party, CreatesAndJoinsRoomsForTheEpisodeThatPlays)
{
    // The system may end a plain sleep early; a period is a minimum, so the poll must not come sooner.
    clock.setCoarseEarliness(0.05);
    // Never attached, nothing can be entered and nothing is asked.
    WatchPartyModel &loose = model(nullptr);
    EXPECT_EQ(loose.name(), u"Guest");
    EXPECT_FALSE(loose.inSync());
    await(loose.enterRoom(std::nullopt, {}));
    EXPECT_EQ(loose.errorText(), WatchPartyModel::Texts::episodeRequired);
    EXPECT_EQ(sent(createPath), 0);

    Playback &playback = playing();
    WatchPartyModel &host = model(&playback);
    EXPECT_EQ(host.name(), api->user()->username);
    EXPECT_EQ(host.subject(), title.title + QStringLiteral(" · Episode 4"));
    EXPECT_EQ(host.client().size(), 36);
    EXPECT_EQ(host.client(), host.client().toUpper());
    const QString longName = QStringLiteral("Frieren and Fern and Stark watching+1 together");
    host.setName(longName);
    enter(host, QStringLiteral(" \n\t")); // only white space: a new room
    EXPECT_EQ(host.room().size(), 6);
    EXPECT_FALSE(host.busy());
    EXPECT_FALSE(host.error());
    EXPECT_TRUE(host.inSync());

    // The next round comes a whole period after the first ended, not sooner: the poll still sleeps.
    unwind();
    const qsizetype rounds = sent(statePath);
    const int asleep = clock.sleepers();
    clock.advance(WatchPartyModel::pollPeriod - 100ms);
    unwind();
    EXPECT_EQ(clock.sleepers(), asleep);
    EXPECT_EQ(sent(statePath), rounds);
    clock.advance(100ms);
    ASSERT_TRUE(waitUntil([&] { return sent(statePath) > rounds && clock.sleepers() == asleep; }));
    unwind();

    // The name is cut to 30 characters for the room's making, and sent whole (its "+" too) when polling.
    const QJsonObject made = standin->requests(QStringLiteral("service"), createPath).last().value(u"body").toObject();
    EXPECT_EQ(made.value(u"name").toString(), longName.left(30));
    EXPECT_EQ(made.value(u"animeId").toInteger(), title.id);
    EXPECT_EQ(made.value(u"episode").toInteger(), 4);
    const QJsonObject polled
        = standin->requests(QStringLiteral("service"), statePath).last().value(u"query").toObject();
    EXPECT_EQ(polled.value(u"name").toString(), longName);
    EXPECT_EQ(polled.value(u"roomId").toString(), host.room());

    // Another viewer of the same episode joins by the code as typed: lower case, with spaces around it.
    Playback &second = playing(50);
    WatchPartyModel &guest = model(&second);
    guest.setName(QStringLiteral("Fern"));
    enter(guest, QStringLiteral("  ") + host.room().toLower() + QStringLiteral("\n"));
    EXPECT_EQ(guest.room(), host.room());
    nextRound([&] { return host.members().size() == 2; });
    EXPECT_EQ(host.members(), (QStringList{longName.left(30), QStringLiteral("Fern")}));

    // Rooms of another episode or title, or none at all, are not entered, and the room in use stays.
    const QString otherEpisode = member->create(title.id, 5);
    const QString otherTitle = member->create(catalog->titles().at(1).id, 4);
    const struct
    {
        QString code;
        QString error;
    } refused[] = {{otherEpisode, WatchPartyModel::Texts::otherEpisode},
                   {otherTitle, WatchPartyModel::Texts::otherAnime},
                   {QStringLiteral("ZZZZZZ"), QStringLiteral("This watch party does not exist.")}};
    for (const auto &c : refused) {
        await(guest.enterRoom(c.code, {}));
        EXPECT_EQ(guest.errorText(), c.error) << c.code.toStdString();
        EXPECT_EQ(guest.room(), host.room());
        EXPECT_FALSE(guest.busy());
    }
}

TEST_F(Party, RepliesOfTheWrongShapeEnterNoRoom)
{
    WatchPartyModel &party = model(&playing());
    const struct
    {
        QByteArray body;
        QString error;
    } cases[] = {
        {R"({"episode":4})", WatchPartyModel::Texts::noRoomCode},
        {R"({"roomId":""})", WatchPartyModel::Texts::noRoomCode},
        {R"({"roomId":7})", WatchPartyModel::Texts::noRoomCode},
        {"[1,2]", QStringLiteral("Unsupported server response.")},
        {"<html>", QStringLiteral("The server's reply could not be read.")},
    };
    for (const auto &c : cases) {
        standin->setFault({.path = createPath, .status = 200, .body = c.body, .times = 1});
        await(party.enterRoom(std::nullopt, {}));
        EXPECT_EQ(party.errorText(), c.error) << c.body.toStdString();
        EXPECT_TRUE(party.room().isEmpty());
    }
    EXPECT_EQ(sent(statePath), 0); // and no poll began
}

// Another member's newest action moves the player; older or equal stamps and the viewer's own do not.
TEST_F(Party, FollowsTheNewestActionOfAnotherMember)
{
    Playback &playback = playing(100);
    FakePlayer &player = playerOf(playback);
    WatchPartyModel &party = model(&playback);
    enter(party);
    const struct
    {
        const char *name;
        QByteArray state;
        double position; // where the player stands first
        std::optional<double> seek;
        int plays;
        int pauses;
        bool syncs;
    } cases[] = {
        {"playNear", R"({"updatedAt":1,"lastClient":"X","action":"play","time":101.5})", 100, std::nullopt, 1, 0, true},
        {"playFar", R"({"updatedAt":2,"lastClient":"X","action":"play","time":102.5})", 100, 102.5, 1, 0, true},
        {"seekInPlace", R"({"updatedAt":3,"lastClient":"X","action":"seek","time":100})", 100, 100, 0, 0, true},
        {"unknownNear", R"({"updatedAt":4,"lastClient":"X","action":"rewind","time":99})", 100, std::nullopt, 0, 0,
         true},
        {"unknownFar", R"({"updatedAt":5,"lastClient":"X","action":"rewind","time":90})", 100, 90, 0, 0, true},
        {"noActionPauses", R"({"updatedAt":6,"lastClient":"X","time":100})", 100, std::nullopt, 0, 1, true},
        {"noTimeIsTheStart", R"({"updatedAt":7,"action":"pause"})", 100, 0, 0, 1, true},
        {"negativeTimeIsTheStart", R"({"updatedAt":8,"action":"play","time":-40})", 30, 0, 1, 0, true},
        {"sameStamp", R"({"updatedAt":8,"action":"seek","time":500})", 100, std::nullopt, 0, 0, false},
        {"olderStamp", R"({"updatedAt":2.5,"action":"seek","time":500})", 100, std::nullopt, 0, 0, false},
        {"ownAction", R"({"updatedAt":9,"lastClient":"SELF","action":"seek","time":500})", 100, std::nullopt, 0, 0,
         false},
        {"fractionalStamp", R"({"updatedAt":9.5,"action":"seek","time":7})", 100, 7, 0, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        player.tick(c.position, 1400);
        QCoreApplication::processEvents();
        const qsizetype seeks = player.seeks.size();
        const int plays = player.plays;
        const int pauses = player.pauses;
        clock.advance(1s);
        const QDateTime before = *party.lastSync();
        nextState(QByteArray(c.state).replace("SELF", party.client().toUtf8()));
        await(party.refresh({}));
        ASSERT_FALSE(party.error()) << party.errorText().toStdString();
        if (c.seek) {
            ASSERT_EQ(player.seeks.size(), seeks + 1);
            EXPECT_DOUBLE_EQ(player.seeks.back(), *c.seek);
        } else {
            EXPECT_EQ(player.seeks.size(), seeks);
        }
        EXPECT_EQ(player.plays - plays, c.plays);
        EXPECT_EQ(player.pauses - pauses, c.pauses);
        EXPECT_EQ(*party.lastSync() > before, c.syncs);
    }
    EXPECT_EQ(party.lastUpdate(), 9.5);
}

// Through the stand-in: a member's seek reaches the player within one poll period, and the viewer's own
// actions go out with the model's client id and come back without moving anything.
TEST_F(Party, TheRoomKeepsThePlayersInStep)
{
    Playback &playback = playing(100);
    FakePlayer &player = playerOf(playback);
    WatchPartyModel &party = model(&playback);
    enter(party);
    member->control(party.room(), QStringLiteral("seek"), 640);
    nextRound([&] { return !player.seeks.isEmpty(); });
    EXPECT_EQ(player.seeks, QList<double>{640});
    EXPECT_DOUBLE_EQ(playback.position(), 640);
    EXPECT_EQ(party.lastUpdate(), 1);

    member->control(party.room(), QStringLiteral("pause"), 641);
    const int pauses = player.pauses;
    nextRound([&] { return player.pauses > pauses; });
    EXPECT_EQ(player.seeks.size(), 1); // within two seconds: not moved

    const struct
    {
        QString action;
        double time;
        double sent;
    } own[] = {{QStringLiteral("play"), 641, 641},
               {QStringLiteral("seek"), -3, 0},
               {QStringLiteral("seek"), std::nan(""), 0},
               {QStringLiteral("seek"), 900, 900}};
    for (const auto &c : own)
        party.sendControl(c.action, c.time);
    ASSERT_TRUE(waitUntil([&] { return sent(controlPath) == 2 + qsizetype(std::size(own)); }));
    // They may arrive in any order.
    const QList<QJsonObject> posts = standin->requests(QStringLiteral("service"), controlPath);
    QStringList arrived;
    for (qsizetype i = 2; i < posts.size(); ++i) {
        const QJsonObject body = posts.at(i).value(u"body").toObject();
        EXPECT_EQ(body.value(u"clientId").toString(), party.client());
        EXPECT_EQ(body.value(u"roomId").toString(), party.room());
        arrived.append(body.value(u"action").toString() + u' ' + QString::number(body.value(u"time").toDouble()));
    }
    QStringList expected;
    for (const auto &c : own)
        expected.append(c.action + u' ' + QString::number(c.sent));
    arrived.sort();
    expected.sort();
    EXPECT_EQ(arrived, expected);
    const qsizetype seeks = player.seeks.size();
    nextRound([&] { return party.lastUpdate() == 6; });
    EXPECT_EQ(player.seeks.size(), seeks); // the viewer's own, not followed back

    // Outside a room nothing is sent.
    party.leave();
    party.sendControl(QStringLiteral("pause"), 10);
    unwind();
    EXPECT_EQ(sent(controlPath), 6);
}

TEST_F(Party, ShowsTheChatAndTheLatestReactions)
{
    WatchPartyModel &party = model(&playing());
    enter(party);
    member->say(party.room(), QStringLiteral("hi"));
    member->say(party.room(), QStringLiteral("hi"));
    for (const char *emoji : {"heart", "like", "fire", "laugh", "heart", "like"})
        member->react(party.room(), QString::fromLatin1(emoji));

    await(party.sendMessage(QString(400, u'a'), {}));
    ASSERT_EQ(party.chat().size(), 3);
    EXPECT_EQ(party.chat().at(0),
              (PartyMessage{QStringLiteral("0-Mio-hi"), QStringLiteral("Mio"), QStringLiteral("hi")}));
    EXPECT_EQ(party.chat().at(1).id, u"1-Mio-hi");
    EXPECT_EQ(party.chat().at(2).text, QString(300, u'a'));
    const QString viewer = api->user()->username;
    EXPECT_EQ(party.chat().at(2).name, viewer);

    await(party.react(QStringLiteral("fire"), {}));
    EXPECT_EQ(
        party.reactions(),
        (QStringList{QStringLiteral("Mio · like"), QStringLiteral("Mio · fire"), QStringLiteral("Mio · laugh"),
                     QStringLiteral("Mio · heart"), QStringLiteral("Mio · like"), viewer + QStringLiteral(" · fire")}));
    EXPECT_EQ(party.members(), (QStringList{viewer, QStringLiteral("Mio")}));

    // Entries without a name or an emoji, as a service may send them.
    nextState(R"({"reactions":[{"emoji":"fire"},{"name":"Ann"}],"members":["Ann"]})");
    standin->setFault(
        {.path = messagesPath, .status = 200, .body = R"({"messages":[{"text":"yo"},{"name":"Ann"}]})", .times = 1});
    await(party.refresh({}));
    EXPECT_EQ(party.reactions(), (QStringList{QStringLiteral("Guest · fire"), QStringLiteral("Ann · heart")}));
    ASSERT_EQ(party.chat().size(), 2);
    EXPECT_EQ(party.chat().at(0),
              (PartyMessage{QStringLiteral("0--yo"), QStringLiteral("Guest"), QStringLiteral("yo")}));
    EXPECT_EQ(party.chat().at(1), (PartyMessage{QStringLiteral("1-Ann-"), QStringLiteral("Ann"), QString()}));

    // A failed chat line is the caller's to show; the model's error stays clear.
    standin->setFault({.path = messagesPath, .status = 500, .body = R"({"error":"Chat is closed."})", .times = 1});
    try {
        await(party.sendMessage(QStringLiteral("late"), {}));
        ADD_FAILURE() << "the failure was not thrown";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(), u"Chat is closed.");
    }
    EXPECT_FALSE(party.error());
}

TEST_F(Party, NamesAndLinesPastTheirLimitsArriveElided)
{
    WatchPartyModel &party = model(&playing());
    enter(party);
    const QString huge = scrambledLetters(10 * 1024 * 1024);
    const QString large = huge.left(1024 * 1024);
    const auto cut = [&](int limit) { return huge.left(limit) + QChar(0x2026); };
    const auto compact = [](const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); };
    nextState(compact({{"members", QJsonArray{huge, QStringLiteral("Ann")}},
                       {"reactions", QJsonArray{QJsonObject{{"name", large}, {"emoji", large}}}}}));
    standin->setFault({.path = messagesPath,
                       .status = 200,
                       .body = compact({{"messages", QJsonArray{QJsonObject{{"name", large}, {"text", huge}}}}}),
                       .times = 1});
    await(party.refresh({}));
    EXPECT_EQ(party.members(), (QStringList{cut(partyNameLimit), QStringLiteral("Ann")}));
    EXPECT_EQ(party.reactions(), QStringList{cut(partyNameLimit) + QStringLiteral(" · ") + cut(partyReactionLimit)});
    ASSERT_EQ(party.chat().size(), 1);
    EXPECT_EQ(party.chat().first().name, cut(partyNameLimit));
    EXPECT_EQ(party.chat().first().text, cut(partyLineLimit));
}

// A failed round shows and passes with the next good one, keeping what was shown; the room counts as in
// step only while good rounds keep coming.
TEST_F(Party, FailuresPassAndTheSyncStateTellsTheTruth)
{
    WatchPartyModel &party = model(&playing());
    enter(party);
    EXPECT_TRUE(party.inSync());
    const QStringList members = party.members();

    standin->setFault({.path = statePath, .status = 503, .times = 1});
    nextRound([&] { return party.error().has_value(); });
    EXPECT_FALSE(party.inSync());
    EXPECT_EQ(party.members(), members);
    nextRound([&] { return !party.error(); });
    EXPECT_TRUE(party.inSync());

    // A round that never ends: twelve seconds after the last good one the room is no longer in step,
    // though no error came.
    standin->setFault({.path = statePath, .hang = true});
    const qsizetype before = sent(statePath);
    clock.advance(WatchPartyModel::pollPeriod);
    ASSERT_TRUE(waitUntil([&] { return sent(statePath) > before; }));
    clock.advance(WatchPartyModel::syncWindow - WatchPartyModel::pollPeriod - 1s);
    unwind();
    EXPECT_TRUE(party.inSync());
    QSignalSpy told(&party, &WatchPartyModel::inSyncChanged); // the screen learns of it by itself
    clock.advance(1s);
    unwind();
    EXPECT_FALSE(party.inSync());
    EXPECT_EQ(told.count(), 1);
    EXPECT_FALSE(party.error());
    party.leave(); // stops the hanging round
    unwind();
    EXPECT_FALSE(party.error());
}

// Replies that land after the viewer left change nothing, and a stop is never reported.
TEST_F(Party, LateRepliesAndStopsChangeNothing)
{
    WatchPartyModel &party = model(&playing());

    // A room made while the viewer left is never entered and never polled.
    standin->setFault({.path = createPath, .delayMs = 300, .times = 1});
    QCoro::Task<> entering = party.enterRoom(std::nullopt, {});
    EXPECT_TRUE(party.busy());
    party.leave();
    EXPECT_FALSE(party.busy()); // the lobby takes a new entry at once, not once the old reply lands
    await(std::move(entering));
    EXPECT_TRUE(party.room().isEmpty());
    EXPECT_FALSE(party.busy());
    EXPECT_FALSE(party.error());
    clock.advance(WatchPartyModel::pollPeriod * 2);
    unwind();
    EXPECT_EQ(sent(statePath), 0);

    // A round under way when the viewer leaves applies nothing.
    enter(party);
    nextState(R"({"members":["Late"],"updatedAt":1,"action":"seek","time":300})");
    standin->setFault(
        {.path = statePath, .status = 200, .body = R"({"members":["Late"]})", .delayMs = 300, .times = 1});
    QCoro::Task<> round = party.refresh({});
    party.leave();
    await(std::move(round));
    EXPECT_TRUE(party.members().isEmpty());
    EXPECT_FALSE(party.lastSync());

    // A stopped entry reports nothing and ends `busy`.
    standin->clearFaults();
    standin->setFault({.path = createPath, .hang = true});
    std::stop_source stop;
    QCoro::Task<> stopped = party.enterRoom(std::nullopt, stop.get_token());
    EXPECT_TRUE(party.busy());
    stop.request_stop();
    EXPECT_THROW(await(std::move(stopped)), Cancelled);
    EXPECT_FALSE(party.busy());
    EXPECT_FALSE(party.error());
    EXPECT_TRUE(party.room().isEmpty());
}

// A model that goes while its calls wait is left alone by them: every one of its tasks stops with it.
TEST_F(Party, AModelThatGoesInMidRequestIsLeftAlone)
{
    Playback &playback = playing();
    WatchPartyModel &party = model(&playback);
    enter(party);
    standin->setFault({.path = statePath, .hang = true});
    standin->setFault({.path = controlPath, .hang = true});
    standin->setFault({.path = createPath, .hang = true});
    clock.advance(WatchPartyModel::pollPeriod); // a round that never ends
    party.sendControl(QStringLiteral("pause"), 12);
    party.startReact(QStringLiteral("fire"));
    party.startEnterRoom(QString());
    ASSERT_TRUE(waitUntil([&] { return sent(statePath) >= 2 && sent(controlPath) == 1 && sent(createPath) == 2; }));
    models.clear();
    unwind();
    clock.advance(WatchPartyModel::syncWindow);
    unwind();
    EXPECT_EQ(clock.sleepers(), 0);
}

} // namespace
