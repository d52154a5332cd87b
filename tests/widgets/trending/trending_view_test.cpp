// The trending widget against the stand-in service: its timeline fetches the ranking without cookies,
// keeps it, falls back to it and lets it age out; its view draws every family from the entry and a tap
// opens the title it lands on. No view may log a QML warning.

#include "standin_process.h"
#include "test_support.h"

#include "tests/widgets/widget_view_test.h"
#include "widgets/core/load_runner.h"
#include "widgets/trending/trending_feed.h"
#include "widgets/trending/trending_timeline.h"

#include "platform/clock.h"
#include "platform/transfer.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Orvane_Widgets_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_TrendingPlugin)

namespace orvane::widgets {
namespace {

using test::await;

class TrendingWidget : public test::WidgetViewTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it installs the message handler, so a warning logged during the
        // rest of the setup counts against the test too.
        WidgetViewTest::SetUp();
        standin.exportEnvironment();
        Transfer::trustConfiguredAuthority();
        const QString caches = test::testHome() + QStringLiteral("/widget-caches");
        // A ranking kept by an earlier test would otherwise serve as the fallback here.
        QDir(caches).removeRecursively();
        QDir().mkpath(caches);
        services = std::make_unique<ProviderServices>(
            ProviderServices{clock, WidgetCache(caches), WidgetEndpoints::configured(), {}});
        images = new ArtworkImages; // the engine owns it
        loads = std::make_unique<InProcessLoads>(*services, QList<WidgetKind>{trendingKind()});
        context = std::make_unique<WidgetContext>(WidgetContext{*services, *images, *loads});
        // Ownership passes to the engine with this call; `images` stays as a plain pointer for the
        // counts the tests check.
        engine.addImageProvider(QLatin1String(ArtworkImages::providerId), images);
    }

    // Each reload must ask to be run again 2700 s (45 minutes) later, whether it fetched, fell
    // back to the kept ranking or came out empty. The comparison can be exact because the clock
    // stands still during the load.
    std::unique_ptr<TrendingTimeline> reloaded(Family family)
    {
        auto timeline = std::make_unique<TrendingTimeline>(*context, family);
        const QDateTime next = await(timeline->reload({}));
        EXPECT_EQ(clock.now().secsTo(next), 2700);
        return timeline;
    }

    // Draws the timeline's widget in a window of its family's size; the PNG lands in ORVANE_WIDGET_SHOTS
    // when that names a folder.
    QQuickItem *show(TrendingTimeline &timeline)
    {
        QQmlComponent component(&engine, trendingKind().view);
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        // Both properties are set before creation completes. Set afterwards, the bindings would
        // first run without a timeline, and a warning from them fails the test in TearDown().
        auto *item = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("timeline"), QVariant::fromValue(&timeline)},
                                                   {QStringLiteral("family"), familyName(timeline.family())}}));
        if (!item) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        showInWindow(item, familySize(timeline.family()));
        // Thumbnails come from the image provider on the loader's thread; wait for a frame with them in.
        test::waitUntil([] { return false; }, std::chrono::milliseconds(300));
        if (const QString shots = qEnvironmentVariable("ORVANE_WIDGET_SHOTS"); !shots.isEmpty())
            window->grabWindow().save(
                QStringLiteral("%1/trending-%2-%3.png")
                    .arg(shots, familyName(timeline.family()), timeline.items().isEmpty() ? u"empty" : u"full"));
        // The item belongs to the window, so the pointer is good only until the window is reset or
        // the next show() replaces it.
        return item;
    }

    test::StandinProcess standin;
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    std::unique_ptr<ProviderServices> services;
    ArtworkImages *images = nullptr;
    std::unique_ptr<InProcessLoads> loads;
    std::unique_ptr<WidgetContext> context;
};

TEST_F(TrendingWidget, FetchesTheRankingWithoutCookiesAndTheCoversItsFamilyShows)
{
    for (const Family family : allFamilies) {
        SCOPED_TRACE(familyName(family).toStdString());
        const auto timeline = reloaded(family);
        ASSERT_EQ(timeline->items().size(), 18); // of the stand-in's 25
        EXPECT_FALSE(timeline->saved());
        // The timeline of the previous pass is already destroyed, so the count must hold this
        // family's covers alone; covers left behind by an earlier family would show up here.
        EXPECT_EQ(images->published(), trendingArtworkCount(family));
        for (const TrendItem &item : timeline->items()) {
            EXPECT_GE(item.animeID, 1);
            EXPECT_FALSE(item.title.isEmpty());
            // Stops the test here when there is no cover, since the next line dereferences it.
            ASSERT_TRUE(item.cover);
            EXPECT_TRUE(item.cover->startsWith(u"https://"));
        }
    }
    const QList<QJsonObject> feeds = standin.requests(QStringLiteral("service"), trending::feedPath);
    // One request for each family: a ranking kept by an earlier pass must not stand in for a
    // fetch.
    ASSERT_EQ(feeds.size(), 7);
    for (const QJsonObject &request : feeds) {
        EXPECT_FALSE(request[u"hasCookie"].toBool());
        EXPECT_EQ(request[u"headers"][u"user-agent"].toString(), QStringLiteral("OrvaneAnimeWidget/5.0"));
    }
}

