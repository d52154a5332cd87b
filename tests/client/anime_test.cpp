/*
 * Checks how loose remote JSON becomes an Anime record, how that record survives its stored form,
 * and how whole catalogue snapshots are encoded and decoded. The parsing tests start from a JSON
 * literal, pass it through two helpers with a fixed clock and compare single members. The storage
 * tests build a complete record by hand, send it through toJson and fromJson and expect an equal
 * record back. The snapshot tests encode thousands or dozens of such records, then damage the
 * bytes at chosen places to see both whether decoding refuses them and whether the first titles
 * had already been handed on.
 */
#include "test_support.h"

#include "app/client/anime.h"
#include "app/client/catalog_snapshot.h"

#include "platform/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace {

// Stands in for the current time, so that the airing times in the cases below stay in the past or
// future whenever the tests run.
constexpr double now = 1'700'000'000;

// Malformed test JSON is recorded as a failure and yields an empty object, so the caller carries
// on without reading an empty optional.
QJsonObject object(const char *json)
{
    const auto parsed = json::parseObject(QByteArray(json));
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(parsed.has_value()) << json;
    return parsed.value_or(QJsonObject());
}

std::optional<Anime> parse(const char *json, double at = now)
{
    return Anime::parse(object(json), at);
}

// An empty id means that the whole record is refused, not that it is parsed without an id.
struct IdCase
{
    const char *name;
    const char *json;
    std::optional<qint64> id;
};

class AnimeIdTest : public testing::TestWithParam<IdCase>
{
};

TEST_P(AnimeIdTest, readsTheFirstUsableId)
{
    const auto anime = parse(GetParam().json);
    // Both sides must agree on whether there is a record before the id is looked at; a refused
    // record that was expected to be refused ends the test with nothing more to compare.
    ASSERT_EQ(anime.has_value(), GetParam().id.has_value()) << GetParam().json;
    if (anime)
        EXPECT_EQ(anime->id, *GetParam().id);
}

// A member that is not a usable 64-bit integer is passed over, as with "21" or 1e300 in anilistId,
// and id is tried next. A whole number that is not positive decides all the same: anilistId 0
// refuses the record although id is 30. Text loses repeated "al:" prefixes, so "al:al:5" gives 5.
// 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992. GoogleTest needs
// the generated names to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ids, AnimeIdTest,
    testing::Values(IdCase{"anilistIdFirst", R"({"anilistId": 21, "id": "one-piece"})", 21},
                    IdCase{"prefixedId", R"({"id": "al:113"})", 113},
                    IdCase{"prefixWithoutNumber", R"({"id": "al:"})", std::nullopt},
                    IdCase{"zero", R"({"id": 0})", std::nullopt}, IdCase{"negative", R"({"id": -4})", std::nullopt},
                    IdCase{"anilistIdAsTextIsPassedOver", R"({"anilistId": "21", "id": 30})", 30},
                    IdCase{"zeroAnilistIdRefuses", R"({"anilistId": 0, "id": 30})", std::nullopt},
                    IdCase{"wholeReal", R"({"id": 21.0})", 21}, IdCase{"fraction", R"({"id": 21.5})", std::nullopt},
                    IdCase{"textWithPlus", R"({"id": "+7"})", 7},
                    IdCase{"textWithLeadingBlank", R"({"id": " 7"})", std::nullopt},
                    IdCase{"textWithTrailingBlank", R"({"id": "7 "})", std::nullopt},
                    IdCase{"hexadecimalText", R"({"id": "0x10"})", std::nullopt},
                    IdCase{"doublePrefix", R"({"id": "al:al:5"})", 5},
                    IdCase{"letters", R"({"id": "a" })", std::nullopt},
                    // 64-bit ids are read exactly, including past 2^53, and the edge of the range holds.
                    IdCase{"pastTwoToThe53", R"({"anilistId": 9007199254740993})", 9007199254740993},
                    IdCase{"largest64Bit", R"({"id": "al:9223372036854775807"})", std::numeric_limits<qint64>::max()},
                    IdCase{"past64Bit", R"({"id": "al:9223372036854775808"})", std::nullopt},
                    IdCase{"hugeAnilistIdIsPassedOver", R"({"anilistId": 1e300, "id": 3})", 3},
                    IdCase{"noId", R"({"title": "x"})", std::nullopt}),
    test::caseName);

