// The feed view drawn in every family from a shown entry, as the widget program makes it: no family logs a
// QML warning; what a family shows and what a tap opens follow the timeline.

#include "test_support.h"

#include "tests/widgets/widget_view_test.h"
#include "widgets/core/load_runner.h"
#include "widgets/radar/radar_timeline.h"
#include "widgets/releases/releases_timeline.h"

#include "platform/clock.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// The views' QML modules come as static plugins, which have to be referred to by name; without
// these two lines the engine would not find the modules' types.
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_ReleasesPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_RadarPlugin)

using namespace orvane::widgets;

namespace {

// These tests draw in real windows, on a display of their own.
[[maybe_unused]] const bool g_usesDisplay = qputenv("ORVANE_TEST_DISPLAY", "1");

// Encodes a one-colour picture in memory, so a cover with real, decodable bytes needs no image
// file beside the test.
QByteArray solidJpeg(QColor colour)
{
    QImage image(60, 84, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

class FeedView : public orvane::test::WidgetViewTest
{
protected:
    // The view in the window reads the timeline, so the window goes first; the other order would
    // leave live bindings on a deleted object. Both are gone before the base class tears down.
    void TearDown() override
    {
        window.reset();
        timeline.reset();
        WidgetViewTest::TearDown();
    }

    // Draws `made` (a shown timeline) in its family's window, as the host does.
    QQuickItem *draw(FeedTimeline *made, const WidgetKind &kind)
    {
        // draw() takes ownership of `made`, even when the view then fails to load. The old window
        // goes before the old timeline is deleted, and after a second draw() a test must not use
        // its pointer to the earlier timeline.
        window.reset();
        timeline.reset(made);
        QQmlComponent component(&engine, kind.view);
        // Initial properties are set before the view's bindings first run, so no binding meets a
        // missing timeline, which could itself log a warning.
        auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{QStringLiteral("timeline"), QVariant::fromValue(made)}, {QStringLiteral("family"), made->familyText()}}));
        if (!item) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        showInWindow(item, familySize(made->family()));
        // The condition is never true, so this is a fixed wait of 150 ms that gives the view time
        // to load and draw, not a check that can succeed early.
        orvane::test::waitUntil([] { return false; }, std::chrono::milliseconds(150));
        return item;
    }
    QQuickItem *named(const QString &name) const { return findShown(window->contentItem(), name); }

    // Time stands still at noon UTC, so items dated a few minutes back fall on the same day.
    // Members are built in the order written: `services` needs the clock, `loads` needs
    // `services`, and `context` needs all three before it. `timeline` comes last and so would be
    // destroyed first.
    orvane::ManualClock clock{QDateTime(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC)};
    ProviderServices services{clock, WidgetCache(QString()), WidgetEndpoints{}, {}};
    // The engine owns the thumbnails' provider, as in the program.
    ArtworkImages &images = *[this] {
        // The engine takes ownership, and `images` refers to the provider for as long as the
        // engine lives. The engine is inherited, so it already exists when this initialiser runs.
        auto *provider = new ArtworkImages;
        engine.addImageProvider(QLatin1StringView(ArtworkImages::providerId), provider);
        return provider;
    }();
    InProcessLoads loads{services, {}};
    WidgetContext context{services, images, loads};
    std::unique_ptr<FeedTimeline> timeline;
};

ReleasesLoad fourReleases(double now)
{
    // Four different situations, newest first: 21 has a cover that decodes, the second has id 0
    // and so no link, 33 has cover bytes that are not an image, and 44 has no cover at all.
    ReleasesLoad load;
    load.entry.items = {{21, 5, QStringLiteral("Frieren"), now - 600, {}},
                        {0, 2, QStringLiteral("Edited cache"), now - 700, {}},
                        {33, 1, QStringLiteral("Dandadan — ÚJ SOROZAT"), now - 800, {}},
                        {44, 9, QStringLiteral("Kaiju"), now - 900, {}}};
    load.entry.artwork = {{{21, 5}, solidJpeg(QColor(240, 40, 40))}, {{33, 1}, QByteArray("no picture")}};
    load.entry.saved = true;
    load.todayCount = 4;
    return load;
}