TEST_F(TrendingWidget, CoversComeOneAfterAnotherInRankOrder)
{
    const QList<TrendItem> ranked = reloaded(Family::Medium)->items();
    // The first three entries are indexed below.
    ASSERT_GE(ranked.size(), 3);
    const auto pathOf = [](const TrendItem &item) { return QUrl(*item.cover).path(); };
    // The first cover answers late: had the others been asked beside it, they would be answered (and
    // logged) before it.
    standin.setFault({.host = QStringLiteral("media"), .path = pathOf(ranked[0]), .delayMs = 600});
    // The first reload has already asked for the same covers; only requests logged after this
    // point belong to the second one.
    const qsizetype before = standin.requests().size();
    reloaded(Family::Medium);
    QStringList covers;
    for (const QJsonObject &request : standin.requests().mid(before)) {
        if (request[u"host"].toString() == u"media")
            covers << request[u"path"].toString();
    }
    // Comparing the whole list also catches a repeated cover or a fourth one, not just a wrong
    // order.
    EXPECT_EQ(covers, QStringList({pathOf(ranked[0]), pathOf(ranked[1]), pathOf(ranked[2])}));
}

TEST_F(TrendingWidget, AFailedFetchShowsTheKeptRankingUntilItIsTwelveHoursOld)
{
    const QList<TrendItem> fetched = reloaded(Family::Medium)->items();
    // Only the ranking's path fails; other requests are still answered as before.
    standin.setFault({.path = trending::feedPath, .status = 500});
    const auto fallback = reloaded(Family::Medium);
    EXPECT_EQ(fallback->items(), fetched);
    EXPECT_TRUE(fallback->saved());

    // Twelve hours are 43200 s, so this is one second past the limit.
    clock.advance(std::chrono::seconds(43201));
    const auto cold = reloaded(Family::Small);
    EXPECT_TRUE(cold->items().isEmpty());
    show(*cold);
    EXPECT_TRUE(findShown(window->contentItem(), QStringLiteral("trending.small")));
    EXPECT_EQ(cold->faces().widgetLink, widgetHomeUrl().toString());
    // `cold` dies at the end of this body, before TearDown() would reset the window, and the view
    // must not outlive it.
    window.reset();
}

TEST_F(TrendingWidget, EachFamilyDrawsItsRanksAndATapOpensTheTitleUnderIt)
{
    struct Case
    {
        // An empty `shown` still tests something: the view has to be created, and drawn without a
        // warning.
        Family family;
        QStringList shown;
    };
    const QList<Case> cases{
        {Family::Small, {}},
        {Family::Medium, {"trending.column.1", "trending.column.2", "trending.column.3"}},
        {Family::Large, {"trending.hero", "trending.row.2", "trending.row.4"}},
        {Family::ExtraLarge, {"trending.hero", "trending.row.2", "trending.row.6"}},
        {Family::Circular, {}},
        {Family::Rectangular, {"trending.block"}},
        {Family::Inline, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(familyName(c.family).toStdString());
        const auto timeline = reloaded(c.family);
        QQuickItem *view = show(*timeline);
        ASSERT_TRUE(view);
        for (const QString &name : c.shown)
            EXPECT_TRUE(findShown(view, name)) << name.toStdString();
        // Large stops at row 4. For the other families the second operand makes the condition
        // false, so row 5 is free to show there.
        EXPECT_FALSE(findShown(view, QStringLiteral("trending.row.5")) && c.family == Family::Large);
        window.reset(); // before its timeline goes
    }

    const auto medium = reloaded(Family::Medium);
    QQuickItem *view = show(*medium);
    opened.clear();
    tap(findShown(view, QStringLiteral("trending.column.2")));
    // Asserted rather than expected, because first() needs an entry.
    ASSERT_EQ(opened.size(), 1);
    // Column 2 holds the second rank, which is index 1 in the list.
    EXPECT_EQ(opened.first(), animeLink(medium->items()[1].animeID)->toString());
    // Off the columns, the whole widget opens the first title.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(200, 12));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last(), animeLink(medium->items()[0].animeID)->toString());
    window.reset();
}

} // namespace
} // namespace orvane::widgets
