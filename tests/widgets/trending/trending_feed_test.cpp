// The trending widget's list: which objects of the live home feed become items, which replies fail the
// fetch, how an item is kept in the cache file, and what each family draws from a ranking.

#include "widgets/core/links.h"
#include "widgets/core/widget_client.h"
#include "widgets/trending/trending_faces.h"
#include "widgets/trending/trending_feed.h"

#include "platform/app_info.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace orvane::widgets {
namespace {

// The id is a double, as JSON numbers are in Qt, so that cases can pass fractions and values
// beyond the range of qint64.
QJsonObject entry(double id, const QString &title)
{
    return {{QStringLiteral("anilistId"), id}, {QStringLiteral("title"), title}};
}

// Wraps the array in the smallest reply that readTrendingFeed() accepts: an object with just the
// `trending` key.
QByteArray feed(const QJsonArray &trending)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("trending"), trending}}).toJson(QJsonDocument::Compact);
}

// Leaves cover, score, format and airing time unset; tests fill in the ones they need.
TrendItem titled(qint64 id, const QString &title)
{
    TrendItem item;
    item.animeID = id;
    item.title = title;
    return item;
}

// Starts with an empty set of seen ids on each call, so cases that reuse an id are not refused as
// duplicates of one another.
std::optional<TrendItem> one(const QJsonObject &object)
{
    QSet<qint64> seen;
    return trendItem(object, seen);
}

// An object needs a numeric id of at least 1 after its fraction is dropped, and a title that is
// not blank. The title is the first usable one of `titleEnglish`, `title` and `titleRomaji`, with
// the space around it trimmed.
TEST(TrendingFeed, IdAndTitleDecideWhetherAnObjectIsAnItem)
{
    struct Case
    {
        const char *name;
        QJsonObject object;
        std::optional<qint64> id;
        QString title;
    };
    // All three titles are present here, so the expected "Moonlit Orchard" shows two things at
    // once: a blank English title is passed over, and `title` comes before the romaji one.
    QJsonObject blankEnglish = entry(5, QStringLiteral("  Moonlit Orchard \n"));
    blankEnglish.insert(QStringLiteral("titleEnglish"), QStringLiteral(" \t\n "));
    blankEnglish.insert(QStringLiteral("titleRomaji"), QStringLiteral("Romaji"));
    QJsonObject englishFirst = blankEnglish;
    englishFirst.insert(QStringLiteral("titleEnglish"), QStringLiteral("Orchard"));
    QJsonObject romajiOnly{{QStringLiteral("anilistId"), 6}, {QStringLiteral("titleRomaji"), QStringLiteral("R")}};
    QJsonObject titleNotText{{QStringLiteral("anilistId"), 7}, {QStringLiteral("title"), QJsonObject{}}};
    // 1e19 lies above the largest qint64, about 9.22e18. Converting such a double to an integer is
    // undefined in C++, so the range has to be checked before the conversion.
    const QList<Case> cases{
        {"plain", entry(21, QStringLiteral("Lantern Harbour")), 21, QStringLiteral("Lantern Harbour")},
        {"fraction dropped", entry(21.9, QStringLiteral("x")), 21, QStringLiteral("x")},
        {"zero", entry(0, QStringLiteral("x")), std::nullopt, {}},
        {"negative", entry(-4, QStringLiteral("x")), std::nullopt, {}},
        {"beyond 64 bits", entry(1e19, QStringLiteral("x")), std::nullopt, {}},
        {"id as text",
         {{QStringLiteral("anilistId"), QStringLiteral("21")}, {QStringLiteral("title"), QStringLiteral("x")}},
         std::nullopt,
         {}},
        {"blank english gives the trimmed title", blankEnglish, 5, QStringLiteral("Moonlit Orchard")},
        {"english first", englishFirst, 5, QStringLiteral("Orchard")},
        {"romaji last", romajiOnly, 6, QStringLiteral("R")},
        {"no title of text", titleNotText, std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = one(c.object);
        // Stops the test on a mismatch, so below this line an item implies an expected id and
        // `*c.id` can be read.
        ASSERT_EQ(item.has_value(), c.id.has_value());
        if (item) {
            EXPECT_EQ(item->animeID, *c.id);
            EXPECT_EQ(item->title, c.title);
        }
    }
}

TEST(TrendingFeed, TitlesAreCutAtWholeCharacters)
{
    // 200 letters, each with a combining accent: 400 code units, 200 characters.
    QString title;
    for (int i = 0; i < 200; ++i)
        title += QStringLiteral("e\u0301");
    const auto item = one(entry(1, title));
    ASSERT_TRUE(item);
    // The limit is 140 characters as a reader sees them, not code units. Each accented letter
    // takes two units, so 140 of them are 280 units; counting units would have kept just 70
    // letters.
    EXPECT_EQ(item->title, title.left(280));

    // A cut that ends at a space leaves the title without it.
    const auto spaced = one(entry(2, QString(139, u'a') + QStringLiteral("  tail")));
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->title, QString(139, u'a'));
}