// A title may be plain text or an object of languages. A null english title passes on to romaji,
// while a missing title or one of another type ends as "Untitled".
TEST(AnimeParse, title)
{
    EXPECT_EQ(parse(R"({"id": 1, "title": "Frieren"})")->title, "Frieren");
    EXPECT_EQ(parse(R"({"id": 1, "title": {"english": null, "romaji": "Sousou no Frieren"}})")->title,
              "Sousou no Frieren");
    // An empty text is still a text, so it wins over romaji and is not replaced by "Untitled".
    EXPECT_EQ(parse(R"({"id": 1, "title": {"english": "", "romaji": "R"}})")->title, "");
    EXPECT_EQ(parse(R"({"id": 1})")->title, "Untitled");
    EXPECT_EQ(parse(R"({"id": 1, "title": 5})")->title, "Untitled");
}

// Remote text of any size must not be kept whole: 4 Mi characters are cut to the limit and one
// ellipsis is added, so the result is one character longer than the limit. Reading the stored form
// must therefore accept limit + 1 characters without cutting again.
TEST(AnimeParse, aLongTitleOrSynopsisIsElided)
{
    const QString huge(4 * 1024 * 1024, u't');
    for (const char *key : {"title", "romaji"}) {
        SCOPED_TRACE(key);
        // The string_view makes this a comparison of characters; comparing the two char pointers
        // directly would compare addresses.
        const QJsonObject titles = key == std::string_view("title")
            ? QJsonObject{{"id", 1}, {"title", huge}}
            : QJsonObject{{"id", 1}, {"title", QJsonObject{{"romaji", huge}}}};
        // The time given is 0 because these records hold nothing that airs.
        const std::optional<Anime> anime = Anime::parse(titles, 0);
        ASSERT_TRUE(anime);
        EXPECT_EQ(anime->title, QString(Anime::titleLimit, u't') + QChar(0x2026));
    }
    for (const char *key : {"synopsis", "description"}) {
        SCOPED_TRACE(key);
        const std::optional<Anime> anime = Anime::parse(QJsonObject{{"id", 1}, {QLatin1String(key), huge}}, 0);
        ASSERT_TRUE(anime);
        EXPECT_EQ(anime->synopsis, QString(Anime::synopsisLimit, u't') + QChar(0x2026));
        // The stored form reads back as it was.
        EXPECT_EQ(Anime::fromJson(anime->toJson()), *anime);
    }
}

