// The party screen's own rules and state over a model in a stand-in room: the blank test, the lobby's
// title, subtitle and buttons, the chat seen as the viewer's own or another's, a failed line, the flying
// reaction and the copied code; and the page a chat's party card opens.

#include "party_fixture.h"

#include "app/party-views/linked_party_screen.h"
#include "app/party-views/party_screen.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

TEST(PartyScreenRules, BlankTrimsSpacesAndTabsButNotLineBreaks)
{
    const struct
    {
        QString text;
        bool blank;
    } cases[] = {
        {QString(), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("\t \u00a0\u3000\u2009"), true}, // no-break, ideographic and thin spaces
        {QStringLiteral("\n"), false},
        {QStringLiteral(" \r\n "), false},
        {QStringLiteral("  ab1 "), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isBlankPartyText(c.text), c.blank) << c.text.toStdString();

    for (const QString &name : {QStringLiteral("Mio"), QStringLiteral(""), QStringLiteral("Frieren")}) {
        EXPECT_EQ(partyMemberColour(name), partyMemberColour(QString(name)));
        EXPECT_GE(partyMemberColour(name), 0);
        EXPECT_LT(partyMemberColour(name), 6);
    }
}

class PartyScreenTest : public Party
{
protected:
    PartyScreen &screenOf(WatchPartyModel &party)
    {
        return *screens.emplace_back(std::make_unique<PartyScreen>(party, clock));
    }
    void TearDown() override
    {
        screens.clear();
        Party::TearDown();
    }
    std::vector<std::unique_ptr<PartyScreen>> screens;
};

TEST_F(PartyScreenTest, TheLobbyFollowsTheModel)
{
    // A model attached to nothing: the defaults, and an attempt shows the model's error.
    WatchPartyModel &loose = model(nullptr);
    PartyScreen &card = screenOf(loose);
    EXPECT_EQ(card.title(), u"Watch Party");
    EXPECT_EQ(card.subtitle(), PartyScreen::defaultSubtitle);
    EXPECT_EQ(loose.name(), u"Guest");
    EXPECT_TRUE(card.canCreate());
    EXPECT_FALSE(card.canJoin());
    card.setCode(QStringLiteral("   "));
    EXPECT_FALSE(card.canJoin());
    card.setCode(QStringLiteral(" ab1 "));
    EXPECT_TRUE(card.canJoin());
    card.create();
    ASSERT_TRUE(waitUntil([&] { return !loose.errorText().isEmpty(); }));
    EXPECT_EQ(loose.errorText(), WatchPartyModel::Texts::episodeRequired);

    // While an entry is under way neither button works, and the name still edits the model.
    Playback &playback = playing();
    WatchPartyModel &party = model(&playback);
    PartyScreen &screen = screenOf(party);
    EXPECT_EQ(screen.subtitle(), party.subject());
    standin->setFault({.path = createPath, .delayMs = 400, .times = 1});
    screen.create();
    ASSERT_TRUE(waitUntil([&] { return party.busy(); }));
    screen.setCode(QStringLiteral("ABC123"));
    EXPECT_FALSE(screen.canCreate());
    EXPECT_FALSE(screen.canJoin());
    party.setName(QStringLiteral("Fern"));
    EXPECT_EQ(party.name(), u"Fern");
    ASSERT_TRUE(waitUntil([&] { return !party.busy(); }));
    EXPECT_TRUE(screen.canJoin());
    party.leave();

    // The code goes to the model as typed; the field keeps it, and the room shows in the title.
    const QString room = member->create(title.id, 4);
    screen.setCode(QStringLiteral("  ") + room.toLower() + QStringLiteral(" "));
    screen.join();
    ASSERT_TRUE(waitUntil([&] { return party.room() == room; })) << party.errorText().toStdString();
    EXPECT_TRUE(screen.inRoom());
    EXPECT_EQ(screen.title(), QStringLiteral("Room ") + room);
    EXPECT_EQ(screen.code(), QStringLiteral("  ") + room.toLower() + QStringLiteral(" "));
    party.leave();
    EXPECT_EQ(screen.title(), u"Watch Party");
}

TEST_F(PartyScreenTest, TheLobbyOfAnInviteOffersItsCodeToCopy)
{
    // The player's own lobby copies nothing but a room's code.
    WatchPartyModel &own = model(nullptr);
    PartyScreen &lobby = screenOf(own);
    lobby.setCode(QStringLiteral("ab12"));
    EXPECT_FALSE(lobby.lobbyCodeCopyable());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    lobby.copyCode();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before");
    EXPECT_TRUE(lobby.copyNotice().isEmpty());

    // An invite's lobby copies the code as a join would send it, and says so; a blank code offers nothing.
    WatchPartyModel &loose = model(nullptr);
    PartyScreen &invite = screenOf(loose);
    invite.openInvite(QStringLiteral(" ab12 "));
    EXPECT_EQ(invite.code(), u" ab12 ");
    EXPECT_TRUE(invite.lobbyCodeCopyable());
    invite.copyCode();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"AB12");
    EXPECT_EQ(invite.copyNotice(), PartyScreen::copiedText);
    invite.setCode(QStringLiteral("  "));
    EXPECT_FALSE(invite.lobbyCodeCopyable());
}