// A field of the wrong type or outside its range is left unset, and the object still becomes an
// item. All four fields are compared in each case, so a value that landed in the wrong field would
// also be caught.
TEST(TrendingFeed, OptionalFieldsAreTakenOnlyInTheirKind)
{
    struct Case
    {
        const char *name;
        const char *key;
        QJsonValue value;
        std::optional<QString> cover;
        std::optional<double> score;
        std::optional<QString> format;
        std::optional<QString> aired;
    };
    const QString https = QStringLiteral("https://img.example/c.jpg?Size=Large");
    const QList<Case> cases{
        {"https cover unchanged", "cover", https, https, {}, {}, {}},
        {"http cover", "cover", QStringLiteral("http://img.example/c.jpg"), {}, {}, {}, {}},
        {"upper-case scheme", "cover", QStringLiteral("HTTPS://img.example/c.jpg"), {}, {}, {}, {}},
        {"cover without host", "cover", QStringLiteral("https:///c.jpg"), {}, {}, {}, {}},
        {"cover no address", "cover", QStringLiteral("https://exa mple.com:x/"), {}, {}, {}, {}},
        {"score", "score", 8.45, {}, 8.45, {}, {}},
        {"zero score", "score", 0, {}, {}, {}, {}},
        {"negative score", "score", -1, {}, {}, {}, {}},
        {"score as text", "score", QStringLiteral("8.4"), {}, {}, {}, {}},
        {"format verbatim", "format", QStringLiteral("movie"), {}, {}, QStringLiteral("movie"), {}},
        {"airing text",
         "nextAiringAt",
         QStringLiteral("2026-12-30T10:00:00Z"),
         {},
         {},
         {},
         QStringLiteral("2026-12-30T10:00:00Z")},
        {"airing as number", "nextAiringAt", 1767088800, {}, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject object = entry(3, QStringLiteral("T"));
        object.insert(QLatin1String(c.key), c.value);
        const auto item = one(object);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->cover, c.cover);
        EXPECT_EQ(item->score, c.score);
        EXPECT_EQ(item->format, c.format);
        EXPECT_EQ(item->aired, c.aired);
    }
}

TEST(TrendingFeed, AnIdCountsAsSeenEvenWhenItsObjectIsRefused)
{
    // The id is recorded before the title is examined. With the order reversed, the second object
    // would give an item for 9 and the list would hold three. 4.5 becomes 4 before the comparison,
    // so it counts as a repeat of the object above it.
    const QList<TrendItem> items = trendItems({
        entry(9, QStringLiteral("  ")),         // refused for its title, but 9 is taken
        entry(9, QStringLiteral("Good title")), // so this one yields nothing either
        entry(4, QStringLiteral("First")),
        entry(4.5, QStringLiteral("Same id again")), // 4 once its fraction is dropped
        entry(2, QStringLiteral("Second")),
    });
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].title, QStringLiteral("First"));
    EXPECT_EQ(items[1].title, QStringLiteral("Second"));
}

TEST(TrendingFeed, TheReplyGivesAtMostEighteenInFeedOrder)
{
    QJsonArray trending;
    // Ids run downwards, so sorting by id would be noticed. Eighteen items starting at 25 end at
    // 25 - 17 = 8.
    for (int i = 25; i >= 1; --i)
        trending.append(entry(i, QStringLiteral("T%1").arg(i)));
    const QList<TrendItem> items = readTrendingFeed(feed(trending));
    ASSERT_EQ(items.size(), 18);
    EXPECT_EQ(items.first().animeID, 25);
    EXPECT_EQ(items.last().animeID, 8);
}