TEST_F(FeedView, EveryFamilyOfBothWidgetsDrawsWithoutAWarning)
{
    const double now = clock.secondsSince1970();
    for (Family family : allFamilies) {
        auto *release = new ReleasesTimeline(context, family);
        release->show(fourReleases(now));
        ASSERT_TRUE(draw(release, releasesKind())) << familyName(family).toStdString();
        // Emptying a timeline that is already on screen makes the live bindings change from filled
        // to empty, which drawing an empty one from the start would not exercise.
        release->showEmpty();
        orvane::test::waitUntil([] { return false; }, std::chrono::milliseconds(50));

        RadarLoad load;
        // Both entries are for episode 5 of anime 21 and differ in their first number, language
        // and time, so the view has to cope with two rows for one episode.
        load.entry.items = {{210, 21, 5, QStringLiteral("hu"), QStringLiteral("Frieren"), now - 60, {}},
                            {211, 21, 5, QStringLiteral("en"), QStringLiteral("Frieren"), now - 90, {}}};
        load.todayCount = 2;
        auto *radar = new RadarTimeline(context, family);
        radar->show(load);
        ASSERT_TRUE(draw(radar, radarKind())) << familyName(family).toStdString();
        radar->showEmpty();
        orvane::test::waitUntil([] { return false; }, std::chrono::milliseconds(50));
    }
    // Every picture published for a view is let go once its timeline is gone.
    window.reset();
    timeline.reset();
    // The count covers the whole loop, so a picture kept by an earlier family's timeline would
    // show here as well as one kept by the last.
    EXPECT_EQ(images.published(), 0);
}

TEST_F(FeedView, TheLargeReleasesWidgetLeavesOutAnItemWithoutALinkAndOpensWhatIsTapped)
{
    // Of the four items, the first becomes the hero card, the second is dropped for its id of 0,
    // and the remaining two become rows named by anime id and episode, such as 33:1.
    auto *made = new ReleasesTimeline(context, Family::Large);
    made->show(fourReleases(clock.secondsSince1970()));
    ASSERT_TRUE(draw(made, releasesKind()));
    // Rows for the third and fourth items; the second has no link and no row.
    EXPECT_EQ(made->rowCards().size(), 2);
    EXPECT_TRUE(named(QStringLiteral("feedWidget.row.33:1")));
    EXPECT_TRUE(named(QStringLiteral("feedWidget.row.44:9")));
    // The cover that is no picture leaves its row without one.
    EXPECT_TRUE(made->rowCards().first().picture.isEmpty());
    EXPECT_FALSE(made->first().picture.isEmpty());
    ASSERT_TRUE(named(QStringLiteral("feedWidget.footerStatus")));
    EXPECT_TRUE(named(QStringLiteral("feedWidget.footerStatus"))->isVisible());

    ASSERT_TRUE(named(QStringLiteral("feedWidget.hero")));
    // `opened` collects links in the order of the taps, so the row's 44 is expected before the
    // hero's 21.
    tap(named(QStringLiteral("feedWidget.row.44:9")));
    tap(named(QStringLiteral("feedWidget.hero")));
    EXPECT_EQ(opened,
              (QStringList{QStringLiteral("zodozurovov-irizod-adav://anime/44"),
                           QStringLiteral("zodozurovov-irizod-adav://anime/21")}));
    // Beside the card and rows, the widget opens the app.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(40, 365));
    EXPECT_EQ(opened.last(), QStringLiteral("zodozurovov-irizod-adav://home"));
    ASSERT_TRUE(named(QStringLiteral("feedWidget.link")));
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(named(QStringLiteral("feedWidget.link")));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("Open OrvaneAnime"));
}

TEST_F(FeedView, TheEmptySmallRadarOpensHomeAndTheCircularOneReadsItsCount)
{
    auto *small = new RadarTimeline(context, Family::Small);
    small->showEmpty();
    ASSERT_TRUE(draw(small, radarKind()));
    ASSERT_TRUE(named(QStringLiteral("feedWidget.empty")));
    tap(named(QStringLiteral("feedWidget.empty")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("zodozurovov-irizod-adav://home")});

    // From here `small` must not be used: the next draw() replaces its timeline with this one.
    auto *circular = new RadarTimeline(context, Family::Circular);
    circular->showEmpty();
    ASSERT_TRUE(draw(circular, radarKind()));
    auto *count = qobject_cast<QQuickItem *>(named(QStringLiteral("feedWidget.circularCount")));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->property("text").toString(), QStringLiteral("0"));
    EXPECT_EQ(circular->circularLabel(), QStringLiteral("No subtitle today"));
}

} // namespace