TEST_F(PartyScreenTest, ACardsPageIsTheInvitesLobbyOnAPartyOfItsOwn)
{
    LinkedPartyScreen page(clock, QStringLiteral("ab12"));
    EXPECT_EQ(page.title(), u"Watch Party");
    EXPECT_FALSE(page.largeTitle());
    EXPECT_EQ(page.view()->party(), page.party());
    EXPECT_EQ(page.view()->code(), u"ab12");
    EXPECT_TRUE(page.view()->lobbyCodeCopyable());

    // Its party belongs to no player: joining says an episode must play, and nothing reaches the service.
    page.view()->join();
    ASSERT_TRUE(waitUntil([&] { return !page.party()->errorText().isEmpty(); }));
    EXPECT_EQ(page.party()->errorText(), WatchPartyModel::Texts::episodeRequired);
    EXPECT_FALSE(page.view()->inRoom());
    EXPECT_EQ(sent(QStringLiteral("/api/watchparty/join")), 0);
}

TEST_F(PartyScreenTest, TheRoomsChatReactionsAndCode)
{
    Playback &playback = playing();
    WatchPartyModel &party = model(&playback);
    party.setName(QStringLiteral("Fern"));
    PartyScreen &screen = screenOf(party);
    enter(party);
    const QString room = party.room();
    EXPECT_TRUE(screen.syncedShown());
    EXPECT_EQ(screen.syncText(), PartyScreen::inSyncText);

    member->join(room);
    member->say(room, QStringLiteral("hello"));
    nextRound([&] { return screen.chatRows()->count() == 1 && party.members().size() == 2; });
    EXPECT_EQ(screen.hereText(), u"2 here");

    // The viewer's line is posted as typed and the draft empties at once; it is the viewer's own until the
    // name changes.
    screen.setDraft(QStringLiteral("\n"));
    EXPECT_TRUE(screen.canSend());
    screen.setDraft(QStringLiteral(" hi there "));
    screen.send();
    EXPECT_TRUE(screen.draft().isEmpty());
    EXPECT_FALSE(screen.canSend());
    ASSERT_TRUE(waitUntil([&] { return screen.chatRows()->count() == 2; }));
    const auto own = [&](int row) {
        return screen.chatRows()
            ->data(screen.chatRows()->index(row), screen.chatRows()->roleNames().key("own"))
            .toBool();
    };
    EXPECT_FALSE(own(0));
    EXPECT_TRUE(own(1));
    EXPECT_EQ(party.chat().last().text, u" hi there ");
    party.setName(QStringLiteral("Stark"));
    EXPECT_FALSE(own(1));

    // A failed line leaves the draft empty and shows in the model's error.
    unwind();
    standin->setFault({.path = messagesPath, .status = 503, .times = 1});
    screen.setDraft(QStringLiteral("lost"));
    screen.send();
    EXPECT_TRUE(screen.draft().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !party.errorText().isEmpty(); }));
    EXPECT_TRUE(screen.draft().isEmpty());
    EXPECT_EQ(screen.syncText(), PartyScreen::reconnectingText);

    // Two taps half a second apart: the second replaces the first at once, and both land when the
    // first one's flight ends.
    clock.setCoarseEarliness(0.05); // a flight and a notice last their whole time all the same
    screen.react(QStringLiteral("heart"));
    EXPECT_EQ(screen.flyingSymbol(), u"heart.fill");
    const int first = screen.flyingId();
    clock.advance(500ms);
    unwind();
    screen.react(QStringLiteral("fire"));
    EXPECT_EQ(screen.flyingSymbol(), u"flame.fill");
    EXPECT_NE(screen.flyingId(), first);
    clock.advance(PartyScreen::flight - 500ms - 20ms);
    unwind();
    EXPECT_EQ(screen.flyingSymbol(), u"flame.fill");
    clock.advance(20ms);
    ASSERT_TRUE(waitUntil([&] { return screen.flyingSymbol().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return sent(QStringLiteral("/api/watchparty/reaction")) == 2; }));
    screen.react(QStringLiteral("wave")); // not one of the four
    EXPECT_TRUE(screen.flyingSymbol().isEmpty());

    // The code goes to the clipboard, and the confirmation goes after a while.
    QGuiApplication::clipboard()->clear();
    screen.copyCode();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), room);
    EXPECT_EQ(screen.copyNotice(), PartyScreen::copiedText);
    clock.advance(PartyScreen::noticeTime - 20ms);
    unwind();
    EXPECT_EQ(screen.copyNotice(), PartyScreen::copiedText);
    clock.advance(20ms);
    EXPECT_TRUE(waitUntil([&] { return screen.copyNotice().isEmpty(); }));

    // Leaving keeps the draft for the next room.
    screen.setDraft(QStringLiteral("later"));
    party.leave();
    EXPECT_FALSE(screen.inRoom());
    EXPECT_EQ(screen.draft(), u"later");
    EXPECT_EQ(screen.chatRows()->count(), 0);
}

} // namespace