// A single element that is not an object fails the whole reply, even beside a good one, whereas an
// object refused for its id or title is merely left out. If that leaves no items, the fetch fails
// too, so a caller never receives an empty ranking as a success.
TEST(TrendingFeed, UnusableRepliesFailTheFetch)
{
    const QJsonArray good{entry(1, QStringLiteral("A"))};
    QJsonArray withNumber = good;
    withNumber.append(7);
    const QList<std::pair<const char *, QByteArray>> cases{
        {"not JSON", QByteArrayLiteral("{\"trending\": [")},
        {"an array at the top", QByteArrayLiteral("[]")},
        {"no trending", QByteArrayLiteral("{\"seasonal\": []}")},
        {"trending not an array", QByteArrayLiteral("{\"trending\": {}}")},
        {"one element not an object", feed(withNumber)},
        {"empty ranking", feed({})},
        {"no usable object", feed({entry(0, QStringLiteral("A")), entry(2, QString())})},
    };
    for (const auto &[name, body] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(readTrendingFeed(body), WidgetFetchError);
    }
}

TEST(TrendingFeed, TheSizeCapIsInclusive)
{
    QByteArray body = feed({entry(1, QStringLiteral("A"))});
    // Spaces after the closing brace are legal JSON, so the padding changes the size and nothing
    // else. The reply is accepted at exactly 900000 bytes, and the one further space below makes
    // it fail.
    body.append(QByteArray(trending::replyCap - body.size(), ' '));
    ASSERT_EQ(body.size(), 900000);
    EXPECT_EQ(readTrendingFeed(body).size(), 1);
    body.append(' ');
    EXPECT_THROW(readTrendingFeed(body), WidgetFetchError);
}

TEST(TrendingFeed, ThumbnailsByFamily)
{
    struct Case
    {
        Family family;
        int count, pixels;
    };
    // The count is how many covers a family loads, the pixels how large they are decoded. Small
    // and Circular need one cover because they show just the first title; the two largest families
    // ask for 700 pixels, the others for 420.
    const QList<Case> cases{
        {Family::Small, 1, 420},      {Family::Circular, 1, 420},    {Family::Medium, 3, 420}, {Family::Large, 3, 700},
        {Family::ExtraLarge, 3, 700}, {Family::Rectangular, 3, 420}, {Family::Inline, 3, 420},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(familyName(c.family).toStdString());
        EXPECT_EQ(trendingArtworkCount(c.family), c.count);
        EXPECT_EQ(trendingArtworkPixelSize(c.family), c.pixels);
    }
}

TEST(TrendItem, CacheRecordRoundTripsAndIsReadStrictly)
{
    TrendItem full{21,
                   QStringLiteral("Lantern Harbour"),
                   QStringLiteral("https://img.example/21.jpg"),
                   8.5,
                   QStringLiteral("TV"),
                   QStringLiteral("2026-12-30T10:00:00Z")};
    // Comparing whole items means that a field left out of either toJson() or fromJson() makes
    // this fail.
    EXPECT_EQ(TrendItem::fromJson(full.toJson()), full);
    const TrendItem bare = titled(3, QStringLiteral("Bare"));
    // Unset fields are left out of the record instead of being written as null. keys() returns
    // sorted names, so the order here does not depend on how the record was built.
    EXPECT_EQ(bare.toJson().keys(), (QStringList{QStringLiteral("animeID"), QStringLiteral("title")}));
    EXPECT_EQ(TrendItem::fromJson(bare.toJson()), bare);

    QJsonObject nullCover = bare.toJson();
    // Although toJson() writes no nulls, a null read back counts as an absent field and does not
    // spoil the record.
    nullCover.insert(QStringLiteral("cover"), QJsonValue::Null);
    EXPECT_EQ(TrendItem::fromJson(nullCover), bare);
    QJsonObject noTitle = bare.toJson();
    noTitle.remove(QStringLiteral("title"));
    QJsonObject noId = bare.toJson();
    noId.remove(QStringLiteral("animeID"));
    // The cache is read more strictly than the feed. A score given as text merely leaves the score
    // unset in a feed object, but here it refuses the whole record.
    QJsonObject wrongScore = bare.toJson();
    wrongScore.insert(QStringLiteral("score"), QStringLiteral("8"));
    for (const QJsonObject &broken : {noTitle, noId, wrongScore})
        EXPECT_FALSE(TrendItem::fromJson(broken));
}

