// The watch-party sheet in the real window against the stand-in: raised from the now-playing card by mouse
// and by keyboard, a room made for the playing episode, another member who joins, chats and reacts, the
// viewer's own line and reaction, the code copied to the clipboard, and leaving back to the lobby.

#include "player_flow.h"
#include "test_support.h"

#include "tests/party/party_member.h"

#include "app/client/catalog_model.h"
#include "app/party-views/party_screen.h"
#include "app/party/watch_party_model.h"
#include "app/player/player_presenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class PartyScreenFlow : public PlayerFlowBase
{
protected:
    PlayerScreenModel *screen() const { return root->player().screen(); }
    bool playing()
    {
        return waitUntil([&] { return playback() && playback()->phase() == PlaybackPhase::Playing; }, 30s);
    }
    // The options close and, after their pause, the party sheet rises with the lobby.
    void awaitLobby()
    {
        ASSERT_TRUE(waitUntil([&] { return !screen()->optionsShown(); }));
        ASSERT_TRUE(skipPause(PlayerScreenModel::partySheetDelay));
        ASSERT_TRUE(waitForRest(QStringLiteral("party.create")));
    }
    QQuickItem *shownText(const QString &name, const QString &text)
    {
        QQuickItem *found = nullptr;
        waitUntil([&] {
            found = control(name);
            return found && found->property("text").toString() == text;
        });
        return found && found->property("text").toString() == text ? found : nullptr;
    }
    void type(const QString &text)
    {
        for (const char c : text.toLatin1())
            QTest::keyClick(window, c);
    }
    qsizetype posts(const char *call) const
    {
        return standin->requests(QStringLiteral("service"), QStringLiteral("/api/watchparty/") + QLatin1String(call))
            .size();
    }
};

TEST_F(PartyScreenFlow, RoomFromTheNowPlayingCard)
{
    ASSERT_TRUE(playing());
    WatchPartyModel *party = screen()->party();

    click(QStringLiteral("player.options"));
    reveal(QStringLiteral("player.optionsPage"), QStringLiteral("player.partyRow"));
    EXPECT_EQ(reportedName(window, QStringLiteral("player.partyRow")), u"Watch Party");
    click(QStringLiteral("player.partyRow"));
    awaitLobby();
    EXPECT_TRUE(shownText(QStringLiteral("party.title"), QStringLiteral("Watch Party")));
    // The subtitle tells the playing episode, and the name field holds the model's name.
    ASSERT_FALSE(party->subject().isEmpty());
    EXPECT_TRUE(shownText(QStringLiteral("party.subtitle"), party->subject()));
    EXPECT_TRUE(shownText(QStringLiteral("party.name"), party->name()));
    EXPECT_FALSE(control(QStringLiteral("party.join"))->isEnabled()); // no code yet

    click(QStringLiteral("party.create"));
    ASSERT_TRUE(waitUntil([&] { return !party->room().isEmpty(); })) << party->errorText().toStdString();
    const QString room = party->room();
    EXPECT_TRUE(shownText(QStringLiteral("party.roomCode"), room));
    EXPECT_TRUE(shownText(QStringLiteral("party.title"), QStringLiteral("Room ") + room));
    EXPECT_TRUE(control(QStringLiteral("party.emptyChat")));
    ASSERT_TRUE(control(QStringLiteral("party.member.") + party->name()));
    EXPECT_TRUE(shownText(QStringLiteral("party.syncText"), PartyScreen::inSyncText));

    PartyMember mio(standin->serviceUrl(), QStringLiteral("Mio"));
    mio.join(room);
    mio.say(room, QStringLiteral("hello from Mio"));
    mio.react(room, QStringLiteral("fire"));
    ASSERT_TRUE(control(QStringLiteral("party.member.Mio")));
    EXPECT_TRUE(shownText(QStringLiteral("party.here"), QStringLiteral("2 here")));
    ASSERT_TRUE(waitUntil([&] { return party->chat().size() == 1; }));
    EXPECT_TRUE(control(QStringLiteral("party.message.") + party->chat().first().id));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("party.emptyChat")));
    EXPECT_EQ(reportedName(window, QStringLiteral("party.message.") + party->chat().first().id),
              u"Mio: hello from Mio");
    ASSERT_TRUE(waitForRest(QStringLiteral("party.latestReactions")));
    EXPECT_FALSE(party->reactions().isEmpty());

    // The viewer's own line, typed and sent with Return: the draft empties at once and the line is posted.
    click(QStringLiteral("party.draft"));
    type(QStringLiteral("hi Mio"));
    EXPECT_TRUE(control(QStringLiteral("party.send"))->isEnabled());
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(shownText(QStringLiteral("party.draft"), QString()));
    ASSERT_TRUE(waitUntil([&] { return party->chat().size() == 2; }));
    EXPECT_EQ(party->chat().last().text, u"hi Mio");
    EXPECT_FALSE(control(QStringLiteral("party.send"))->isEnabled());

    // A reaction is posted and flies.
    const qsizetype reactions = posts("reaction");
    click(QStringLiteral("party.reaction.heart"));
    EXPECT_TRUE(control(QStringLiteral("party.flying")) && screen()->partyScreen()->flyingSymbol() == u"heart.fill");
    ASSERT_TRUE(waitUntil([&] { return posts("reaction") == reactions + 1; }));

    // The code goes to the clipboard, and the sheet says so.
    QGuiApplication::clipboard()->clear();
    click(QStringLiteral("party.copyCode"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), room);
    EXPECT_TRUE(shownText(QStringLiteral("party.copyNotice"), PartyScreen::copiedText));

    // A room naming a hundred thousand members makes only the chips in sight.
    QJsonArray crowd;
    for (int i = 0; i < 100000; ++i)
        crowd.append(QStringLiteral("m%1").arg(i));
    standin->setFault({.path = QStringLiteral("/api/watchparty/state"),
                       .status = 200,
                       .body = QJsonDocument(QJsonObject{{"members", crowd}}).toJson(QJsonDocument::Compact)});
    ASSERT_TRUE(waitUntil([&] { return party->members().size() == crowd.size(); }, 30s));
    ASSERT_TRUE(control(QStringLiteral("party.member.m0")));
    const QList<QQuickItem *> items = window->contentItem()->findChildren<QQuickItem *>();
    const auto chips = std::count_if(items.begin(), items.end(), [](const QQuickItem *item) {
        return item->objectName().startsWith(QStringLiteral("party.member."));
    });
    EXPECT_LT(chips, 100);
    standin->clearFaults();

    // Leaving shows the lobby again; the sheet stays until "Done".
    click(QStringLiteral("party.leave"));
    ASSERT_TRUE(waitForRest(QStringLiteral("party.create")));
    EXPECT_TRUE(party->room().isEmpty());
    EXPECT_TRUE(shownText(QStringLiteral("party.title"), QStringLiteral("Watch Party")));

    // A code with an x between digits keeps its x in the title: drawn as written, it differs from the
    // same title with a times sign, which the font's contextual alternates would put in its place.
    QQuickItem *title = control(QStringLiteral("party.title"));
    ASSERT_TRUE(title);
    const auto drawn = [&](const QString &text) {
        title->setProperty("text", text);
        // The grab syncs the scene first, so it draws the new text.
        const QRect bounds = title->mapRectToScene(QRectF(0, 0, title->width(), title->height())).toAlignedRect();
        return window->grabWindow().copy(bounds);
    };
    EXPECT_NE(drawn(QStringLiteral("Room k9x2")), drawn(QStringLiteral("Room k9\u00d72")));
    click(QStringLiteral("party.done"));
    EXPECT_TRUE(waitUntil([&] { return !screen()->partySheet()->isPresented(); }));
}

