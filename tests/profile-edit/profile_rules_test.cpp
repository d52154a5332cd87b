// The profile forms' rules by tables: the decoration summary, the counters and limits, the address
// fields over photos, the bodies sent and the reading of the account's public record.

#include "app/profile-edit/profile_rules.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace orvane;

// A table of worn-decoration texts checks four rules at once. The text is split at each bar,
// blanks around a part are dropped, empty parts and "none" add nothing, and what remains is named
// in the order it was written. So " frame_cosmic |" leaves one name with no trailing plus sign,
// while "none|none" and "|" leave no names and fall back to "No decoration".
TEST(ProfileRules, TheDecorationSummaryNamesWhatIsWornInItsOrder)
{
    const struct
    {
        QString equipped;
        QString summary;
    } cases[] = {
        {QStringLiteral("frame_cosmic|glow_fire"), QStringLiteral("Cosmic Ring + Fire Aura")},
        {QStringLiteral("glow_fire|frame_cosmic"), QStringLiteral("Fire Aura + Cosmic Ring")},
        {QStringLiteral(" frame_cosmic |"), QStringLiteral("Cosmic Ring")},
        {QStringLiteral("none"), QStringLiteral("No decoration")},
        {QStringLiteral("none|none"), QStringLiteral("No decoration")},
        {QString(), QStringLiteral("No decoration")},
        {QStringLiteral("|"), QStringLiteral("No decoration")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decorationSummary(c.equipped), c.summary) << c.equipped.toStdString();
}

TEST(ProfileRules, CountersCountCharactersAsPeopleSeeThem)
{
    // The flag is two regional indicators, each a surrogate pair in UTF-16, so QString's own size
    // would count it as four.
    const QString flag = QStringLiteral("\U0001F1ED\U0001F1FA"); // one character, four code units
    EXPECT_EQ(bioCounter(QString(300, u'a')), QStringLiteral("300/300"));
    EXPECT_TRUE(bioFits(QString(300, u'a')));
    EXPECT_EQ(bioCounter(QString(301, u'a')), QStringLiteral("301/300"));
    EXPECT_FALSE(bioFits(QString(301, u'a')));
    // These 300 flags are 1,200 code units and still fit, which holds only if the limit counts
    // whole characters rather than size().
    EXPECT_TRUE(bioFits(flag.repeated(300)));
    EXPECT_EQ(bioCounter(flag.repeated(3)), QStringLiteral("3/300"));

    // The status is cut to 80 characters, and its counter never passes 80.
    EXPECT_EQ(statusShown(QString(100, u's')), QString(80, u's'));
    EXPECT_EQ(statusCounter(QString(100, u's')), QStringLiteral("80/80"));
    // The cut lands between flags: 81 become 80 whole ones. A cut at 80 code units would keep only
    // 20 of them.
    EXPECT_EQ(statusShown(flag.repeated(81)), flag.repeated(80));
    EXPECT_EQ(statusCounter(QStringLiteral("hi")), QStringLiteral("2/80"));
}

// A held photo is a long data text that must not appear in an editable address field, so anything
// starting with "data:" reads as empty, even the bare prefix. Web addresses and preset texts pass
// through unchanged.
TEST(ProfileRules, AddressFieldsHideAPhotosDataText)
{
    EXPECT_EQ(addressFieldText(QStringLiteral("data:image/jpeg;base64,/9j/4AAQ")), QString());
    EXPECT_EQ(addressFieldText(QStringLiteral("data:")), QString());
    EXPECT_EQ(addressFieldText(QStringLiteral("https://example.org/a.png")),
              QStringLiteral("https://example.org/a.png"));
    EXPECT_EQ(addressFieldText(QStringLiteral("preset:noir")), QStringLiteral("preset:noir"));
    EXPECT_EQ(addressFieldText(QString()), QString());
}

TEST(ProfileRules, TheEditSaveSendsTheFieldsAsHeldAndTheStudioTrimsOnlyTheName)
{
    // The values are given by position: name, bio, avatar, banner, decoration. The whole object is
    // compared, so a missing or an extra key fails as surely as a wrong value. An empty banner is
    // still sent as an empty text, not left out.
    const QJsonObject edit = editSaveBody({QStringLiteral("  kai "), QStringLiteral(" bio\n"),
                                           QStringLiteral("http://x"), QString(), QStringLiteral("none")});
    EXPECT_EQ(edit,
              (QJsonObject{{QStringLiteral("username"), QStringLiteral("  kai ")},
                           {QStringLiteral("bio"), QStringLiteral(" bio\n")},
                           {QStringLiteral("avatar"), QStringLiteral("http://x")},
                           {QStringLiteral("banner"), QString()},
                           {QStringLiteral("decoration"), QStringLiteral("none")}}));

    // The order here is name, bio, status, banner, accent, decoration, and the body has no avatar
    // key. The status is a blank and 99 letters, 100 characters in all; it is cut to 80 without
    // trimming, so the blank and 79 letters remain.
    const QJsonObject studio = studioSaveBody({QStringLiteral(" \n kai\t "), QStringLiteral(" about "),
                                               QStringLiteral(" ") + QString(99, u's'), QStringLiteral("preset:noir"),
                                               QStringLiteral("#ae61fa"), QStringLiteral("frame_cosmic")});
    EXPECT_EQ(studio,
              (QJsonObject{{QStringLiteral("username"), QStringLiteral("kai")},
                           {QStringLiteral("bio"), QStringLiteral(" about ")},
                           {QStringLiteral("banner"), QStringLiteral("preset:noir")},
                           {QStringLiteral("decoration"), QStringLiteral("frame_cosmic")},
                           {QStringLiteral("status"), QStringLiteral(" ") + QString(79, u's')},
                           {QStringLiteral("accent"), QStringLiteral("#ae61fa")}}));
}

// Two kinds of nothing are kept apart. With a user object, a missing, null or non-text banner is
// an empty text, meaning the user has none. Without one, the result is nullopt, meaning the reply
// says nothing about the banner.
TEST(ProfileRules, ThePublicRecordGivesTheBannerOnlyWithAUserObject)
{
    const struct
    {
        const char *reply;
        std::optional<QString> banner;
    } cases[] = {
        {R"({"user":{"id":1,"banner":"preset:noir"}})", QStringLiteral("preset:noir")},
        {R"({"user":{"id":1}})", QString()},
        {R"({"user":{"id":1,"banner":42}})", QString()},
        {R"({"user":{"id":1,"banner":null}})", QString()},
        {R"({"user":null})", std::nullopt},
        {R"({"user":"kai"})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bannerOfUserReply(QJsonDocument::fromJson(c.reply).object()), c.banner) << c.reply;
}