// Each picture has several possible members, tried in a fixed order. The first that holds text
// settles the matter, even when its address is then refused, so a bad address does not fall
// through to a later member.
TEST(AnimeParse, coverAndBannerGoThroughTheAddressCheck)
{
    // The configured base address is https; the path lands on its host.
    const auto relative = parse(R"({"id": 1, "cover": "/covers/1.jpg"})");
    ASSERT_TRUE(relative->cover);
    EXPECT_EQ(relative->cover->scheme(), "https");
    EXPECT_EQ(relative->cover->path(), "/covers/1.jpg");

    // The first text decides: an http "cover" gives no cover, and "coverImage" is not consulted.
    EXPECT_FALSE(
        parse(R"({"id": 1, "cover": "http://a.example/c.jpg", "coverImage": "https://a.example/c.jpg"})")->cover);
    // Empty text also counts as the first text, which leaves the record without a cover.
    EXPECT_FALSE(parse(R"({"id": 1, "cover": "", "coverImage": "https://a.example/c.jpg"})")->cover);
    EXPECT_EQ(parse(R"({"id": 1, "coverImage": {"large": "https://a.example/l.jpg"}})")->cover,
              QUrl("https://a.example/l.jpg"));
    // Of the sizes in a coverImage object, extraLarge goes before large.
    EXPECT_EQ(
        parse(
            R"({"id": 1, "coverImage": {"extraLarge": "https://a.example/x.jpg", "large": "https://a.example/l.jpg"}})")
            ->cover,
        QUrl("https://a.example/x.jpg"));
    // An https address is still refused when it carries a user name.
    EXPECT_FALSE(parse(R"({"id": 1, "cover": "https://user@a.example/c.jpg"})")->cover);

    EXPECT_EQ(
        parse(R"({"id": 1, "bannerImage": "https://a.example/b.jpg", "banner": "https://a.example/o.jpg"})")->banner,
        QUrl("https://a.example/b.jpg"));
    // A number is not text, so here the search does go on to "banner".
    EXPECT_EQ(parse(R"({"id": 1, "bannerImage": 3, "banner": "https://a.example/o.jpg"})")->banner,
              QUrl("https://a.example/o.jpg"));
}

// Covers the members that need little work, including which of two names wins: seasonYear 2023
// over year 1999. A negative episode count becomes 0, a missing status becomes "UNKNOWN", and
// markup in the description is kept as it came.
TEST(AnimeParse, plainMembers)
{
    const auto anime = parse(R"({"id": 1, "description": "<b>x</b>", "genres": ["Drama"], "hasHungarianSub": true,
                                 "seasonYear": 2023, "year": 1999, "format": "TV", "episodes": -3})");
    EXPECT_EQ(anime->synopsis, "<b>x</b>");
    EXPECT_EQ(anime->genres, QStringList{"Drama"});
    EXPECT_TRUE(anime->hasHungarian);
    EXPECT_EQ(anime->year, 2023);
    EXPECT_EQ(anime->format, "TV");
    EXPECT_EQ(anime->status, "UNKNOWN");
    EXPECT_EQ(anime->episodes, 0);
    // One element that is not text empties the whole list; "Drama" is not kept on its own.
    EXPECT_TRUE(parse(R"({"id": 1, "genres": ["Drama", 4]})")->genres.isEmpty());
    // A false under the first name is an answer, so the true under the second is not consulted.
    EXPECT_FALSE(parse(R"({"id": 1, "hasHungarianSubtitles": false, "hasHungarianSub": true})")->hasHungarian);
    EXPECT_EQ(parse(R"({"id": 1, "totalPlannedEpisodes": 13, "episodes": 12})")->episodes, 13);
}

// averageScore is out of a hundred and is divided by ten, so 87 gives 8.7. Zero counts as no score
// and lets "score" step in. 100 gives 10.0, the top of the scale, while 150 would give 15.0 and
// leaves the score empty.
TEST(AnimeParse, score)
{
    EXPECT_DOUBLE_EQ(*parse(R"({"id": 1, "averageScore": 87})")->score, 8.7);
    EXPECT_DOUBLE_EQ(*parse(R"({"id": 1, "averageScore": 0, "score": 7.5})")->score, 7.5);
    EXPECT_DOUBLE_EQ(*parse(R"({"id": 1, "averageScore": 100})")->score, 10.0);
    EXPECT_FALSE(parse(R"({"id": 1, "averageScore": 150})")->score);
}

// Number and time are looked up separately: the nested object gives episode 8 but no time, so the
// time 5 comes from nextEpisodeAt while the outer nextEpisode 3 is ignored.
TEST(AnimeParse, nextEpisodeFallsBackPerMember)
{
    const auto anime = parse(R"({"id": 1, "nextAiringEpisode": {"episode": 8}, "nextEpisode": 3, "nextEpisodeAt": 5})");
    EXPECT_EQ(anime->nextEpisode, 8);
    EXPECT_EQ(anime->nextEpisodeAt, 5.0);
}

// An empty count means that nobody can tell how many episodes are out; 0 means that none are. The
// two must not be merged.
struct AvailableCase
{
    const char *name;
    const char *json;
    std::optional<qint64> available;
};

class AvailableEpisodesTest : public testing::TestWithParam<AvailableCase>
{
};

// The count is the largest that the sources support, capped by a known episode total. In
// nextNotYetAired the aired count says 5, the schedule says 6, and episode 7 is an hour away,
// which implies 7 - 1 = 6. Once episode 7 has aired it counts itself, giving 7. With a total of 4,
// the implied 6 is cut to 4. FINISHED takes the total alone and needs one above zero; CANCELLED
// and NOT_YET_RELEASED give 0 whatever else is present.
TEST_P(AvailableEpisodesTest, worksOutTheCountThatIsOut)
{
    EXPECT_EQ(parse(GetParam().json)->availableEpisodes, GetParam().available);
}

// now is 1 700 000 000; 1 700 003 600 is an hour later, 1 699 999 940 a minute ago.
INSTANTIATE_TEST_SUITE_P(
    Rules, AvailableEpisodesTest,
    testing::Values(
        AvailableCase{"nextNotYetAired",
                      R"({"id": 1, "status": "RELEASING", "episodes": 12, "airedEpisodes": 5,
                          "airingSchedule": {"nodes": [{"episode": 6, "airingAt": 1699990000},
                                                       {"episode": 7, "airingAt": 1700003600}]},
                          "nextAiringEpisode": {"episode": 7, "airingAt": 1700003600}})",
                      6},
        AvailableCase{"nextAiredAMinuteAgo",
                      R"({"id": 1, "status": "RELEASING", "episodes": 12, "airedEpisodes": 5,
                          "airingSchedule": {"nodes": [{"episode": 6, "airingAt": 1699990000}]},
                          "nextAiringEpisode": {"episode": 7, "airingAt": 1699999940}})",
                      7},
        AvailableCase{"cappedAtEpisodeCount",
                      R"({"id": 1, "status": "RELEASING", "episodes": 4, "airedEpisodes": 5,
                          "nextAiringEpisode": {"episode": 7, "airingAt": 1700003600}})",
                      4},
        AvailableCase{"scheduleNodeAtNowHasAired",
                      R"({"id": 1, "airingSchedule": {"nodes": [{"episode": 9, "airingAt": 1700000000}]}})", 9},
        AvailableCase{"scheduleNodeWithoutTimeHasNotAired",
                      R"({"id": 1, "airingSchedule": {"nodes": [{"episode": 9}]}})", std::nullopt},
        AvailableCase{"scheduleWithANonObjectNodeIsIgnored",
                      R"({"id": 1, "airingSchedule": {"nodes": [{"episode": 9, "airingAt": 1}, 3]}})", std::nullopt},
        AvailableCase{"finishedWithoutCount", R"({"id": 1, "status": "FINISHED", "episodes": 0})", std::nullopt},
        AvailableCase{"finishedWithCount",
                      R"({"id": 1, "status": "FINISHED", "episodes": 24, "airedEpisodes": 30,
                          "nextAiringEpisode": {"episode": 40, "airingAt": 1}})",
                      24},
        AvailableCase{"finishedIsCaseSensitive", R"({"id": 1, "status": "finished", "episodes": 24})", std::nullopt},
        AvailableCase{"cancelled", R"({"id": 1, "status": "CANCELLED", "episodes": 12, "airedEpisodes": 5})", 0},
        AvailableCase{"notYetReleased", R"({"id": 1, "status": "NOT_YET_RELEASED", "airedEpisodes": 2})", 0},
        AvailableCase{"firstEpisodeNotAired",
                      R"({"id": 1, "nextAiringEpisode": {"episode": 1, "airingAt": 1700003600}})", 0},
        AvailableCase{"negativeAiredCountDropped", R"({"id": 1, "airedEpisodes": -3})", std::nullopt},
        AvailableCase{"nextNeedsBothMembers", R"({"id": 1, "nextEpisode": 5})", std::nullopt},
        AvailableCase{"noCapWithoutCount", R"({"id": 1, "currentEpisodes": 500})", 500},
        // Remote numbers at the ends of the range saturate instead of overflowing.
        AvailableCase{"smallestNextEpisode",
                      R"({"id": 1, "nextEpisode": -9223372036854775808, "nextEpisodeAt": 1800000000})", 0},
        AvailableCase{"largestNextEpisode", R"({"id": 1, "nextEpisode": 9223372036854775807, "nextEpisodeAt": 1})",
                      std::numeric_limits<qint64>::max()}),
    test::caseName);

// Gives the optional members values too, so that a member lost in storage or comparison shows up.
// Tests change a copy when they need a variation.
Anime fullRecord()
{
    Anime anime;
    // This is 2^53 + 1, so an id that passed through a double on its way to or from JSON would
    // come back different.
    anime.id = 9007199254740993;
    anime.title = "T";
    // The encoded blank and the query check that the address is stored without being decoded or
    // shortened.
    anime.cover = QUrl("https://a.example/c%20d.jpg?x=1");
    anime.banner = QUrl("https://a.example/b.jpg");
    anime.synopsis = "S";
    anime.episodes = 12;
    anime.availableEpisodes = 3;
    anime.genres = {"Drama", "Action"};
    anime.hasHungarian = true;
    anime.status = "RELEASING";
    anime.score = 8.7;
    anime.year = 2024;
    anime.format = "TV";
    anime.nextEpisode = 4;
    // The half second shows that the time is not cut to whole seconds.
    anime.nextEpisodeAt = 1700000000.5;
    return anime;
}

// Goes all the way to bytes and back, because number formatting and text escaping play no part
// when a QJsonObject is handed over directly.
TEST(AnimeStoredForm, roundTripsThroughJsonText)
{
    const Anime anime = fullRecord();
    const QByteArray bytes = QJsonDocument(anime.toJson()).toJson();
    EXPECT_EQ(Anime::fromJson(*json::parseObject(bytes)), anime);
}

// Equality of records includes their addresses, so a picture whose stored text reads back as a
// slightly different QUrl would make an unchanged title look changed.
TEST(AnimeStoredForm, picturesReadBackAsTheyWereParsed)
{
    // Addresses whose text QUrl encodes differently from the way it holds them.
    for (const char *address :
         {"https://cdn.example/c.jpg#a#b", "https://cdn.example/c.jpg###", "https://cdn.example/a b.jpg",
          "https://cdn.example/c.jpg?x=[1]#%23", "/covers/21.jpg#a#b"}) {
        const QString text = QString::fromUtf8(address);
        const auto anime = Anime::parse(QJsonObject{{"id", 21}, {"coverImage", text}, {"bannerImage", text}}, 0);
        // Both pictures must be present first; two records without pictures would compare equal
        // and prove nothing.
        ASSERT_TRUE(anime && anime->cover && anime->banner) << address;
        EXPECT_EQ(Anime::fromJson(anime->toJson()), *anime) << address;
    }
}

// An optional member without a value is left out, not written as null, while the plain members are
// written even at their defaults because reading requires them.
TEST(AnimeStoredForm, leavesAbsentOptionalsOut)
{
    Anime anime;
    anime.id = 5;
    const QJsonObject stored = anime.toJson();
    // QJsonObject returns its keys sorted, so the expected list has to be in alphabetical order.
    EXPECT_EQ(stored.keys(), (QStringList{"episodes", "genres", "hasHungarian", "id", "status", "synopsis", "title"}));
    EXPECT_EQ(Anime::fromJson(stored), anime);
}

// Reading the stored form is strict where parsing remote JSON is lenient: a wrong member throws
// and is not replaced by a default.
TEST(AnimeStoredForm, refusesMissingOrMistypedMembers)
{
    const QJsonObject good = fullRecord().toJson();
    for (const char *required : {"id", "title", "synopsis", "episodes", "genres", "hasHungarian", "status"}) {
        QJsonObject missing = good;
        missing.remove(QLatin1String(required));
        EXPECT_THROW(Anime::fromJson(missing), json::JsonError) << required;
    }
    // Null reads like an absent member, but a value of the wrong type throws. A boolean serves for
    // all of these, as they expect text or a number.
    for (const char *optional : {"cover", "score", "year", "format", "nextEpisode", "nextEpisodeAt"}) {
        QJsonObject nulled = good;
        nulled.insert(QLatin1String(optional), QJsonValue::Null);
        EXPECT_NO_THROW(Anime::fromJson(nulled)) << optional;
        QJsonObject mistyped = good;
        mistyped.insert(QLatin1String(optional), QJsonValue(true));
        EXPECT_THROW(Anime::fromJson(mistyped), json::JsonError) << optional;
    }
    QJsonObject fractionalId = good;
    fractionalId.insert(u"id", 1.5);
    EXPECT_THROW(Anime::fromJson(fractionalId), json::JsonError);
    // Parsing places a path such as this on the base address; the stored form must already hold
    // the full address, so the same text is refused here.
    QJsonObject relativeCover = good;
    relativeCover.insert(u"cover", "/c.jpg");
    EXPECT_THROW(Anime::fromJson(relativeCover), json::JsonError);
}

// Changes one plain and one optional member, each on a fresh copy, so that a single difference is
// enough to make records unequal.
TEST(AnimeEquality, takesEveryField)
{
    const Anime anime = fullRecord();
    Anime other = anime;
    EXPECT_EQ(anime, other);
    // Equal records must hash alike, or hashed containers could not find them.
    EXPECT_EQ(qHash(anime), qHash(other));
    other.episodes = 13;
    EXPECT_NE(anime, other);
    other = anime;
    other.nextEpisodeAt.reset();
    EXPECT_NE(anime, other);
}

// The total is shown only when it is known, and a missing released count outranks a known total of
// 12.
TEST(AnimeReleaseSummary, texts)
{
    Anime anime;
    anime.availableEpisodes = 3;
    EXPECT_EQ(anime.releaseSummary(), "3 released");
    anime.episodes = 12;
    EXPECT_EQ(anime.releaseSummary(), "3 / 12 episodes");
    anime.availableEpisodes.reset();
    EXPECT_EQ(anime.releaseSummary(), "Released count unavailable");
}

} // namespace

