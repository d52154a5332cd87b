// The titles put into the desktop's search: the entries, their descriptions and the daily limit.

#include "test_support.h"

#include "app/links/spotlight_indexer.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

Anime anime(qint64 id, QString synopsis = QStringLiteral("A story."))
{
    Anime a;
    a.id = id;
    a.title = QStringLiteral("Title %1").arg(id);
    a.synopsis = std::move(synopsis);
    return a;
}

QList<Anime> titles(int count)
{
    QList<Anime> list;
    for (int i = 1; i <= count; ++i)
        list.append(anime(i));
    return list;
}

} // namespace

TEST(SpotlightDescription, CleansTheSynopsisOrSummarisesTheRelease)
{
    struct Case
    {
        QString synopsis;
        QString description;
    };
    const Case cases[] = {
        {QStringLiteral("<b>Bold</b> move<br>"), QStringLiteral("Bold move")},
        {QStringLiteral("<br>"), QStringLiteral("Anime")},
        {QString(), QStringLiteral("Anime")},
        {QStringLiteral("Tom &amp; Jerry&#039;s &quot;show&quot;"), QStringLiteral("Tom & Jerry's \"show\"")},
        // Each entity is decoded once, ampersand first.
        {QStringLiteral("&amp;quot;"), QStringLiteral("\"")},
        {QStringLiteral("&amp;amp;"), QStringLiteral("&amp;")},
        {QStringLiteral("a < b > c"), QStringLiteral("a  c")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(spotlightDescription(anime(1, c.synopsis)), c.description) << c.synopsis.toStdString();

    // 180 characters as seen: an accented letter written as two code points counts once.
    const QString accented = QStringLiteral("e\u0301");
    const QString description = spotlightDescription(anime(1, accented.repeated(200)));
    EXPECT_EQ(description, accented.repeated(180));

    Anime hungarian = anime(1, QString());
    hungarian.hasHungarian = true;
    hungarian.episodes = 12;
    hungarian.availableEpisodes = 3;
    EXPECT_EQ(spotlightDescription(hungarian), QStringLiteral("Hungarian subtitles available · 3 / 12 episodes"));
}

TEST(SpotlightItem, DescribesOneTitle)
{
    Anime a = anime(21);
    a.genres = {QStringLiteral("Action"), QStringLiteral("Drama"), QStringLiteral("Comedy"), QStringLiteral("Romance"),
                QStringLiteral("Sports")};
    a.cover = QUrl(QStringLiteral("https://img.example/21.jpg"));
    const SearchEntry entry = spotlightItem(a, QStringLiteral("https://orvane.example"));
    EXPECT_EQ(entry.identifier, QStringLiteral("anime-21"));
    EXPECT_EQ(entry.domain, SpotlightIndexer::titleDomain());
    EXPECT_TRUE(entry.domain.endsWith(QStringLiteral(".series")));
    EXPECT_EQ(entry.title, QStringLiteral("Title 21"));
    EXPECT_EQ(entry.displayName, QStringLiteral("Title 21"));
    EXPECT_EQ(entry.description, QStringLiteral("A story."));
    EXPECT_EQ(entry.keywords,
              (QStringList{QStringLiteral("anime"), QStringLiteral("OrvaneAnime"), QStringLiteral("magyar felirat"),
                           QStringLiteral("hungarian subtitles"), QStringLiteral("Action"), QStringLiteral("Drama"),
                           QStringLiteral("Comedy"), QStringLiteral("Romance")}));
    EXPECT_EQ(entry.thumbnail, QUrl(QStringLiteral("https://img.example/21.jpg")));
    EXPECT_EQ(entry.contentUrl, QUrl(QStringLiteral("https://orvane.example/anime/21")));

    EXPECT_TRUE(spotlightItem(anime(21), QStringLiteral("not an origin")).contentUrl.isEmpty());
    EXPECT_TRUE(spotlightItem(anime(21), QStringLiteral("https://orvane.example")).thumbnail.isEmpty());
}

class Indexer : public testing::Test
{
protected:
    // The tests of one program share a home when run together.
    void SetUp() override { QFile::remove(path); }

    QString path = test::testHome() + QStringLiteral("/cache/orvane/search-index.json");
    Settings settings{QString()};
    ManualClock clock;
    SpotlightIndexer indexer{settings, clock, path, QStringLiteral("https://orvane.example")};

    QStringList indexedIds() const
    {
        QStringList ids;
        const QList<SearchEntry> entries = SearchIndexFile(path).read().value();
        for (const SearchEntry &entry : entries)
            ids.append(entry.identifier);
        return ids;
    }
    double now() const { return clock.secondsSince1970(); }
};

TEST_F(Indexer, AnEmptyListDoesNothingEvenWhenForced)
{
    EXPECT_FALSE(indexer.index({}, true));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(settings.contains(SpotlightIndexer::indexedAtKey));
}

TEST_F(Indexer, IndexesTheFirst300InCatalogueOrderAndRecordsTheTime)
{
    ASSERT_TRUE(indexer.index(titles(450), false));
    const QStringList ids = indexedIds();
    ASSERT_EQ(ids.size(), 300);
    EXPECT_EQ(ids.front(), QStringLiteral("anime-1"));
    EXPECT_EQ(ids.back(), QStringLiteral("anime-300"));
    EXPECT_EQ(settings.real(SpotlightIndexer::indexedAtKey), now());
}

TEST_F(Indexer, RunsAtMostOnceADayUnlessForced)
{
    struct Case
    {
        double storedAgo; // seconds before now; absent key when negative
        bool runs;
    };
    for (const Case c : {Case{86399, false}, Case{86400, true}, Case{1, false}, Case{-1, true}}) {
        if (c.storedAgo < 0)
            settings.remove(SpotlightIndexer::indexedAtKey);
        else
            settings.setReal(SpotlightIndexer::indexedAtKey, now() - c.storedAgo);
        EXPECT_EQ(indexer.index(titles(2), false), c.runs) << c.storedAgo;
        EXPECT_TRUE(indexer.index(titles(2), true)) << "forced, " << c.storedAgo;
    }
    // A stored time of 0 counts as never.
    settings.setReal(SpotlightIndexer::indexedAtKey, 0);
    EXPECT_TRUE(indexer.index(titles(2), false));
}

TEST_F(Indexer, ReplacesItsOwnEntriesAndKeepsOtherDomains)
{
    SearchEntry other{QStringLiteral("manga-5"),
                      QStringLiteral("app.orvane.manga"),
                      QStringLiteral("Manga"),
                      QStringLiteral("Manga"),
                      QStringLiteral("A manga"),
                      {},
                      {},
                      {}};
    ASSERT_TRUE(SearchIndexFile(path).replaceDomain(other.domain, {other}));
    ASSERT_TRUE(indexer.index(titles(3), true));
    ASSERT_TRUE(indexer.index({anime(7)}, true));
    EXPECT_EQ(indexedIds(), (QStringList{QStringLiteral("manga-5"), QStringLiteral("anime-7")}));
}

TEST_F(Indexer, AFailedWriteLeavesTheTimeUnsetSoTheNextRunTriesAgain)
{
    // A folder where the file should be cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(indexer.index(titles(2), false));
    EXPECT_FALSE(settings.contains(SpotlightIndexer::indexedAtKey));

    ASSERT_TRUE(QDir(path).removeRecursively());
    clock.advance(std::chrono::minutes(1));
    EXPECT_TRUE(indexer.index(titles(2), false));
    EXPECT_EQ(settings.real(SpotlightIndexer::indexedAtKey), now());
}

TEST(SearchIndexFile, ReadsNothingFromAFileThatIsNoIndex)
{
    const QString path = test::testHome() + QStringLiteral("/index.json");
    EXPECT_EQ(SearchIndexFile(path).read(), QList<SearchEntry>{}) << "a missing file is an empty index";
    for (const QByteArray &bytes : {QByteArray("not json"), QByteArray(R"({"version":2,"entries":[]})"),
                                    QByteArray(R"({"version":1,"entries":[{"identifier":3}]})")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_EQ(SearchIndexFile(path).read(), std::nullopt) << bytes.toStdString();
    }
}
