// The manga records read from replies and settings, with their bad input.

#include "app/manga/manga_chapter.h"
#include "app/manga/manga_title.h"
#include "app/manga/mangadex_client.h"
#include "app/manga/reading_progress.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "tests/support/test_support.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QUrl service(QStringLiteral("https://service.test:8443"));
const QString someId = QStringLiteral("6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b");

QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

struct TitleCase
{
    const char *name;
    const char *json;
    bool parses;
    const char *title = "";
    const char *status = "";
    const char *cover = ""; // the address, fully encoded; empty for none
};

class TitleRecord : public testing::TestWithParam<TitleCase>
{
};

TEST_P(TitleRecord, ReadsAsTheListShowsIt)
{
    const TitleCase &c = GetParam();
    const std::optional<MangaTitle> title = MangaTitle::parse(object(c.json), service);
    ASSERT_EQ(title.has_value(), c.parses);
    if (!title)
        return;
    EXPECT_EQ(title->title, QString::fromUtf8(c.title));
    EXPECT_EQ(title->status, QString::fromUtf8(c.status));
    EXPECT_EQ(title->coverAddress(), QString::fromUtf8(c.cover));
}

INSTANTIATE_TEST_SUITE_P(
    Manga, TitleRecord,
    testing::Values(
        TitleCase{"IdNotUuid", R"({"id":"manga-12","attributes":{"title":{"en":"A"}}})", false},
        TitleCase{"IdInBraces", R"({"id":"{6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b}","attributes":{}})", false},
        TitleCase{"IdNotText", R"({"id":12,"attributes":{}})", false},
        TitleCase{"NoAttributes", R"({"id":"6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b","attributes":[]})", false},
        TitleCase{"EnglishWins",
                  R"({"id":"6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b","attributes":{"title":{"ja":"月","en":"Moon"},
                      "status":"ongoing"}})",
                  true, "Moon", "ongoing"},
        TitleCase{"OnlyJapanese", R"({"id":"6F2A1C3E-0B4D-4E5F-8A9B-0C1D2E3F4A5B","attributes":{"title":{"ja":"月"}}})",
                  true, "月"},
        TitleCase{"EmptyTitleMap", R"({"id":"6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b","attributes":{"title":{}}})", true,
                  "Manga"},
        TitleCase{"TitleOfWrongType",
                  R"({"id":"6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b","attributes":{"title":"Moon","status":3}})", true,
                  "Manga"},
        TitleCase{"Cover",
                  R"({"id":"6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b","attributes":{},"relationships":[
                      {"type":"author"},{"type":"cover_art","attributes":{"fileName":"abc.jpg"}}]})",
                  true, "Manga", "",
                  "https://service.test:8443/api/manga-cover/6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b/abc.jpg.256.jpg"},
        // A relayed name is one path segment: it cannot climb out of the cover path or start a query.
        TitleCase{"CoverNameEncoded",
                  R"({"id":"6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b","attributes":{},"relationships":[
                      {"type":"cover_art","attributes":{"fileName":"../../x?y#z w.jpg"}}]})",
                  true, "Manga", "",
                  "https://service.test:8443/api/manga-cover/6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b/"
                  "..%2F..%2Fx%3Fy%23z%20w.jpg.256.jpg"},
        TitleCase{"FirstCoverWithoutName",
                  R"({"id":"6f2a1c3e-0b4d-4e5f-8a9b-0c1d2e3f4a5b","attributes":{},"relationships":[
                      {"type":"cover_art"},{"type":"cover_art","attributes":{"fileName":"abc.jpg"}}]})",
                  true, "Manga"}),
    test::caseName);

TEST(MangaRecords, LongTextsAreElided)
{
    const QString huge(4 * 1024 * 1024, u'm');
    const auto cut = [](int limit) { return QString(limit, u'm') + QChar(0x2026); };
    for (const QJsonObject &names : {QJsonObject{{"en", huge}}, QJsonObject{{"ja-ro", huge}}}) {
        const std::optional<MangaTitle> title = MangaTitle::parse(
            QJsonObject{{"id", someId}, {"attributes", QJsonObject{{"title", names}, {"status", huge}}}}, service);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->title, cut(MangaTitle::titleLimit));
        EXPECT_EQ(title->status, cut(MangaTitle::statusLimit));
    }
    const std::optional<MangaChapter> chapter
        = MangaChapter::parse(QJsonObject{{"id", someId}, {"attributes", QJsonObject{{"title", huge}}}});
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->title, cut(MangaChapter::titleLimit));
}

TEST(MangaTitleStatus, EveryWordCapitalised)
{
    EXPECT_EQ(capitalisedWords(QStringLiteral("ongoing")), u"Ongoing");
    EXPECT_EQ(capitalisedWords(QStringLiteral("COMPLETED")), u"Completed");
    EXPECT_EQ(capitalisedWords(QStringLiteral("on HIATUS now")), u"On Hiatus Now");
    EXPECT_EQ(capitalisedWords(QString()), u"");
}

