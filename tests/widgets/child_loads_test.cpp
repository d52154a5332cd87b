// The loads as the program runs them, each in a child process: a child that fails in any way leaves the
// widget with what a failed fetch gives (the cached list, else the empty entry), a whole load is shown as
// the child wrote it, and a stop kills the child and reaps it.

#include "test_support.h"

#include "widgets/airings/airings_timeline.h"
#include "widgets/core/load_form.h"
#include "widgets/host/child_loads.h"
#include "widgets/trending/trending_timeline.h"

#include "platform/clock.h"
#include "platform/task_scope.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <csignal>

using namespace orvane::widgets;
using orvane::test::await;
using orvane::test::waitUntil;

namespace {

QByteArray smallJpeg()
{
    QImage image(40, 56, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

class ChildLoad : public testing::Test
{
protected:
    void SetUp() override
    {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + QStringLiteral("/cache"));
    }
    static QString testFolder()
    {
        return orvane::test::testHome() + QStringLiteral("/child-loads-")
            + QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // A file below the test's folder holding `bytes`, for a child to write.
    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = folder + u'/' + name;
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    double ahead(double seconds) const { return double(clock.now().toMSecsSinceEpoch()) / 1000.0 + seconds; }
    // Two airings ahead, as a child that fetched them writes them: thumbnails, accents and all.
    WidgetEntry<AiringItem> fetchedEntry() const
    {
        WidgetEntry<AiringItem> entry;
        entry.date = clock.now();
        entry.items = {{11, QStringLiteral("Fetched"), 3, ahead(600), QStringLiteral("https://covers.example/11.jpg")},
                       {12, QStringLiteral("Second"), 4, ahead(900), std::nullopt}};
        entry.artwork.insert(11, smallJpeg());
        entry.accent.insert(11, 0xC82828);
        return entry;
    }

    const QString folder = testFolder();
    orvane::ManualClock clock{QDateTime::currentDateTimeUtc()};
    ProviderServices services{
        clock,
        WidgetCache(folder + QStringLiteral("/cache")),
        WidgetEndpoints{QStringLiteral("https://127.0.0.1:9"), QUrl(QStringLiteral("https://127.0.0.1:9/graphql"))},
        {}};
    ArtworkImages images;
};

// The child is the shell running `script`, with the load's switch and its kind and family after it.
std::unique_ptr<ChildLoads> shellChild(const QString &script, ChildLoadLimits limits = {})
{
    return std::make_unique<ChildLoads>(QStringLiteral("/bin/sh"),
                                        QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")}, limits);
}

TEST_F(ChildLoad, AFailedChildShowsTheCacheElseTheEmptyEntryAndAWholeLoadShowsAsWritten)
{
    const QString good = file(QStringLiteral("good"), writeEntryLoad(kinds::latestEpisodes, fetchedEntry()));
    const QString otherKind
        = file(QStringLiteral("other-kind"), writeEntryLoad(kinds::trending, WidgetEntry<TrendItem>{}));
    QByteArray laterForm = writeEntryLoad(kinds::latestEpisodes, fetchedEntry());
    laterForm.replace("\"version\":1", "\"version\":2");
    ASSERT_TRUE(laterForm.contains("\"version\":2"));
    const QString later = file(QStringLiteral("later"), laterForm);

    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<ChildLoads>()> child;
    };
    const std::vector<Case> failures{
        {"writes no load", [] { return shellChild(QStringLiteral("echo not a load")); }},
        {"is killed", [] { return shellChild(QStringLiteral("kill -KILL $$")); }},
        {"writes a whole load and fails", [&] { return shellChild(QStringLiteral("cat '%1'; exit 3").arg(good)); }},
        {"writes another kind's load", [&] { return shellChild(QStringLiteral("cat '%1'").arg(otherKind)); }},
        {"writes a later version", [&] { return shellChild(QStringLiteral("cat '%1'").arg(later)); }},
        {"writes past its cap", [&] { return shellChild(QStringLiteral("cat '%1'").arg(good), {.output = 64}); }},
        {"outlives its time limit",
         [] { return shellChild(QStringLiteral("exec sleep 30"), {.time = std::chrono::milliseconds(300)}); }},
        {"does not start", [&] { return std::make_unique<ChildLoads>(folder + QStringLiteral("/no-such-program")); }},
    };
    const QList<AiringItem> kept{
        {21, QStringLiteral("Kept"), 7, ahead(1200), QStringLiteral("https://covers.example/21.jpg")},
        {22, QStringLiteral("Kept too"), 8, ahead(1500), std::nullopt}};
    for (const Case &failure : failures) {
        for (const bool cached : {false, true}) {
            SCOPED_TRACE(std::string(failure.name) + (cached ? ", with a cache" : ", without a cache"));
            QFile::remove(services.cache.filePath(airingsProviderSpec().cacheName));
            if (cached)
                services.cache.save(kept, airingsProviderSpec().cacheName);
            const std::unique_ptr<ChildLoads> loads = failure.child();
            WidgetContext context{services, images, *loads};
            AiringsTimeline timeline(context, Family::Large);
            await(timeline.reload({}));
            EXPECT_EQ(timeline.loads(), 1);
            EXPECT_EQ(timeline.saved(), cached);
            ASSERT_EQ(timeline.count(), cached ? 2 : 0);
            if (cached) {
                EXPECT_EQ(timeline.first().title, QStringLiteral("Kept"));
                // The thumbnails take the network, which only a child has.
                EXPECT_TRUE(timeline.first().picture.isEmpty());
            }
            EXPECT_TRUE(waitUntil([&] { return loads->running() == 0; }));
        }
    }

    // The same child writing the same load and ending well: the entry as fetched, the cache unread.
    const std::unique_ptr<ChildLoads> loads = shellChild(QStringLiteral("cat '%1'").arg(good));
    WidgetContext context{services, images, *loads};
    AiringsTimeline timeline(context, Family::Large);
    await(timeline.reload({}));
    EXPECT_FALSE(timeline.saved());
    ASSERT_EQ(timeline.count(), 2);
    EXPECT_EQ(timeline.first().title, QStringLiteral("Fetched"));
    EXPECT_FALSE(timeline.first().picture.isEmpty());
    EXPECT_EQ(timeline.first().rgb, 0xC82828);
    EXPECT_TRUE(waitUntil([&] { return loads->running() == 0; }));
}

TEST_F(ChildLoad, AStopKillsTheChildAndReapsIt)
{
    const QString pidFile = folder + QStringLiteral("/pid");
    const std::unique_ptr<ChildLoads> loads = shellChild(QStringLiteral("echo $$ > '%1'; exec sleep 30").arg(pidFile));
    WidgetContext context{services, images, *loads};
    AiringsTimeline timeline(context, Family::Large);
    orvane::TaskScope scope;
    bool ended = false;
    scope.start([&](std::stop_token stop) -> QCoro::Task<> {
        co_await timeline.reload(stop);
        ended = true;
    });
    qint64 pid = 0;
    ASSERT_TRUE(waitUntil([&] {
        QFile file(pidFile);
        return file.open(QIODevice::ReadOnly) && (pid = file.readAll().trimmed().toLongLong()) > 0;
    }));
    EXPECT_EQ(loads->running(), 1);

    scope.cancelAll();
    EXPECT_TRUE(waitUntil([&] { return loads->running() == 0; }));
    // Gone and reaped: no process, not even a zombie, has its id.
    EXPECT_NE(::kill(pid_t(pid), 0), 0);
    orvane::test::unwind();
    EXPECT_FALSE(ended);
    EXPECT_EQ(timeline.loads(), 0);
}

} // namespace
