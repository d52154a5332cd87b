// The link grammar: which links open a title, the downloads library or Home, and which are ignored.

#include "test_support.h"

#include "app/links/link_grammar.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace orvane;

namespace {

const LinkHosts hosts{QStringLiteral("zodozurovov-irizod-adav"), QStringLiteral("orvane.example")};

struct LinkCase
{
    const char *name;
    const char *link;
    std::optional<LinkTarget> phone; // under the phone root's rules
    std::optional<LinkTarget> shell; // under the shells' rules
    std::optional<qint64> extracted; // by the title-id extractor
};

LinkTarget title(qint64 id)
{
    return {LinkTarget::Kind::Title, id};
}
const LinkTarget downloads{LinkTarget::Kind::Downloads, 0};
const LinkTarget home{LinkTarget::Kind::Home, 0};
constexpr std::nullopt_t none = std::nullopt;

std::ostream &operator<<(std::ostream &out, const LinkCase &c)
{
    return out << c.link;
}

class LinkTable : public testing::TestWithParam<LinkCase>
{
};

} // namespace

TEST_P(LinkTable, ReadsAsExpected)
{
    const LinkCase &c = GetParam();
    const QUrl url(QString::fromUtf8(c.link));
    EXPECT_EQ(routeLink(url, hosts, LinkRules::Phone), c.phone);
    EXPECT_EQ(routeLink(url, hosts, LinkRules::Shell), c.shell);
    EXPECT_EQ(animeIdFromLink(url, hosts), c.extracted);
}

INSTANTIATE_TEST_SUITE_P(
    AppScheme, LinkTable,
    testing::Values(LinkCase{"title", "zodozurovov-irizod-adav://anime/21", title(21), title(21), 21},
                    LinkCase{"watch", "zodozurovov-irizod-adav://watch/21/3", title(21), title(21), 21},
                    LinkCase{"titleWithMoreParts", "zodozurovov-irizod-adav://anime/21/extra/parts?x=1#y", title(21),
                             title(21), 21},
                    LinkCase{"doubledSlashes", "zodozurovov-irizod-adav://anime//21/", title(21), title(21), 21},
                    LinkCase{"plusSign", "zodozurovov-irizod-adav://anime/+21", title(21), title(21), 21},
                    LinkCase{"encodedDigits", "zodozurovov-irizod-adav://anime/%32%31", title(21), title(21), 21},
                    LinkCase{"noSlashes", "zodozurovov-irizod-adav:anime/21", title(21), title(21), 21},
                    LinkCase{"largest64Bit", "zodozurovov-irizod-adav://anime/9223372036854775807",
                             title(std::numeric_limits<qint64>::max()), title(std::numeric_limits<qint64>::max()),
                             std::numeric_limits<qint64>::max()},
                    LinkCase{"past64Bit", "zodozurovov-irizod-adav://anime/9223372036854775808", none, none, none},
                    LinkCase{"zero", "zodozurovov-irizod-adav://anime/0", none, none, none},
                    LinkCase{"negative", "zodozurovov-irizod-adav://anime/-4", none, none, none},
                    LinkCase{"negativeZero", "zodozurovov-irizod-adav://anime/-0", none, none, none},
                    LinkCase{"letters", "zodozurovov-irizod-adav://anime/abc", none, none, none},
                    LinkCase{"trailingLetter", "zodozurovov-irizod-adav://anime/21a", none, none, none},
                    LinkCase{"trailingBlank", "zodozurovov-irizod-adav://anime/21%20", none, none, none},
                    LinkCase{"plusAndMinus", "zodozurovov-irizod-adav://anime/+-21", none, none, none},
                    LinkCase{"arabicDigits", "zodozurovov-irizod-adav://anime/%D9%A2%D9%A1", none, none,
                             none}, // Arabic digits
                    LinkCase{"noId", "zodozurovov-irizod-adav://anime", none, none, none},
                    LinkCase{"emptyId", "zodozurovov-irizod-adav://anime/", none, none, none},
                    LinkCase{"unknownKind", "zodozurovov-irizod-adav://episodes/21", none, none, none},
                    LinkCase{"emptyHost", "zodozurovov-irizod-adav:///anime/21", title(21), title(21), 21},
                    LinkCase{"downloads", "zodozurovov-irizod-adav://downloads", downloads, downloads, none},
                    LinkCase{"download", "zodozurovov-irizod-adav://download", downloads, downloads, none},
                    LinkCase{"home", "zodozurovov-irizod-adav://home", home, home, none},
                    LinkCase{"homeWithSlash", "zodozurovov-irizod-adav://home/", home, none, none},
                    LinkCase{"settings", "zodozurovov-irizod-adav://settings", none, none, none}),
    test::caseName);