TEST(MangaTitleCover, RefusedWithoutASecureService)
{
    EXPECT_FALSE(MangaTitle::coverURL(QUrl(QStringLiteral("http://service.test")), someId, QStringLiteral("a.jpg")));
}

struct NumberCase
{
    const char *name;
    std::optional<const char *> text; // nullopt: no "chapter" (JSON null)
    double number;
    const char *label;
};

class ChapterNumber : public testing::TestWithParam<NumberCase>
{
};

TEST_P(ChapterNumber, ReadsAndLabels)
{
    const NumberCase &c = GetParam();
    QJsonObject attributes{{QStringLiteral("pages"), 7}};
    attributes.insert(QStringLiteral("chapter"), c.text ? QJsonValue(QString::fromUtf8(*c.text)) : QJsonValue());
    const auto chapter = MangaChapter::parse(
        {{QStringLiteral("id"), QStringLiteral("c1")}, {QStringLiteral("attributes"), attributes}});
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->number, c.number);
    EXPECT_EQ(chapter->label, QString::fromLatin1(c.label));
    EXPECT_EQ(chapter->pages, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Manga, ChapterNumber,
    testing::Values(NumberCase{"Whole", "12", 12, "12"}, NumberCase{"Half", "12.5", 12.5, "12.5"},
                    NumberCase{"WholeWithPoint", "3.0", 3, "3"}, NumberCase{"Plus", "+3", 3, "3"},
                    NumberCase{"Null", std::nullopt, 0, "0"}, NumberCase{"LeadingSpace", " 12", 0, "0"},
                    NumberCase{"TrailingSpace", "12 ", 0, "0"}, NumberCase{"Words", "twelve", 0, "0"},
                    NumberCase{"Hex", "0x1A", 0, "0"}, NumberCase{"Infinity", "inf", 0, "0"},
                    NumberCase{"Overflow", "1e400", 0, "0"}, NumberCase{"NotANumber", "nan", 0, "0"},
                    // Whole but past 64 bits: labelled from the double, never as an integer.
                    NumberCase{"PastSixtyFourBits", "1e20", 1e20, "100000000000000000000"},
                    NumberCase{"Negative", "-2", -2, "-2"}, NumberCase{"Tenth", "0.1", 0.1, "0.1"}),
    test::caseName);

