// Sharing in a conversation: what each card shows and opens, the episode picker's list over the catalogue,
// the invite sheet's code, and the cards that go out through the conversation's own send, pending, refused
// and retried like any message.

#include "tests/client/client_fixture.h"

#include "app/chat/chat_screen.h"

#include <QJsonArray>
#include <QSignalSpy>

using namespace orvane;
using namespace orvane::test;

namespace {

Anime titled(qint64 id, const QString &title, qint64 episodes = 12)
{
    Anime anime;
    anime.id = id;
    anime.title = title;
    anime.episodes = episodes;
    return anime;
}

// Reduces titles to ids in list order, so a comparison checks order as well as membership.
QList<qint64> idsOf(const QList<Anime> &titles)
{
    QList<qint64> ids;
    for (const Anime &anime : titles)
        ids.append(anime.id);
    return ids;
}

} // namespace

// A card is plain message text: "@ep:21/3#Night" carries title id 21, episode 3 and the heading
// "Night". Without the "#" part the heading falls back to "Episode", and a negative episode number
// still makes a card. Without "/3" it is no card at all, and every field comes back empty, as for
// "hello".
TEST(ChatCards, EachCardShowsItsLinesAndOnlyEpisodeAndPartyCardsOpen)
{
    const struct
    {
        const char *body;
        const char *kind;
        const char *heading;
        const char *detail;
        bool opens;
    } cases[] = {
        {"@ep:21/3#Night", "episode", "Night", "Episode 3 · tap to open", true},
        {"@ep:21/-3", "episode", "Episode", "Episode -3 · tap to open", true},
        {"@party:ab12", "party", "Watch party invite", "Code AB12 · tap to join", true},
        {"@party:", "party", "Watch party invite", "Code  · tap to join", true},
        {"@call:xy", "call", "Call started", "Code XY · tap the phone icon to talk", false},
        {"@ep:21#Night", "", "", "", false},
        {"hello", "", "", "", false},
    };
    for (const auto &c : cases) {
        const ChatCardLook look = chat::cardLook(ShareCard::parse(QString::fromUtf8(c.body)));
        EXPECT_EQ(look.kind, c.kind) << c.body;
        EXPECT_EQ(look.heading, QString::fromUtf8(c.heading)) << c.body;
        EXPECT_EQ(look.detail, QString::fromUtf8(c.detail)) << c.body;
        EXPECT_EQ(look.opens, c.opens) << c.body;
        // A symbol is set exactly when there is a kind, so ordinary text gets neither.
        EXPECT_EQ(look.symbol.isEmpty(), look.kind.isEmpty()) << c.body;
    }
    // The caller gives no episode, so the card names episode 1.
    EXPECT_EQ(chat::episodeShareText(42, "Solo"), "@ep:42/1#Solo");
    EXPECT_EQ(chat::partyInviteText("ABC123"), "@party:ABC123");
}

TEST(ChatCards, ThePickerListsTheFirstFortyOrEveryMatchLetterCaseAside)
{
    QList<Anime> titles;
    // 45 titles pass the limit of 40 for an empty query; the two added below make 47 and differ in
    // their accent.
    for (int i = 1; i <= 45; ++i)
        titles.append(titled(i, QStringLiteral("Show %1").arg(i)));
    titles.append(titled(100, QStringLiteral("CAFE NIGHTS")));
    titles.append(titled(101, QStringLiteral("Café Days")));

    EXPECT_EQ(idsOf(chat::shareMatches(titles, {})), idsOf(titles.mid(0, 40)));
    // Exactly at the limit nothing is cut, and a shorter list comes back whole.
    EXPECT_EQ(chat::shareMatches(titles.mid(0, 40), {}).size(), 40);
    EXPECT_EQ(chat::shareMatches(titles.mid(0, 3), {}).size(), 3);
    // A filtered list has no limit.
    EXPECT_EQ(chat::shareMatches(titles, "show").size(), 45);
    // Case is ignored but accents count: "cafe" finds "CAFE NIGHTS" and not "Café Days".
    EXPECT_EQ(idsOf(chat::shareMatches(titles, "cafe")), (QList<qint64>{100}));
    EXPECT_EQ(idsOf(chat::shareMatches(titles, "CAFÉ")), (QList<qint64>{101}));
    // Spaces are a query, not an empty one.
    EXPECT_EQ(chat::shareMatches(titles, " ").size(), 47);
    // The query is neither trimmed nor collapsed: each of the 47 titles holds a single space, none
    // holds two in a row.
    EXPECT_EQ(idsOf(chat::shareMatches(titles, "  ")), QList<qint64>{});

    EXPECT_EQ(chat::episodesText(0), "0 episodes");
    EXPECT_EQ(chat::episodesText(1), "1 episode");
}

TEST(ChatCards, AnInviteCodeIsTrimmedOfSpacesAndTabsAndUpperCased)
{
    const struct
    {
        const char *typed;
        const char *sent;
    } cases[] = {
        {"  abc123  ", "ABC123"},
        {"ab c1", "AB C1"},
        {"\tab\xc2\xa0", "AB"},               // a tab and a no-break space
        {"\xe2\x80\x83zz\xe3\x80\x80", "ZZ"}, // an em space and an ideographic space
        {"ab\n", "AB\n"},                     // line breaks are not trimmed
        {"   ", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chat::inviteCode(QString::fromUtf8(c.typed)), QString::fromUtf8(c.sent)) << c.typed;

    // The model applies the same trimming before it decides: three spaces leave an empty code, so
    // canSend() is false and send() emits nothing even when called directly.
    PartyInviteModel sheet;
    QSignalSpy sent(&sheet, &PartyInviteModel::sent);
    sheet.setCode("   ");
    EXPECT_FALSE(sheet.canSend());
    sheet.send();
    EXPECT_EQ(sent.count(), 0);
    sheet.setCode(" abc123 ");
    EXPECT_TRUE(sheet.canSend());
    sheet.send();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.first().first().toString(), "ABC123");
}

