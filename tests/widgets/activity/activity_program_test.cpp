// The widget program itself with the app beside it on the session bus: a placed trending widget reads the
// live home feed without cookies into the program's own cache, and the downloads activity's window is on
// the screen while the app runs a batch and goes when the app ends it.

#include "standin_process.h"
#include "test_support.h"

#include "app/downloads/download_live_status.h"
#include "platform/app_info.h"
#include "platform/clock.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using test::waitUntil;
using namespace std::chrono_literals;

// Whether a window whose name holds `name` is mapped on the test's X server.
bool windowShown(const QString &name)
{
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!tree.waitForFinished(5000))
        return false;
    static const QRegularExpression line(QStringLiteral(R"re(^\s*(0x[0-9a-f]+) "([^"]*)")re"));
    for (const QString &entry : QString::fromUtf8(tree.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch match = line.match(entry);
        if (!match.hasMatch() || !match.captured(2).contains(name))
            continue;
        QProcess info;
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), match.captured(1)});
        if (info.waitForFinished(5000) && info.readAllStandardOutput().contains("Map State: IsViewable"))
            return true;
    }
    return false;
}

DownloadItem episode(const QString &id, DownloadItem::State state)
{
    DownloadItem item;
    item.id = id;
    item.title = QStringLiteral("Moonlit Orchard");
    item.episode = id.toInt();
    item.state = state;
    item.progress = 0.4;
    item.batchID = QStringLiteral("batch");
    return item;
}

class ProgramBesideTheApp : public testing::Test
{
protected:
    void SetUp() override
    {
        // This test is the app: it takes the identifier the program will look for.
        qputenv("ORVANE_ID_PREFIX",
                "app.orvane.widgets" + QUuid::createUuid().toString(QUuid::Id128).left(12).toLatin1());
        ASSERT_TRUE(bus.registerService(appIdentifier()));
        ASSERT_TRUE(app.exportOn(bus, DownloadActivityAttributes::busPath(appIdentifier())));

        home = test::testHome() + QStringLiteral("/program-beside-the-app");
        QDir(home).removeRecursively();
        QDir().mkpath(home + QStringLiteral("/config/orvane-widgets"));
        const QJsonObject settings{
            {QStringLiteral("version"), 1},
            {QStringLiteral("values"),
             QJsonObject{
                 {QStringLiteral("widgets.placements"),
                  QJsonObject{{QStringLiteral("list"),
                               QJsonArray{QJsonObject{{QStringLiteral("kind"), QStringLiteral("OrvaneTrending")},
                                                      {QStringLiteral("family"), QStringLiteral("medium")},
                                                      {QStringLiteral("x"), 10},
                                                      {QStringLiteral("y"), 20}}}}}}}}};
        QFile file(home + QStringLiteral("/config/orvane-widgets/settings.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(settings).toJson());
        file.close();

        program.setProcessEnvironment(standin.programEnvironment(home));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ORVANE_WIDGETS_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted());
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            program.waitForFinished(10000);
        }
        bus.unregisterObject(DownloadActivityAttributes::busPath(appIdentifier()));
        bus.unregisterService(appIdentifier());
    }

    test::StandinProcess standin;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The app's clock is the wall clock, as the program's is: the dates it sends are the program's dates.
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    DownloadLiveStatus app{clock};
    QString home;
    QProcess program;
};

TEST_F(ProgramBesideTheApp, ShowsTheTrendingRankingAndTheActivityWhileABatchRuns)
{
    const QString cache = home + QStringLiteral("/cache/orvane-widgets/orvane-widget-trending-v1.json");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(cache); }, 30s));
    const QList<QJsonObject> feeds = standin.requests(QStringLiteral("service"), QStringLiteral("/api/home-live"));
    ASSERT_FALSE(feeds.isEmpty());
    for (const QJsonObject &request : feeds) {
        EXPECT_FALSE(request[u"hasCookie"].toBool());
        EXPECT_EQ(request[u"headers"][u"user-agent"].toString(), QStringLiteral("OrvaneAnimeWidget/5.0"));
    }
    QFile file(cache);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).array().size(), 18);

    const QString activity = QStringLiteral("Downloads");
    EXPECT_FALSE(windowShown(activity));
    QList<DownloadItem> items{episode("1", DownloadItem::State::Downloading)};
    app.sync(items, items[0]);
    EXPECT_TRUE(waitUntil([&] { return windowShown(activity); }, 20s)) << "no activity window";

    // The batch ended a minute ago: the program takes it down at once.
    clock.setNow(QDateTime::currentDateTimeUtc().addSecs(-61));
    items[0].state = DownloadItem::State::Downloaded;
    app.sync(items, std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return !windowShown(activity); }, 20s)) << "the activity window stayed";
}

} // namespace
} // namespace orvane