TEST(TrendItem, FormatLabelAndLink)
{
    // Just the exact spellings "MOVIE" and "TV_SHORT" are reworded here. Lower-case "movie" and
    // the unlisted "SPECIAL" pass through unchanged, and an absent format gives no label instead
    // of an empty one.
    const QList<std::pair<std::optional<QString>, std::optional<QString>>> labels{
        {QStringLiteral("TV"), QStringLiteral("TV")},           {QStringLiteral("ONA"), QStringLiteral("ONA")},
        {QStringLiteral("OVA"), QStringLiteral("OVA")},         {QStringLiteral("MOVIE"), QStringLiteral("Movie")},
        {QStringLiteral("TV_SHORT"), QStringLiteral("Short")},  {QStringLiteral("movie"), QStringLiteral("movie")},
        {QStringLiteral("SPECIAL"), QStringLiteral("SPECIAL")}, {std::nullopt, std::nullopt},
    };
    for (const auto &[format, label] : labels) {
        TrendItem item = titled(1, QStringLiteral("T"));
        item.format = format;
        EXPECT_EQ(item.formatLabel(), label);
    }
    EXPECT_EQ(titled(21, QStringLiteral("T")).deepLink(), QUrl(urlScheme() + QStringLiteral("://anime/21")));
    // An id of 0 gives no link at all, which is what lets the faces fall back to the home link.
    EXPECT_FALSE(titled(0, QStringLiteral("T")).deepLink());
}

// Ids start at 101 while ranks start at 1, so a test that mixes up the two gets a visibly wrong
// number.
QList<TrendItem> ranking(int count)
{
    QList<TrendItem> items;
    for (int i = 1; i <= count; ++i)
        items << titled(100 + i, QStringLiteral("Title %1").arg(i));
    return items;
}

// Reduces rows to their ranks, so a layout can be compared with a plain list such as {2, 3, 4}.
QList<int> ranks(const QList<TrendRow> &rows)
{
    QList<int> result;
    for (const TrendRow &row : rows)
        result << row.rank;
    return result;
}

// The texts are checked for one family and the empty lists for all of them. Links and texts are
// filled in even without items, so a view has something to show and to open.
TEST(TrendingFaces, WithoutItemsEveryFamilyHasItsEmptyForm)
{
    const TrendingFaces faces = trendingFaces({}, {}, Family::Rectangular);
    EXPECT_FALSE(faces.hasItems);
    EXPECT_EQ(faces.widgetLink, widgetHomeUrl().toString());
    EXPECT_EQ(faces.circularValue, QStringLiteral("—"));
    EXPECT_EQ(faces.lockLabel, QStringLiteral("OrvaneAnime trending"));
    EXPECT_EQ(faces.rectangularKicker, QStringLiteral("ORVANE ANIME"));
    EXPECT_EQ(faces.rectangularTitle, QStringLiteral("Trending ranking unavailable"));
    EXPECT_EQ(faces.emptyHeadline, QStringLiteral("Trending"));
    EXPECT_EQ(faces.emptyDetail, QStringLiteral("The ranking is loading."));
    for (const Family family : allFamilies) {
        const TrendingFaces empty = trendingFaces({}, {}, family);
        EXPECT_TRUE(empty.columns.isEmpty());
        EXPECT_TRUE(empty.rows.isEmpty());
    }
}