// Decoding can hand over a first part before it has read everything. That first part is no
// promise: with title 4000 spoiled, the callback has run and the result is still empty, so a
// receiver must be ready for a failure afterwards.
TEST(CatalogSnapshotCodec, HandsTheFirstTitlesOnEarlyThenTheWhole)
{
    CatalogSnapshot stored;
    for (qint64 id = 1; id <= 5000; ++id) {
        Anime anime = fullRecord();
        // Distinct ids make a wrong slice or order visible, since the records are otherwise the
        // same.
        anime.id = id;
        stored.titles.append(anime);
    }
    stored.trending = stored.titles.mid(0, 10);
    stored.seasonal = stored.titles.mid(10, 8);
    stored.date = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
    const QByteArray bytes = encodeCatalogSnapshot(stored);

    const auto whole = decodeCatalogSnapshot(bytes);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->titles, stored.titles);
    EXPECT_EQ(whole->trending, stored.trending);

    QList<CatalogSnapshot> early;
    const auto stepped = decodeCatalogSnapshot(bytes, 50, [&](const CatalogSnapshot &first) { early.append(first); });
    // Exactly one call is expected, and the check must stop the test before early[0] is read from
    // an empty list.
    ASSERT_EQ(early.size(), 1);
    EXPECT_EQ(early[0].titles, stored.titles.mid(0, 50));
    // The early snapshot is cut in its titles alone; the other lists and the date are already
    // complete.
    EXPECT_EQ(early[0].trending, stored.trending);
    EXPECT_EQ(early[0].seasonal, stored.seasonal);
    EXPECT_EQ(early[0].date, stored.date);
    ASSERT_TRUE(stepped);
    EXPECT_EQ(stepped->titles, stored.titles);

    // A title that does not decode spoils the whole file, whether before the early ones were handed on or after.
    struct Case
    {
        // Position in the titles, counted from 0: 10 lies within the first 50, 4000 far behind
        // them.
        qsizetype spoiled;
        bool handedEarly;
    };
    for (const Case &c : {Case{10, false}, Case{4000, true}}) {
        QJsonObject object = QJsonDocument::fromJson(bytes).object();
        QJsonArray titles = object.value(u"titles").toArray();
        // Qt's JSON accessors return copies, so the changed title has to be put back into the
        // array and the array back into the object.
        QJsonObject title = titles.at(c.spoiled).toObject();
        title.insert(u"id", "seven");
        titles.replace(c.spoiled, title);
        object.insert(u"titles", titles);
        // Compact output puts everything on one line, so this also decodes a file that lacks the
        // line layout the encoder writes.
        const QByteArray spoiled = QJsonDocument(object).toJson(QJsonDocument::Compact);
        EXPECT_FALSE(decodeCatalogSnapshot(spoiled)) << c.spoiled;
        int handed = 0;
        EXPECT_FALSE(decodeCatalogSnapshot(spoiled, 50, [&](const CatalogSnapshot &) { ++handed; })) << c.spoiled;
        EXPECT_EQ(handed, c.handedEarly ? 1 : 0) << c.spoiled;
        // The beginning alone reads no further than its titles.
        const auto start = decodeCatalogSnapshotStart(spoiled, 50);
        ASSERT_EQ(start.has_value(), c.handedEarly) << c.spoiled;
        if (start)
            EXPECT_EQ(start->titles, stored.titles.mid(0, 50));
    }
}