TEST(MangaChapterRecord, SkipsElementsWithoutIdOrAttributes)
{
    EXPECT_FALSE(MangaChapter::parse(object(R"({"attributes":{}})")));
    EXPECT_FALSE(MangaChapter::parse(object(R"({"id":5,"attributes":{}})")));
    EXPECT_FALSE(MangaChapter::parse(object(R"({"id":"c","attributes":"x"})")));
    const auto bare = MangaChapter::parse(object(R"({"id":"c","attributes":{"pages":"9","title":4}})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->pages, 0);
    EXPECT_EQ(bare->title, u"");
}

TEST(MangaChapterOrder, ByNumberThenId)
{
    const auto chapter = [](const char *id, double number) {
        return MangaChapter{QString::fromLatin1(id), number, chapterLabel(number), {}, 0};
    };
    QList<MangaChapter> chapters{chapter("b", 2), chapter("z", 0), chapter("a", 2), chapter("m", 1.5)};
    sortChapters(chapters);
    QStringList ids;
    for (const MangaChapter &c : chapters)
        ids << c.id;
    EXPECT_EQ(ids, (QStringList{"z", "m", "a", "b"}));
}

struct PagesCase
{
    const char *name;
    const char *json;
    QStringList pages; // empty: fails with "This chapter has no readable pages."
};

class PageAddresses : public testing::TestWithParam<PagesCase>
{
};

TEST_P(PageAddresses, KeepsSecureAddressesInsideTheChapter)
{
    const PagesCase &c = GetParam();
    if (c.pages.isEmpty()) {
        try {
            chapterPageAddresses(object(c.json));
            ADD_FAILURE() << "expected a failure";
        } catch (const AppFailure &failure) {
            EXPECT_EQ(failure.text(), u"This chapter has no readable pages.");
        }
        return;
    }
    QStringList pages;
    for (const QUrl &url : chapterPageAddresses(object(c.json)))
        pages << url.toString(QUrl::FullyEncoded);
    EXPECT_EQ(pages, c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Manga, PageAddresses,
    testing::Values(
        PagesCase{"FullSize",
                  R"({"baseUrl":"https://up.test","chapter":{"hash":"h1","data":["1.png","2.png"],
                  "dataSaver":["1.jpg"]}})",
                  {"https://up.test/data/h1/1.png", "https://up.test/data/h1/2.png"}},
        PagesCase{"ReducedWhenFullEmpty",
                  R"({"baseUrl":"https://up.test","chapter":{"hash":"h1","data":[],"dataSaver":["1.jpg"]}})",
                  {"https://up.test/data-saver/h1/1.jpg"}},
        // The hash and every name stay one segment each: no climbing out, no query, no fragment.
        PagesCase{"NamesEncoded",
                  R"({"baseUrl":"https://up.test","chapter":{"hash":"../h","data":["../../a.png","b?c#d e.png"]}})",
                  {"https://up.test/data/..%2Fh/..%2F..%2Fa.png", "https://up.test/data/..%2Fh/b%3Fc%23d%20e.png"}},
        // A stray "%" in the base is escaped there alone; the hash's and the names' escapes stay as made.
        PagesCase{"StrayPercentInBase",
                  R"({"baseUrl":"https://up.test/a%st","chapter":{"hash":"h 1","data":["x y.png"]}})",
                  {"https://up.test/a%25st/data/h%201/x%20y.png"}},
        // "." and ".." are left as they are by the encoding, and would name another folder once resolved.
        PagesCase{"DotNamesLeftOut",
                  R"({"baseUrl":"https://up.test","chapter":{"hash":"h","data":[".","..","1.png"]}})",
                  {"https://up.test/data/h/1.png"}},
        PagesCase{"DotHash", R"({"baseUrl":"https://up.test","chapter":{"hash":"..","data":["1.png"]}})", {}},
        PagesCase{"NoBaseUrl", R"({"chapter":{"hash":"h","data":["1.png"]}})", {}},
        PagesCase{"NoHash", R"({"baseUrl":"https://up.test","chapter":{"data":["1.png"]}})", {}},
        PagesCase{"ChapterNotObject", R"({"baseUrl":"https://up.test","chapter":[]})", {}},
        PagesCase{"NoNames", R"({"baseUrl":"https://up.test","chapter":{"hash":"h","data":[]}})", {}},
        PagesCase{"PlainHttp", R"({"baseUrl":"http://up.test","chapter":{"hash":"h","data":["1.png"]}})", {}},
        PagesCase{
            "WithPassword", R"({"baseUrl":"https://me:secret@up.test","chapter":{"hash":"h","data":["1.png"]}})", {}},
        PagesCase{"NoHost", R"({"baseUrl":"https://","chapter":{"hash":"h","data":["1.png"]}})", {}}),
    test::caseName);

struct ProgressCase
{
    const char *name;
    const char *stored;
    std::optional<ReadingPosition> position;
};

class StoredProgress : public testing::TestWithParam<ProgressCase>
{
};

TEST_P(StoredProgress, ReadsOnlyWellFormedRecords)
{
    EXPECT_EQ(parseReadingProgress(QString::fromUtf8(GetParam().stored)), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Manga, StoredProgress,
                         testing::Values(ProgressCase{"ChapterAndPage", "c1|5", ReadingPosition{"c1", 5}},
                                         ProgressCase{"SignedPage", "c1|+3", ReadingPosition{"c1", 3}},
                                         ProgressCase{"NegativePage", "c1|-2", ReadingPosition{"c1", -2}},
                                         ProgressCase{"EmptyPiecesDropped", "c1||7", ReadingPosition{"c1", 7}},
                                         ProgressCase{"NothingAfterBar", "c1|", std::nullopt},
                                         ProgressCase{"ThreePieces", "a|b|3", std::nullopt},
                                         ProgressCase{"PageNotNumber", "c1|five", std::nullopt},
                                         ProgressCase{"PageWithSpace", "c1| 5", std::nullopt},
                                         ProgressCase{"BeginsWithBar", "|5", std::nullopt},
                                         ProgressCase{"PagePastSixtyFourBits", "c1|99999999999999999999", std::nullopt},
                                         ProgressCase{"Empty", "", std::nullopt}),
                         test::caseName);

TEST(ReadingProgress, SavedUnderTheTitleAndReplaced)
{
    Settings settings{QString()};
    EXPECT_FALSE(readingProgress(settings, someId));
    saveReadingProgress(settings, someId, QStringLiteral("c7"), 9);
    saveReadingProgress(settings, someId, QStringLiteral("c7"), 1);
    EXPECT_EQ(settings.text(QStringLiteral("manga.read.") + someId), u"c7|1");
    EXPECT_EQ(readingProgress(settings, someId), (ReadingPosition{"c7", 1}));
    // A record of another type is no record.
    settings.setInteger(QStringLiteral("manga.read.other"), 4);
    EXPECT_FALSE(readingProgress(settings, QStringLiteral("other")));
}

} // namespace