TEST_F(PartyScreenFlow, KeyboardOpensTheSheetAndJoinsByCode)
{
    ASSERT_TRUE(playing());
    WatchPartyModel *party = screen()->party();
    PartyMember mio(standin->serviceUrl(), QStringLiteral("Mio"));
    const QString room = mio.create(playback()->route().anime->id, playback()->route().episode);
    ASSERT_FALSE(room.isEmpty());

    ASSERT_TRUE(tabTo(QStringLiteral("player.options")));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("player.partyRow")) != nullptr; }));
    ASSERT_TRUE(tabTo(QStringLiteral("player.partyRow")));
    QTest::keyClick(window, Qt::Key_Space);
    awaitLobby();

    // Spaces alone leave "Join" off; the code with spaces around it joins and the field keeps it.
    ASSERT_TRUE(tabTo(QStringLiteral("party.code")));
    type(QStringLiteral("   "));
    EXPECT_FALSE(control(QStringLiteral("party.join"))->isEnabled());
    type(room.toLower() + QStringLiteral(" "));
    EXPECT_TRUE(control(QStringLiteral("party.join"))->isEnabled());
    ASSERT_TRUE(tabTo(QStringLiteral("party.join")));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return party->room() == room; })) << party->errorText().toStdString();
    EXPECT_TRUE(control(QStringLiteral("party.member.Mio")));

    // Escape closes the sheet and keeps the room.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !screen()->partySheet()->isPresented(); }));
    EXPECT_EQ(party->room(), room);
    EXPECT_EQ(screen()->partyScreen()->code(), QStringLiteral("   ") + room.toLower() + QStringLiteral(" "));
}

} // namespace

namespace {

// The app launched into the first title with a watch party's code, as the screenshots launch it.
class LaunchedPartyFlow : public PartyScreenFlow
{
protected:
    QStringList launchArguments() const override
    {
        QStringList arguments = PartyScreenFlow::launchArguments();
        if (!room.isEmpty())
            arguments << QStringLiteral("--party-room=") + room;
        return arguments;
    }
    QString room;
};

TEST_F(LaunchedPartyFlow, JoinsTheRoomItIsGivenOnceTheEpisodePlaysAndShowsIt)
{
    ASSERT_TRUE(playing());
    PartyMember mio(standin->serviceUrl(), QStringLiteral("Mio"));
    room = mio.create(root->catalog().titles().first().id, 1);
    ASSERT_FALSE(room.isEmpty());
    restart();
    ASSERT_TRUE(playing());
    ASSERT_TRUE(waitUntil([&] { return screen()->party()->room() == room; }))
        << screen()->party()->errorText().toStdString();
    skipPause(PlayerScreenModel::partySheetDelay); // the sheet rises after its pause, as from the card
    EXPECT_TRUE(shownText(QStringLiteral("party.roomCode"), room));
    EXPECT_TRUE(control(QStringLiteral("party.member.Mio")));
    EXPECT_TRUE(screen()->partySheet()->isPresented());
}

} // namespace