// The layout is part of the format: after the line with the lists, each title has its own line.
// Damage behind the first 50 titles still lets them be handed on once, but the final result is
// refused.
TEST(CatalogSnapshotCodec, ReadsItsTitlesALineEachAndRefusesAFileSpoiledAnywhere)
{
    CatalogSnapshot stored;
    for (qint64 id = 1; id <= 120; ++id) {
        Anime anime = fullRecord();
        anime.id = id;
        // JSON escapes the line break inside the text, so it adds no line to the file and cannot
        // split a title in two.
        anime.synopsis = QStringLiteral("Line one\nline two");
        stored.titles.append(anime);
    }
    stored.trending = stored.titles.mid(0, 3);
    stored.date = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
    stored.source = QStringLiteral("AniList");
    const QByteArray bytes = encodeCatalogSnapshot(stored);
    // One JSON document, as any reader takes it, with a line for the lists and one for each title.
    EXPECT_EQ(QJsonDocument::fromJson(bytes).object().value(u"titles").toArray().size(), 120);
    EXPECT_EQ(bytes.count('\n'), 121);
    const auto read = decodeCatalogSnapshot(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->titles, stored.titles);
    EXPECT_EQ(read->trending, stored.trending);
    EXPECT_EQ(read->source, stored.source);
    const auto start = decodeCatalogSnapshotStart(bytes, 50);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->titles, stored.titles.mid(0, 50));

    // A catalogue without titles is a valid snapshot and must not be confused with a file that
    // could not be read.
    CatalogSnapshot none = stored;
    none.titles.clear();
    const auto empty = decodeCatalogSnapshot(encodeCatalogSnapshot(none));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->titles.isEmpty());
    EXPECT_EQ(empty->trending, stored.trending);

    // Part 0 holds the lists and part n the title with id n, which is why the indexes below match
    // the ids.
    QList<QByteArray> lines = bytes.split('\n');
    const auto joined = [](QList<QByteArray> parts) { return parts.join('\n'); };
    struct Case
    {
        const char *spoiled;
        QByteArray bytes;
        bool handedEarly;
    };
    QList<QByteArray> wrongTitle = lines;
    wrongTitle[80].replace("\"id\":80", "\"id\":\"eighty\"");
    QList<QByteArray> noComma = lines;
    // Removes the comma that ends the line. Title 20 is among the first 50, so this is the one
    // case in which nothing is handed on.
    noComma[20].chop(1);
    QList<QByteArray> trailingComma = lines;
    trailingComma[120] += ',';
    QList<QByteArray> twoOnALine = lines;
    // The joined text is still valid JSON; it is refused because two titles share a line.
    twoOnALine[60] += twoOnALine[61];
    twoOnALine.removeAt(61);
    // Half of the bytes reaches to about the 60th of 120 titles, so even the file that is cut
    // short has its first 50 complete.
    const Case cases[] = {
        {"a title of the wrong type", joined(wrongTitle), true},
        {"a title without its comma", joined(noComma), false},
        {"a comma after the last title", joined(trailingComma), true},
        {"two titles on a line", joined(twoOnALine), true},
        {"cut short", bytes.left(bytes.size() / 2), true},
        {"without the list's end", bytes.chopped(2), true},
        {"with more after the end", bytes + "\n{}", true},
    };
    for (const Case &c : cases) {
        int handed = 0;
        EXPECT_FALSE(decodeCatalogSnapshot(c.bytes, 50, [&](const CatalogSnapshot &) { ++handed; })) << c.spoiled;
        EXPECT_EQ(handed, c.handedEarly ? 1 : 0) << c.spoiled;
    }
}
