// The provider road on the latest airings widget: fetch, save, fall back, trim, and when to ask again.

#include "widgets/airings/airings_timeline.h"
#include "widgets/core/load_runner.h"
#include "widgets/core/provider.h"

#include "widgets/kit/palette.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/transfer.h"

#include "tests/support/standin_process.h"

#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane::widgets;
using orvane::test::await;

namespace {

// Each test gets an empty cache folder of its own, a clock it moves by hand, and the services that
// loadEntry works with. The tests swap the spec's fetch for a lambda, or hand a finished entry to
// a timeline, so nothing here needs a server.
class Provider : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = orvane::test::testHome() + QStringLiteral("/provider-")
            + QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        // Anything left from an earlier run has to go first: the fallback tests depend on exactly
        // what lies in the cache, and a leftover list could pass for a saved copy.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // Names under .invalid are reserved and never resolve, so a request that slipped past a
        // replaced fetch would fail instead of reaching a real host. The last member stays empty;
        // ProviderCovers fills it in.
        services = std::make_unique<ProviderServices>(ProviderServices{
            clock,
            WidgetCache(folder),
            WidgetEndpoints{QStringLiteral("https://service.invalid"), QUrl(QStringLiteral("https://anilist.invalid"))},
            {}});
    }
    double seconds() const { return clock.secondsSince1970(); }
    // Ids count up from 1 and the times lie 600 seconds apart, starting firstAhead seconds from
    // the clock. airings(600) runs from 600 to 3600 seconds ahead; a negative firstAhead puts the
    // first item in the past. The items have no cover.
    QList<AiringItem> airings(double firstAhead, int count = 6) const
    {
        QList<AiringItem> items;
        for (int i = 0; i < count; ++i)
            items.append({i + 1, QStringLiteral("Title %1").arg(i + 1), 2, seconds() + firstAhead + i * 600, {}});
        return items;
    }
    ProviderSpec<AiringItem> failing() const
    {
        ProviderSpec<AiringItem> spec = airingsProviderSpec();
        spec.fetch = [](WidgetClient &, QDateTime, std::stop_token) -> QCoro::Task<QList<AiringItem>> {
            throw WidgetFetchError();
            // Never reached, but it is what makes the lambda a coroutine. Without it the exception
            // would leave the call itself instead of being kept in the task and thrown where the
            // task is awaited.
            co_return {};
        };
        return spec;
    }
    // Age is set through the file's modification time, counted back from the test's clock, so the
    // file must be saved first and dated afterwards. A failed ASSERT here leaves this helper, not
    // the test that called it.
    void writeCache(const QList<AiringItem> &items, qint64 ageSeconds)
    {
        services->cache.save(items, QStringLiteral("upcoming-v1"));
        QFile file(services->cache.filePath(QStringLiteral("upcoming-v1")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(clock.now().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }

    QString folder;
    // It starts at the real time because cache files carry real modification times: a file just
    // written is then about zero seconds old. It is declared before services, which go on reading
    // it, so it is also destroyed after them.
    orvane::ManualClock clock{QDateTime::currentDateTimeUtc()};
    std::unique_ptr<ProviderServices> services;
};

TEST_F(Provider, SavesTheWholeListAndKeepsWhatTheFamilyShows)
{
    const QList<AiringItem> fetched = airings(600);
    ProviderSpec<AiringItem> spec = airingsProviderSpec();
    spec.fetch = [fetched](WidgetClient &, QDateTime, std::stop_token) -> QCoro::Task<QList<AiringItem>> {
        co_return fetched;
    };
    const WidgetEntry<AiringItem> entry = await(loadEntry(spec, *services, Family::Medium, {}));
    // Six were fetched and Medium keeps two: ids 1 and 2, in the order of the fetch.
    EXPECT_EQ(entry.items, fetched.mid(0, 2));
    EXPECT_FALSE(entry.saved);
    EXPECT_TRUE(entry.artwork.isEmpty()); // no covers, no downloads
    // All six are in the file, so the list is saved before it is trimmed. A later load for a
    // larger family can fall back on more than this one showed.
    EXPECT_EQ(services->cache.load<AiringItem>(QStringLiteral("upcoming-v1"), 60, clock.now()), fetched);
}

TEST_F(Provider, FallsBackToAYoungCacheWhoseFirstEpisodeIsAhead)
{
    writeCache(airings(600), 2 * 3600);
    WidgetEntry<AiringItem> entry = await(loadEntry(failing(), *services, Family::Large, {}));
    EXPECT_TRUE(entry.saved);
    // The saved six are trimmed by the family's limit just as a fetched list is.
    EXPECT_EQ(entry.items.size(), 5);

    // Four hours old: too old.
    writeCache(airings(600), 4 * 3600);
    entry = await(loadEntry(failing(), *services, Family::Large, {}));
    // The saved mark goes with items that came from the cache. A rejected cache leaves it unset,
    // like a load that found no file.
    EXPECT_FALSE(entry.saved);
    EXPECT_TRUE(entry.items.isEmpty());

    // Young, but its first episode aired a minute ago, however many are still ahead.
    writeCache(airings(-60), 60);
    // The file is one minute old and passes the age rule, so the item times decide: they run from
    // -60 to 2940 seconds, and five of the six are still ahead.
    entry = await(loadEntry(failing(), *services, Family::Large, {}));
    EXPECT_TRUE(entry.items.isEmpty());

    // Nothing in the file at all: a cold start.
    QFile::remove(services->cache.filePath(QStringLiteral("upcoming-v1")));
    entry = await(loadEntry(failing(), *services, Family::Small, {}));
    EXPECT_TRUE(entry.items.isEmpty());
    EXPECT_FALSE(entry.saved);
}

class ProviderCovers : public Provider
{
protected:
    void SetUp() override
    {
        // The base must run first: it creates the services that the last line here changes.
        Provider::SetUp();
        standin.exportEnvironment();
        orvane::Transfer::trustConfiguredAuthority();
        services->accentOf = averageColor;
    }
    // The fetch ignores its stop token and answers at once, so whatever a test stops or delays
    // happens in the cover downloads after it.
    ProviderSpec<AiringItem> serving(QList<AiringItem> items)
    {
        ProviderSpec<AiringItem> spec = airingsProviderSpec();
        spec.fetch = [items](WidgetClient &, QDateTime, std::stop_token) -> QCoro::Task<QList<AiringItem>> {
            co_return items;
        };
        return spec;
    }
    QString cover(int id) const { return standin.mediaUrl().toString() + QStringLiteral("/covers/%1.jpg").arg(id); }

    orvane::test::StandinProcess standin;
};

TEST_F(ProviderCovers, TheStandinsScheduleWithThumbnailsAtTheFamilysSizeAndTheirAccents)
{
    services->endpoints = WidgetEndpoints{standin.serviceUrl().toString(), standin.anilistUrl()};
    const WidgetEntry<AiringItem> entry = await(loadEntry(airingsProviderSpec(), *services, Family::Large, {}));
    ASSERT_EQ(entry.items.size(), airingItemLimit(Family::Large));
    EXPECT_FALSE(entry.saved);
    for (const AiringItem &item : entry.items) {
        ASSERT_TRUE(item.cover) << item.id;
        // A missing id gives an empty byte array, which decodes to a null image and fails the next
        // line.
        const QImage thumbnail = QImage::fromData(entry.artwork.value(item.id), "JPEG");
        ASSERT_FALSE(thumbnail.isNull()) << item.id;
        EXPECT_LE(std::max(thumbnail.width(), thumbnail.height()), artworkPixelSize(Family::Large));
        EXPECT_TRUE(entry.accent.contains(item.id)) << item.id;
    }
    // The whole fetched list went to the cache, not only what the family keeps.
    const auto cached = services->cache.load<AiringItem>(QStringLiteral("upcoming-v1"), 60, clock.now());
    ASSERT_TRUE(cached);
    EXPECT_GT(cached->size(), entry.items.size());
}

TEST_F(ProviderCovers, AStopInTheMiddleOfTheDownloadsEndsTheLoadAndNothingElse)
{
    // The covers never come; the load is stopped while all of them are under way.
    standin.setFault({.host = QStringLiteral("media"), .path = QStringLiteral("/covers/1.jpg"), .hang = true});
    standin.setFault({.host = QStringLiteral("media"), .path = QStringLiteral("/covers/2.jpg"), .hang = true});
    // Two items, as many as Medium keeps, and both covers hang: the load cannot finish by itself.
    QList<AiringItem> items = airings(600, 2);
    items[0].cover = cover(1);
    items[1].cover = cover(2);
    std::stop_source stop;
    // The timer fires from the event loop while the load is being awaited; the 300 ms let the
    // downloads begin first.
    QTimer::singleShot(300, [&stop] { stop.request_stop(); });
    // A stop comes out as an exception. It does not turn into an entry without pictures or a fall
    // back to the cache, as a failed fetch would.
    EXPECT_THROW(await(loadEntry(serving(items), *services, Family::Medium, stop.get_token())), orvane::Cancelled);
    orvane::test::unwind();
}

TEST(AiringsRules, ReloadDelayFromTheKeptItems)
{
    constexpr double now = 1800000000;
    const auto at = [](double ahead) { return AiringItem{1, QStringLiteral("T"), 1, now + ahead, {}}; };
    // The delay is the time to the nearest airing still ahead plus 60 seconds, held between 1200
    // and 7200. Here 300 + 60 = 360 is raised to 1200; below, 3000 gives 3060 and 10060 is cut to
    // 7200.
    EXPECT_EQ(airingReloadDelay({at(300)}, now), 1200);
    EXPECT_EQ(airingReloadDelay({at(3000)}, now), 3060);
    EXPECT_EQ(airingReloadDelay({at(10000)}, now), 7200);
    // The past item is skipped and the order does not matter: 2000 is nearest, so 2060.
    EXPECT_EQ(airingReloadDelay({at(-5), at(3000), at(2000)}, now), 2060);
    // With nothing ahead, as with an empty list, the answer is 1260 and not the lower bound of
    // 1200.
    EXPECT_EQ(airingReloadDelay({at(-5)}, now), 1260);
    EXPECT_EQ(airingReloadDelay({}, now), 1260);
    // An absurd time from a damaged entry must still end at the upper bound; a double this large
    // does not fit an integer.
    EXPECT_EQ(airingReloadDelay({at(1e300)}, now), 7200);

    EXPECT_EQ(airingItemLimit(Family::Small), 1);
    EXPECT_EQ(airingItemLimit(Family::Medium), 2);
    EXPECT_EQ(airingItemLimit(Family::Large), 5);
    EXPECT_EQ(airingItemLimit(Family::Inline), 9);
    const auto spec = airingsProviderSpec();
    EXPECT_EQ(spec.artworkPixelSize(Family::Small), 460);
    EXPECT_EQ(spec.artworkPixelSize(Family::Medium), 360);
    EXPECT_EQ(spec.artworkPixelSize(Family::Circular), 240);
}

TEST_F(Provider, TimelineTextsByFamily)
{
    ArtworkImages images;
    InProcessLoads loads{*services, {airingsKind()}};
    WidgetContext context{*services, images, loads};
    WidgetEntry<AiringItem> entry;
    // The entry goes straight to show(), past loadEntry, so it is not trimmed and the timelines
    // must limit what they draw themselves.
    entry.items = {{0, QStringLiteral("Sample"), 1, seconds() + 90, {}},
                   {2, QStringLiteral("Second"), 4, seconds() + 4000, {}},
                   {3, QStringLiteral("Third"), 5, seconds() + 9000, {}},
                   {4, QStringLiteral("Fourth"), 6, seconds() + 9000, {}},
                   {5, QStringLiteral("Fifth"), 7, seconds() + 9000, {}}};
    entry.saved = true;

    AiringsTimeline large(context, Family::Large);
    large.show(entry);
    // 90 seconds are one and a half minutes, rounded down.
    EXPECT_EQ(large.first().caption, QStringLiteral("in 1m"));
    EXPECT_EQ(large.first().badge, QStringLiteral("IN 1M"));
    EXPECT_FALSE(large.firstHasLink());        // id 0
    EXPECT_EQ(large.rowModel().rowCount(), 3); // items 2 to 4; the fifth is not drawn
    EXPECT_EQ(large.brandTrailing(), QStringLiteral("SAVED"));
    EXPECT_EQ(large.widgetLink(), QStringLiteral("zodozurovov-irizod-adav://home"));

    AiringsTimeline medium(context, Family::Medium);
    entry.saved = false;
    medium.show(entry);
    // Four items follow the first, and Medium draws two of them.
    EXPECT_EQ(medium.rowModel().rowCount(), 2);
    EXPECT_EQ(medium.first().badge, QStringLiteral("NEXT"));
    EXPECT_TRUE(medium.rowModel().at(0).badge.isEmpty());
    EXPECT_EQ(medium.brandTrailing(), QStringLiteral("UPCOMING"));
    EXPECT_TRUE(medium.widgetLink().isEmpty());

    AiringsTimeline circular(context, Family::Circular);
    circular.show(entry);
    // The label counts all five items of the entry, not what is drawn.
    EXPECT_EQ(circular.circularLabel(), QStringLiteral("5 upcoming episodes, next Sample in 1m"));
    EXPECT_EQ(circular.inlineText(), QStringLiteral("EP 1 Sample: in 1m"));
    // This brings the clock exactly to the first item's time. Zero seconds left already reads as
    // on air, and the entry is shown again so that its texts are made anew.
    clock.advance(std::chrono::seconds(90));
    circular.show(entry);
    EXPECT_EQ(circular.inlineText(), QStringLiteral("EP 1 Sample: on air now"));
    circular.showEmpty();
    EXPECT_EQ(circular.circularLabel(), QStringLiteral("No upcoming episodes"));
    EXPECT_EQ(circular.inlineText(), QStringLiteral("OrvaneAnime: latest airings"));
    EXPECT_EQ(circular.count(), 0);
}

} // namespace
