// The downloads activity's window as the widget program shows it: it appears with the app's batch, draws
// its four forms, opens the downloads screen from each, and is gone a minute after the batch ends. No view
// may log a QML warning.

#include "test_support.h"

#include "tests/widgets/widget_view_test.h"
#include "widgets/activity/activity_follower.h"

#include "app/downloads/download_live_status.h"
#include "platform/clock.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Loads the real ActivityWindow.qml on an ActivityFollower and drives it from the app's side of
// the session bus. A sync on the DownloadLiveStatus reaches the follower over its own connection,
// the window follows the follower, and the test reads texts and clicks items found by name. One
// long test takes the window through running, stale and ended, so each stage depends on the one
// before. The plugin imports are needed because statically linked QML modules are not registered
// otherwise.
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_ActivityPlugin)

namespace orvane::widgets {
namespace {

using namespace std::chrono_literals;

DownloadItem item(const QString &id, DownloadItem::State state, double progress)
{
    DownloadItem result;
    result.id = id;
    result.title = QStringLiteral("Moonlit Orchard");
    result.episode = id.toInt();
    result.state = state;
    result.progress = progress;
    result.batchID = QStringLiteral("batch");
    return result;
}

class ActivityWindow : public test::WidgetViewTest
{
protected:
    // The base class comes first because the QML engine is taken from it. The follower must have
    // caught up before the window is built, so the window starts from a settled state without a
    // batch.
    void SetUp() override
    {
        WidgetViewTest::SetUp();
        ASSERT_TRUE(app.exportOn(bus, path));
        follower = std::make_unique<ActivityFollower>(
            clock, QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("widgets")),
            bus.baseService(), path);
        follower->start();
        ASSERT_TRUE(test::waitUntil([&] { return follower->caughtUp(); }));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Orvane/Widgets/Activity/qml/ActivityWindow.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // The follower is passed at creation so that the window's first bindings already have it.
        window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
            {{QStringLiteral("follower"), QVariant::fromValue(follower.get())}})));
        ASSERT_TRUE(window);
    }
    // The window was given a plain pointer to the follower, so it has to go first; the base class
    // is torn down last.
    void TearDown() override
    {
        window.reset();
        follower.reset();
        test::unwind(); // its stopped timers resume to unwind
        bus.unregisterObject(path);
        QDBusConnection::disconnectFromBus(QStringLiteral("widgets"));
        WidgetViewTest::TearDown();
    }

    // An item that is not shown reads as empty text, the same as one whose text is empty.
    QString textOf(const QString &name) const
    {
        QQuickItem *found = findShown(window->contentItem(), name);
        return found ? found->property("text").toString() : QString();
    }
    void save(const QString &name)
    {
        const QString shots = qEnvironmentVariable("ORVANE_WIDGET_SHOTS");
        if (shots.isEmpty())
            return;
        // The layouts settle in the frame after a change: grab the one after it.
        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        // Asks for a frame, since an idle window may never swap one; the spy already listens by
        // then, so the swap is not missed.
        window->update();
        swapped.wait();
        window->grabWindow().save(QStringLiteral("%1/activity-%2.png").arg(shots, name));
    }

    ManualClock clock;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString path = DownloadActivityAttributes::busPath(QStringLiteral("app.orvane.test"));
    DownloadLiveStatus app{clock};
    std::unique_ptr<ActivityFollower> follower;
};

TEST_F(ActivityWindow, ShowsTheBatchOpensDownloadsFromEveryFormAndGoesAMinuteAfterTheEnd)
{
    EXPECT_FALSE(window->isVisible());
    QList<DownloadItem> items{item("4", DownloadItem::State::Downloading, 0.5),
                              item("5", DownloadItem::State::Queued, 0), item("6", DownloadItem::State::Failed, 0)};
    app.sync(items, items[0]);
    ASSERT_TRUE(test::waitUntil([&] { return window->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(textOf(QStringLiteral("activity.counts")), QStringLiteral("0 / 3"));
    EXPECT_EQ(textOf(QStringLiteral("activity.title")), QStringLiteral("Moonlit Orchard"));
    // (0.5 + 0 + 0) / 3 is 0.166, cut to 16%. The failed item counts toward the total of three
    // though it adds no progress.
    EXPECT_EQ(textOf(QStringLiteral("activity.percent")), QStringLiteral("16%"));
    EXPECT_EQ(textOf(QStringLiteral("activity.attention")),
              QStringLiteral("1 need attention · Open Downloads to retry"));
    save(QStringLiteral("running"));

    for (const char *form : {"activity.lockScreen", "activity.expanded", "activity.compact", "activity.minimal"}) {
        SCOPED_TRACE(form);
        QQuickItem *target = findShown(window->contentItem(), QLatin1String(form));
        ASSERT_TRUE(target);
        // Cleared for each form, so that the comparison below proves this click opened the link,
        // and just once.
        opened.clear();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
        EXPECT_EQ(opened, QStringList{widgetDownloadsUrl().toString()});
    }

    clock.advance(90s);
    test::unwind();
    EXPECT_EQ(textOf(QStringLiteral("activity.phase")), QStringLiteral("Open app for current status"));
    EXPECT_EQ(textOf(QStringLiteral("activity.expandedLine")), QStringLiteral("EP 4 · Open app to update"));
    save(QStringLiteral("stale"));

    // The third item stays failed, so the batch ends as "Finished with errors" and not "Complete".
    // The sync also replaces the stale wording with a phase again.
    items[0].state = DownloadItem::State::Downloaded;
    items[1].state = DownloadItem::State::Downloaded;
    app.sync(items, std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return textOf(QStringLiteral("activity.phase")) == u"Finished with errors"; }));
    save(QStringLiteral("ended"));
    clock.advance(60s);
    test::unwind();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace orvane::widgets