namespace {

class ChatSharingTest : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        signInDemo();
        // The two are friends but have no messages, so a test can compare texts() with just the
        // card it sent.
        standin->seedSocial(QJsonObject{
            {"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}},
            {"friends", QJsonArray{QJsonValue(QJsonArray{"mira", "demo"})}},
        });
        // Services is filled by position; the empty third entry is the copy callback, which these
        // tests don't use. The two lambdas hold this, so the screen must not outlive the fixture.
        screen
            = std::make_unique<ChatScreen>(ChatScreen::Services{*api,
                                                                clock,
                                                                {},
                                                                catalog.get(),
                                                                [this](qint64 id) { opened.append(id); },
                                                                [this](const QString &code) { parties.append(code); }},
                                           QStringLiteral("mira"));
    }
    void TearDown() override
    {
        // The screen refers to the fixture's api, clock and catalogue, so it goes before the base
        // class tears down.
        screen.reset();
        ClientFixture::TearDown();
    }

    QStringList texts() const
    {
        QStringList result;
        for (const ChatMessage &message : screen->messages())
            result.append(message.text);
        return result;
    }
    // Reads the card through the row model's role rather than from the message. Rows include day
    // headers, so the first message of a conversation is row 1.
    ChatCardLook lookOfRow(int row) const
    {
        return screen->rows()->data(screen->rows()->index(row), ListTraits<ChatRow>::Card).value<ChatCardLook>();
    }

    std::unique_ptr<ChatScreen> screen;
    QList<qint64> opened;
    QStringList parties;
};

} // namespace

TEST_F(ChatSharingTest, APickedTitleGoesOutAsItsCardThroughTheOrdinarySend)
{
    // The picker follows the catalogue as it loads.
    ASSERT_TRUE(catalog->titles().isEmpty());
    EXPECT_TRUE(screen->sharing()->picker()->rows().isEmpty());
    await(catalog->load({}));
    ASSERT_FALSE(catalog->titles().isEmpty());
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    ChatSharing &sharing = *screen->sharing();
    EpisodeSharePickerModel &picker = *sharing.picker();
    EXPECT_EQ(picker.rows().size(), std::min<qsizetype>(chat::unfilteredPicks, catalog->titles().size()));

    // The menu opens the picker, fresh each time, over the catalogue as it is.
    picker.setQuery("leftover");
    sharing.menu()->trigger("episode", {});
    EXPECT_TRUE(sharing.pickerSheet()->isPresented());
    EXPECT_EQ(picker.query(), QString());
    ASSERT_EQ(picker.rows().size(), std::min<qsizetype>(chat::unfilteredPicks, catalog->titles().size()));
    const Anime first = catalog->titles().first();
    EXPECT_EQ(picker.rows().first().anime.id, first.id);

    // Refused: shown at once, then marked, and the sheet is gone.
    standin->setFault({.path = QStringLiteral("/api/messages"), .status = 500, .times = 1});
    // The fault is set before this call because picking sends straight away. The checks up to the
    // wait run without a turn of the event loop, so the message is still Sending.
    picker.pick(first.id);
    EXPECT_FALSE(sharing.pickerSheet()->isPresented());
    const QString body = "@ep:" + QString::number(first.id) + "/1#" + first.title;
    ASSERT_EQ(texts(), QStringList{body});
    EXPECT_EQ(screen->messages().last().delivery, ChatMessage::Delivery::Sending);
    EXPECT_EQ(lookOfRow(1).kind, "episode");
    EXPECT_EQ(lookOfRow(1).heading, first.title);
    ASSERT_TRUE(waitUntil([&] { return screen->messages().last().delivery == ChatMessage::Delivery::Failed; }));
    EXPECT_FALSE(screen->error().isEmpty());

    // Retried, it goes again as the same card and comes back as the service's copy.
    screen->retry(screen->messages().last().id);
    // Pending and failed messages have negative ids; a positive one means the service's copy has
    // taken its place.
    ASSERT_TRUE(waitUntil([&] { return !screen->messages().isEmpty() && screen->messages().last().id > 0; }));
    EXPECT_EQ(texts(), QStringList{body});

    // A tap on it opens the title by its id.
    screen->openCard(screen->messages().last().id);
    // The id is the title's, taken from the card, not the message's.
    EXPECT_EQ(opened, QList<qint64>{first.id});
}

TEST_F(ChatSharingTest, AnInviteSendsThePartyCardAndAPartyCardOpensTheLobbyWithItsCode)
{
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    ChatSharing &sharing = *screen->sharing();
    // A leftover code shows that opening the sheet from the menu clears it.
    sharing.invite()->setCode("old");
    sharing.menu()->trigger("party", {});
    EXPECT_TRUE(sharing.inviteSheet()->isPresented());
    EXPECT_EQ(sharing.invite()->code(), QString());
    sharing.invite()->setCode("  abc123 ");
    sharing.invite()->send();
    EXPECT_FALSE(sharing.inviteSheet()->isPresented());
    ASSERT_TRUE(waitUntil([&] { return !screen->messages().isEmpty() && screen->messages().last().id > 0; }));
    EXPECT_EQ(texts(), QStringList{"@party:ABC123"});

    // A tap on it opens the lobby with the card's code, and nothing else.
    screen->openCard(screen->messages().last().id);
    EXPECT_EQ(parties, QStringList{"ABC123"});
    EXPECT_TRUE(opened.isEmpty());
}