TEST(TrendingFaces, EachLayoutShowsItsRanks)
{
    struct Case
    {
        const char *name;
        Family family;
        int items;
        QList<int> columns, rows;
    };
    // Medium puts the first title in its columns, up to three. Large and ExtraLarge keep it apart
    // in `first`, so their rows begin at rank 2 and hold up to three and five. With a single item,
    // Large therefore has no rows, and two items give just rank 2.
    const QList<Case> cases{
        {"medium, one", Family::Medium, 1, {1}, {}},
        {"medium, many", Family::Medium, 18, {1, 2, 3}, {}},
        {"large, one", Family::Large, 1, {}, {}},
        {"large, two", Family::Large, 2, {}, {2}},
        {"large, many", Family::Large, 18, {}, {2, 3, 4}},
        {"extra large, many", Family::ExtraLarge, 18, {}, {2, 3, 4, 5, 6}},
        {"small", Family::Small, 18, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TrendingFaces faces = trendingFaces(ranking(c.items), {}, c.family);
        EXPECT_EQ(ranks(faces.columns), c.columns);
        EXPECT_EQ(ranks(faces.rows), c.rows);
        // `first` is filled in whichever layout is asked for, including Medium, where rank 1 is
        // also a column.
        EXPECT_EQ(faces.first.rank, 1);
    }
}

TEST(TrendingFaces, RowsCarryTheirTintScoreArtworkAndLink)
{
    QList<TrendItem> items = ranking(6);
    items[0].score = 8.46;
    items[0].format = QStringLiteral("MOVIE");
    // Rows start at rank 2, so items[4] is rank 5 and appears as rows[3], whose link is expected
    // to be empty. The row itself stays, which keeps the ranks after it unchanged.
    items[4].animeID = 0; // only an edited cache file holds one
    const QUrl art(QStringLiteral("image://widget-art/7"));
    // Artwork is looked up by anime id, not by position: the picture is stored under 102, so it
    // belongs to rank 2, which is rows[0].
    const TrendingFaces faces = trendingFaces(items, {{items[1].animeID, art}}, Family::ExtraLarge);
    // Scores are shown with one decimal, so 8.46 becomes 8.5, and the accessible name speaks the
    // same rounded text.
    EXPECT_EQ(faces.first.scoreText, QStringLiteral("8.5"));
    EXPECT_EQ(faces.first.formatLabel, QStringLiteral("Movie"));
    EXPECT_EQ(faces.first.tint, 0x2FB3A0);
    EXPECT_EQ(faces.first.link, urlScheme() + QStringLiteral("://anime/101"));
    EXPECT_EQ(faces.first.accessibleName, QStringLiteral("Rank 1, Title 1, Movie, score 8.5"));
    ASSERT_EQ(faces.rows.size(), 5);
    EXPECT_EQ(faces.rows[0].artwork, art.toString());
    EXPECT_EQ(faces.rows[0].tint, 0x3F6EE0);
    EXPECT_TRUE(faces.rows[0].scoreText.isEmpty());
    EXPECT_TRUE(faces.rows[0].formatLabel.isEmpty());
    EXPECT_TRUE(faces.rows[1].artwork.isEmpty());
    EXPECT_EQ(faces.rows[1].tint, 0x8F52F0);
    EXPECT_EQ(faces.rows[2].tint, 0xD05A8A);
    // rows[4] is rank 6 and has the colour of rank 4. The tints do not start over after four,
    // which would have given rank 6 the colour of rank 2.
    EXPECT_EQ(faces.rows[4].tint, 0xD05A8A);
    EXPECT_TRUE(faces.rows[3].link.isEmpty());
}

TEST(TrendingFaces, LockScreenFormsOfTheFirstTitle)
{
    struct Case
    {
        const char *name;
        std::optional<double> score;
        std::optional<QString> format;
        QString detail, circular;
    };
    // The rectangular detail takes the score first, then the format label, then "Top 1". The
    // circular form has room for a score or a dash, so a format alone does not change it. A score
    // of 7 still gets its decimal and reads "7.0".
    const QList<Case> cases{
        {"score", 7, QStringLiteral("TV"), QStringLiteral("7.0"), QStringLiteral("7.0")},
        {"format only", {}, QStringLiteral("TV_SHORT"), QStringLiteral("Short"), QStringLiteral("—")},
        {"neither", {}, {}, QStringLiteral("Top 1"), QStringLiteral("—")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<TrendItem> items = ranking(2);
        items[0].score = c.score;
        items[0].format = c.format;
        const TrendingFaces faces = trendingFaces(items, {}, Family::Circular);
        EXPECT_EQ(faces.rectangularKicker, QStringLiteral("ORVANE · TRENDING"));
        EXPECT_EQ(faces.rectangularTitle, QStringLiteral("Title 1"));
        EXPECT_EQ(faces.rectangularDetail, c.detail);
        EXPECT_EQ(faces.circularValue, c.circular);
        EXPECT_EQ(faces.lockLabel, QStringLiteral("Trending: Title 1"));
    }
    // When the first title has no link of its own, the widget as a whole opens home, the same link
    // it has when the ranking is empty.
    QList<TrendItem> noLink = ranking(1);
    noLink[0].animeID = 0;
    EXPECT_EQ(trendingFaces(noLink, {}, Family::Small).widgetLink, widgetHomeUrl().toString());
}

} // namespace
} // namespace orvane::widgets
