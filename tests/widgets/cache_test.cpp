// The widgets' cache files: bounded on both sides, young enough or nothing, and never a crash.

#include "widgets/core/items.h"
#include "widgets/core/widget_cache.h"

#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace orvane::widgets;

namespace {

class Cache : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = orvane::test::testHome() + QStringLiteral("/widget-cache-")
            + QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    void setAge(const QString &name, qint64 seconds)
    {
        QFile file(cache.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(-seconds), QFileDevice::FileModificationTime));
    }
    QByteArray contents(const QString &name)
    {
        QFile file(cache.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString folder;
    WidgetCache cache{QString()};
    const QDateTime now = QDateTime(QDate(2026, 12, 28), QTime(12, 0), Qt::UTC);
    const QList<AiringItem> items{{21, QStringLiteral("Roton"), 6, 1800000000, std::nullopt},
                                  {22, QStringLiteral("Neon"), 8, 1800003600, QStringLiteral("https://c.test/22.jpg")}};
};

TEST_F(Cache, SavesAndLoadsWithinItsAge)
{
    cache = WidgetCache(folder);
    EXPECT_EQ(cache.filePath(QStringLiteral("upcoming-v1")),
              folder + QStringLiteral("/orvane-widget-upcoming-v1.json"));
    cache.save(items, QStringLiteral("upcoming-v1"));
    setAge(QStringLiteral("upcoming-v1"), 10800);
    EXPECT_EQ(cache.load<AiringItem>(QStringLiteral("upcoming-v1"), 10800, now), items);
    setAge(QStringLiteral("upcoming-v1"), 10801);
    EXPECT_EQ(cache.load<AiringItem>(QStringLiteral("upcoming-v1"), 10800, now), std::nullopt);
    // A file from the future is always young enough.
    setAge(QStringLiteral("upcoming-v1"), -3600);
    EXPECT_EQ(cache.load<AiringItem>(QStringLiteral("upcoming-v1"), 10800, now), items);
    // An empty list is an empty array, read back as such.
    cache.save(QList<AiringItem>(), QStringLiteral("empty"));
    EXPECT_EQ(contents(QStringLiteral("empty")), QByteArray("[]"));
    EXPECT_EQ(cache.load<AiringItem>(QStringLiteral("empty"), 60, now), QList<AiringItem>());
}

TEST_F(Cache, RefusesWhatIsTooLargeBothWays)
{
    cache = WidgetCache(folder);
    cache.save(items, QStringLiteral("bound"));
    const QByteArray older = contents(QStringLiteral("bound"));
    // A JSON array padded with spaces to exactly the bound is written; one byte more leaves the older file.
    QByteArray fits = "[]";
    fits.insert(1, QByteArray(WidgetCache::maxBytes - 2, ' '));
    ASSERT_EQ(fits.size(), WidgetCache::maxBytes);
    cache.saveBytes(fits + ' ', QStringLiteral("bound"));
    EXPECT_EQ(contents(QStringLiteral("bound")), older);
    cache.saveBytes(fits, QStringLiteral("bound"));
    EXPECT_EQ(contents(QStringLiteral("bound")).size(), WidgetCache::maxBytes);
    EXPECT_EQ(cache.load<AiringItem>(QStringLiteral("bound"), 60, now), QList<AiringItem>());

    // A foreign file past the bound is never decoded.
    QFile big(cache.filePath(QStringLiteral("big")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(fits + ' ');
    big.close();
    EXPECT_EQ(cache.load<AiringItem>(QStringLiteral("big"), 60, now), std::nullopt);
}

TEST_F(Cache, ColdStartOnAnythingUnreadable)
{
    cache = WidgetCache(folder);
    EXPECT_EQ(cache.load<AiringItem>(QStringLiteral("missing"), 60, now), std::nullopt);
    for (const QByteArray &body : {QByteArray("{\"id\":1}"), QByteArray("[{\"id\":1}]"), QByteArray("[1]"),
                                   QByteArray("not json"), QByteArray()}) {
        QFile file(cache.filePath(QStringLiteral("bad")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
        file.close();
        EXPECT_EQ(cache.load<AiringItem>(QStringLiteral("bad"), 60, now), std::nullopt) << body.constData();
    }
    // A file holding an item without "cover" reads as an item without one.
    QFile file(cache.filePath(QStringLiteral("nocover")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"([{"id":5,"title":"T","episode":2,"airedAt":820000000.25}])");
    file.close();
    const auto loaded = cache.load<AiringItem>(QStringLiteral("nocover"), 60, now);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->first().cover, std::nullopt);
    EXPECT_DOUBLE_EQ(loaded->first().airedAt, 820000000.25 + 978307200);

    // Without a caches folder nothing is written and nothing read.
    const WidgetCache none{QString()};
    none.save(items, QStringLiteral("upcoming-v1"));
    EXPECT_EQ(none.load<AiringItem>(QStringLiteral("upcoming-v1"), 60, now), std::nullopt);
    // A folder that cannot be written leaves the save silent.
    const WidgetCache unwritable(folder + QStringLiteral("/no/such/folder"));
    unwritable.save(items, QStringLiteral("x"));
    EXPECT_FALSE(QFile::exists(unwritable.filePath(QStringLiteral("x"))));
}

} // namespace
