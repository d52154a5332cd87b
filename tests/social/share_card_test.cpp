// Message bodies against the cards they stand for: each form with the fields it carries, the episode
// form's strict head, and bodies that look like cards but are plain text.

#include "app/social/share_card.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Gives failure messages readable text for a card, printing just the fields its kind uses. The
// brackets make an empty code or a leading space visible.
std::string describe(const std::optional<ShareCard> &card)
{
    if (!card)
        return "text";
    switch (card->kind) {
    case ShareCard::Kind::Episode:
        return "episode " + std::to_string(card->aid) + " " + std::to_string(card->ep) + " "
            + card->title.toStdString();
    case ShareCard::Kind::Party:
        return "party [" + card->code.toStdString() + "]";
    case ShareCard::Kind::Call:
        return "call [" + card->code.toStdString() + "]";
    }
    // The switch has no default, so a compiler can warn when a new kind is not handled. This
    // return serves values outside the three.
    return "?";
}

} // namespace

TEST(ShareCard, BodiesReadAsTheirCardsOrStayText)
{
    // Empty pieces between slashes are skipped, but exactly two whole numbers must remain: "21//3"
    // reads as 21 and 3, "21/3/4" is text. The title starts after the first # behind the numbers
    // and is kept untouched, spaces and further # included; without one it is "Episode".
    const struct
    {
        // UTF-8 bytes. The "strasse" literal is split in two because a hex escape runs on through
        // hex digits, and the final e would be taken into it.
        const char *body;
        // Codes are the whole rest of the body in upper case, so ß grows to SS and spaces stay.
        // Prefixes must match in case and stand at the very start.
        std::optional<ShareCard> expected;
    } cases[] = {
        {"@ep:21/3#Night", ShareCard::episode(21, 3, "Night")},
        {"@ep:21/3", ShareCard::episode(21, 3, "Episode")},
        {"@ep:21/3#", ShareCard::episode(21, 3, "Episode")},
        {"@ep:21//3#x", ShareCard::episode(21, 3, "x")},
        {"@ep:/21/3/#x", ShareCard::episode(21, 3, "x")},
        {"@ep:21/3#a#b", ShareCard::episode(21, 3, "a#b")},
        {"@ep:21/3##b", ShareCard::episode(21, 3, "#b")},
        {"@ep:##21/3#x", ShareCard::episode(21, 3, "x")},
        {"@ep:21/3# Night / 2 ", ShareCard::episode(21, 3, " Night / 2 ")},
        {"@ep:-4/+2#x", ShareCard::episode(-4, 2, "x")},
        {"@ep:9223372036854775807/-9223372036854775808#max",
         ShareCard::episode(std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), "max")},
        {"@ep:9223372036854775808/1#x", std::nullopt},
        {"@ep:-9223372036854775809/1#x", std::nullopt},
        {"@ep:21/3/4#x", std::nullopt},
        {"@ep:21#x", std::nullopt},
        {"@ep:a/1#x", std::nullopt},
        {"@ep:1/1.5#x", std::nullopt},
        {"@ep: 1/1#x", std::nullopt},
        {"@ep:1/1 #x", std::nullopt},
        {"@ep:+/1#x", std::nullopt},
        {"@ep:1/--1#x", std::nullopt},
        {"@ep:0x1F/1#x", std::nullopt},
        {"@ep:\xd9\xa1/1#x", std::nullopt}, // an Arabic-Indic digit one
        {"@ep:#T", std::nullopt},
        {"@ep:", std::nullopt},
        {"@ep:##", std::nullopt},
        {"@party:ab12", ShareCard::party("AB12")},
        {"@party: ab12", ShareCard::party(" AB12")},
        {"@party:", ShareCard::party("")},
        {"@party:stra\xc3\x9f"
         "e",
         ShareCard::party("STRASSE")},
        {"@party:@ep:1/1#x", ShareCard::party("@EP:1/1#X")},
        {"@call:xy", ShareCard::call("XY")},
        {"@call:", ShareCard::call("")},
        {" @ep:21/3#Night", std::nullopt},
        {"@EP:21/3#Night", std::nullopt},
        {"@Party:ab12", std::nullopt},
        {"@partyab12", std::nullopt},
        {"Look: @party:ab12", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto card = ShareCard::parse(QString::fromUtf8(c.body));
        // Compared twice: the description shows what differs, and the next line tests the card's
        // own equality.
        EXPECT_EQ(describe(card), describe(c.expected)) << c.body;
        EXPECT_TRUE(card == c.expected) << c.body;
    }
}

TEST(ShareCard, TheWrittenFormsReadBackAsTheSameCard)
{
    // Codes here are upper case already, since parsing would change others and the round trip
    // would not hold.
    const ShareCard cards[] = {
        ShareCard::episode(42, 1, "Solo"),
        ShareCard::episode(7, 12, "Re:Zero #2 / Part 1"),
        ShareCard::episode(-1, 0, "  spaced  "),
        ShareCard::party("ABC123"),
        ShareCard::party(""),
        ShareCard::call("XY"),
    };
    for (const ShareCard &card : cards)
        EXPECT_EQ(ShareCard::parse(card.text()), card) << card.text().toStdString();
    // The exact text is pinned too, because the loop would accept any spelling that parse
    // understands.
    EXPECT_EQ(ShareCard::episode(42, 1, "Solo").text(), "@ep:42/1#Solo");
    EXPECT_EQ(ShareCard::party("ABC123").text(), "@party:ABC123");
}

TEST(ShareCard, EqualityLooksAtTheKindAndItsOwnPayload)
{
    EXPECT_EQ(ShareCard::episode(1, 2, "a"), ShareCard::episode(1, 2, "a"));
    EXPECT_NE(ShareCard::episode(1, 2, "a"), ShareCard::episode(1, 3, "a"));
    EXPECT_NE(ShareCard::episode(1, 2, "a"), ShareCard::episode(1, 2, "A"));
    EXPECT_NE(ShareCard::party("AB"), ShareCard::call("AB"));
    EXPECT_NE(ShareCard::party("AB"), ShareCard::party("AB "));
    // A party card has no use for a title, so setting one must not make it unequal.
    ShareCard stray = ShareCard::party("AB");
    stray.title = "ignored";
    EXPECT_EQ(stray, ShareCard::party("AB"));
}
