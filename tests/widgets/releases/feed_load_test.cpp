// The two feed widgets loaded through the provider road from the stand-in: what arrives, how today's count
// follows the whole list, the accent a cover of a known colour gives, and what a failed fetch shows.

#include "standin_process.h"
#include "test_support.h"

#include "widgets/core/load_runner.h"
#include "widgets/kit/palette.h"
#include "widgets/radar/radar_timeline.h"
#include "widgets/releases/releases_timeline.h"

#include "platform/clock.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

using namespace orvane::widgets;
using orvane::test::await;

namespace {

// One colour all over, so the average of the picture is that colour. JPEG is lossy even at quality
// 95, so whoever compares the result must allow a small difference.
QByteArray solidJpeg(QColor colour)
{
    QImage image(230, 325, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

class FeedLoad : public testing::Test
{
protected:
    void SetUp() override
    {
        standin.exportEnvironment();
        folder = orvane::test::testHome() + QStringLiteral("/caches");
        QDir().mkpath(folder);
        services = std::make_unique<ProviderServices>(ProviderServices{
            clock, WidgetCache(folder),
            WidgetEndpoints{standin.serviceUrl().toString(QUrl::StripTrailingSlash), standin.anilistUrl()},
            [](const QByteArray &bytes) { return averageColor(bytes); }});
        // The order matters: the loads are built on the services, and the context on both. The
        // kinds listed here are the two whose timelines these tests reload.
        loads = std::make_unique<InProcessLoads>(*services, QList<WidgetKind>{releasesKind(), radarKind()});
        context = std::make_unique<WidgetContext>(WidgetContext{*services, images, *loads});
    }

    // The whole list the last successful load saved.
    QJsonArray cached(const QString &name) const
    {
        // The file is read as plain JSON, past the cache's own load, so neither its age nor a
        // family's limit plays a part. A file that cannot be opened is reported and gives an empty
        // array.
        QFile file(services->cache.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).array();
    }

    orvane::test::StandinProcess standin;
    orvane::ManualClock clock{QDateTime::currentDateTimeUtc()};
    QString folder;
    ArtworkImages images;
    std::unique_ptr<ProviderServices> services;
    std::unique_ptr<InProcessLoads> loads;
    std::unique_ptr<WidgetContext> context;
};

// Seconds since 1970 of a cached item's date, which the file keeps from 2001.
double cachedSeconds(const QJsonValue &value)
{
    // A missing or non-numeric date reads as 0 and lands in 2001, which the thirty-day check below
    // would catch.
    return value.toDouble() + referenceDateOffset;
}

TEST_F(FeedLoad, ReleasesArriveWithTodaysCountOverTheWholeListAndTheAccentOfTheirCover)
{
    ReleasesLoad load = await(loadReleases(*services, Family::Medium, {}));
    ASSERT_EQ(load.entry.items.size(), 2);
    EXPECT_FALSE(load.entry.saved);
    const QJsonArray whole = cached(QStringLiteral("releases-v2"));
    // More than Medium keeps, or the count below could not tell the whole list from the trimmed
    // one.
    ASSERT_GT(whole.size(), 2);
    QList<double> times;
    for (const QJsonValue &item : whole)
        times.append(cachedSeconds(item[QStringLiteral("airedAt")]));
    // Counted over the two kept items, the number could never pass two.
    EXPECT_EQ(load.todayCount, countSinceMidnight(times, clock.now()));
    // The feed's times are milliseconds: every release lies in the last days, none in 1970.
    for (double at : times)
        EXPECT_GT(at, clock.secondsSince1970() - 30 * 86400);

    // The first title's cover is a known red: its accent is that red.
    const qint64 first = load.entry.items.first().animeID;
    standin.setFault({.host = QStringLiteral("media"),
                      .path = QStringLiteral("/covers/%1.jpg").arg(first),
                      .status = 200,
                      .body = solidJpeg(QColor(240, 40, 40)),
                      .contentType = QStringLiteral("image/jpeg")});
    ReleasesTimeline timeline(*context, Family::Medium);
    await(timeline.reload({}));
    ASSERT_FALSE(timeline.empty());
    const int accent = timeline.first().rgb;
    // The colour is packed as 0xRRGGBB, so 240, 40, 40 is 0xF02828 and shifting by 16 brings out
    // the 240. The tolerance of 3 is for the JPEG loss.
    EXPECT_NEAR((accent >> 16) & 0xff, 240, 3);
    EXPECT_NEAR((accent >> 8) & 0xff, 40, 3);
    EXPECT_NEAR(accent & 0xff, 40, 3);
    EXPECT_TRUE(timeline.first().picture.startsWith(QStringLiteral("image://")));
    // Medium keeps two releases: one is the first card, which leaves one row.
    EXPECT_EQ(timeline.rowCards().size(), 1);
    EXPECT_EQ(timeline.statusLine(), QStringLiteral("2 fresh"));
}

TEST_F(FeedLoad, AFailedFetchShowsTheSavedCopyAndWithoutOneTheEmptyState)
{
    ReleasesTimeline timeline(*context, Family::Large);
    // This load must succeed, since it writes the copy that the next one falls back on.
    await(timeline.reload({}));
    ASSERT_FALSE(timeline.empty());
    EXPECT_EQ(timeline.footerStatus(), QStringLiteral("Updated"));
    const QString firstTitle = timeline.first().title;

    standin.setFault({.path = QStringLiteral("/api/app/epfeed"), .status = 503});
    // The fetch fails but the file is moments old, so the same list returns, now marked as saved.
    await(timeline.reload({}));
    EXPECT_TRUE(timeline.saved());
    EXPECT_EQ(timeline.footerStatus(), QStringLiteral("Saved copy ·"));
    EXPECT_EQ(timeline.first().title, firstTitle);

    // The cache is a day old at most.
    clock.advance(std::chrono::hours(25));
    await(timeline.reload({}));
    EXPECT_TRUE(timeline.empty());
    EXPECT_FALSE(timeline.saved());
    EXPECT_EQ(timeline.emptyDetail(), QStringLiteral("Waiting for the next release."));
    // The count is empty along with the list; nothing of the earlier load's number stays behind.
    EXPECT_EQ(timeline.brandTrailing(), QStringLiteral("HU · 0 TODAY"));
}

TEST_F(FeedLoad, SubtitlesOfBothLanguagesArriveEachWithItsBadge)
{
    RadarTimeline timeline(*context, Family::Large);
    await(timeline.reload({}));
    ASSERT_FALSE(timeline.empty());
    const QJsonArray whole = cached(QStringLiteral("subtitles-v3"));
    // The languages are gathered from the whole saved list, because the few items the family keeps
    // might all be in one language.
    QSet<QString> languages;
    for (const QJsonValue &item : whole)
        languages.insert(item[QStringLiteral("lang")].toString());
    EXPECT_EQ(languages, (QSet<QString>{QStringLiteral("hu"), QStringLiteral("en")}));
    QStringList badges{timeline.first().badge};
    for (const OvCard &row : timeline.rowCards())
        badges.append(row.badge);
    for (const QString &badge : badges)
        EXPECT_TRUE(badge == u"HU" || badge == u"EN") << badge.toStdString();
    // Large keeps up to five subtitles, yet beside the first card it draws three rows at most.
    EXPECT_LE(timeline.rowCards().size(), 3);
    EXPECT_TRUE(timeline.first().caption.startsWith(QStringLiteral("Hungarian · "))
                || timeline.first().caption.startsWith(QStringLiteral("English · ")));

    // A feed that answers with nothing is a failure: the saved copy is shown.
    standin.setFault(
        {.path = QStringLiteral("/api/app/subfeed"), .status = 200, .body = QByteArray(R"({"ok":true,"items":[]})")});
    // The answer is valid and says ok, but its empty list must not replace the saved one, or a
    // feed that is briefly blank would wipe the widget.
    await(timeline.reload({}));
    EXPECT_TRUE(timeline.saved());
    EXPECT_FALSE(timeline.empty());
}

} // namespace