INSTANTIATE_TEST_SUITE_P(
    WebLinks, LinkTable,
    testing::Values(LinkCase{"title", "https://orvane.example/anime/21", title(21), title(21), 21},
                    LinkCase{"watch", "https://orvane.example/watch/21/1", title(21), title(21), 21},
                    LinkCase{"withPort", "https://orvane.example:8443/anime/21", title(21), title(21), 21},
                    LinkCase{"capitalHost", "https://ORVANE.example/anime/21", title(21), title(21), 21},
                    // A name and password before the host: refused by the phone root only.
                    LinkCase{"userAndPassword", "https://user:secret@orvane.example/anime/21", none, title(21), 21},
                    LinkCase{"userName", "https://user@orvane.example/anime/21", none, title(21), 21},
                    LinkCase{"otherHost", "https://other.example/anime/21", none, none, none},
                    LinkCase{"hostAsPrefix", "https://orvane.example.evil/anime/21", none, none, none},
                    LinkCase{"noHost", "https:///anime/21", none, none, none},
                    LinkCase{"plainHttp", "http://orvane.example/anime/21", none, none, none},
                    LinkCase{"otherScheme", "ftp://orvane.example/anime/21", none, none, none},
                    LinkCase{"file", "file:///anime/21", none, none, none},
                    LinkCase{"pathAlone", "/anime/21", none, none, none},
                    LinkCase{"zero", "https://orvane.example/anime/0", none, none, none},
                    LinkCase{"unknownKind", "https://orvane.example/series/21", none, none, none},
                    LinkCase{"downloads", "https://orvane.example/downloads", none, none, none},
                    LinkCase{"hostNamedHome", "https://home", none, none, none},
                    LinkCase{"capitalKind", "https://orvane.example/Anime/21", none, none, none}),
    test::caseName);

TEST(PositiveDecimal, AcceptsOnlyWholeNumbersAboveZeroIn64Bits)
{
    EXPECT_EQ(positiveDecimal(u"21"), 21);
    EXPECT_EQ(positiveDecimal(u"+21"), 21);
    EXPECT_EQ(positiveDecimal(u"0021"), 21);
    EXPECT_EQ(positiveDecimal(u"9223372036854775807"), std::numeric_limits<qint64>::max());
    for (const char16_t *text : {u"", u"+", u"-", u"0", u"+0", u"-4", u"-9223372036854775808", u"9223372036854775808",
                                 u"99999999999999999999", u" 21", u"21 ", u"2 1", u"21.0", u"1e3", u"0x15"})
        EXPECT_EQ(positiveDecimal(text), std::nullopt) << QString::fromUtf16(text).toStdString();
}

TEST(SpotlightIdentifier, NamesTitlesByAnimePrefixAndId)
{
    EXPECT_EQ(spotlightIdentifier(21), QStringLiteral("anime-21"));
    EXPECT_EQ(animeIdFromSpotlightIdentifier(QStringLiteral("anime-21")), 21);
    EXPECT_EQ(animeIdFromSpotlightIdentifier(QStringLiteral("anime-+21")), 21);
    for (const char *identifier :
         {"anime-", "anime-x", "anime-0", "anime--4", "anime-21b", "Anime-21", "series-21", "21", "anime21", ""})
        EXPECT_EQ(animeIdFromSpotlightIdentifier(QString::fromUtf8(identifier)), std::nullopt) << identifier;
}
