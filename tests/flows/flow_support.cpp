#include "flow_support.h"

#include "app/client/catalog_model.h"
#include "app/kit/kit_types.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/directories.h"
#include "platform/settings.h"
#include "platform/task_scope.h"
#include "platform/wakeup.h"

#include "test_support.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlIncubationController>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>

// The app's QML modules are linked in statically.
Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AppearanceSettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_PlaybackPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_PlayerPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_LibraryScreensPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DetailExtrasPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_BrowsePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_HomePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AlertScreensPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AlertShelvesPlugin)

namespace orvane::test {

struct FlowClock::Sleeper
{
    Sleeper(FlowClock *owner, std::chrono::milliseconds length)
        : clock(owner), duration(length), end(owner->monotonic() + length)
    {
    }

    FlowClock *clock;
    std::chrono::milliseconds duration;
    std::chrono::steady_clock::time_point end;
    QTimer timer;
    Wakeup wakeup;
};

FlowClock::~FlowClock()
{
    // A sleep stopped with the app may resume after the flow: it finds no clock to leave then.
    for (Sleeper *sleeper : m_sleepers)
        sleeper->clock = nullptr;
}

QDateTime FlowClock::now() const
{
    return QDateTime::currentDateTimeUtc().addMSecs(m_skipped.count());
}

std::chrono::steady_clock::time_point FlowClock::monotonic() const
{
    return std::chrono::steady_clock::now() + m_skipped;
}

QCoro::Task<> FlowClock::sleep(std::chrono::milliseconds duration, std::stop_token stop)
{
    return sleepFor(Qt::CoarseTimer, duration, std::move(stop));
}

QCoro::Task<> FlowClock::sleepAtLeast(std::chrono::milliseconds duration, std::stop_token stop)
{
    return sleepFor(Qt::PreciseTimer, duration, std::move(stop));
}

QCoro::Task<> FlowClock::sleepFor(Qt::TimerType type, std::chrono::milliseconds duration, std::stop_token stop)
{
    throwIfStopped(stop);
    Sleeper sleeper(this, duration);
    sleeper.timer.setSingleShot(true);
    sleeper.timer.setTimerType(type);
    QObject::connect(&sleeper.timer, &QTimer::timeout, [&sleeper] { sleeper.wakeup.fire(); });
    if (!held(duration))
        sleeper.timer.start(duration);
    m_sleepers.push_back(&sleeper);
    {
        const StopWakeup onStop(stop, sleeper.wakeup);
        co_await sleeper.wakeup;
    }
    if (sleeper.clock)
        std::erase(sleeper.clock->m_sleepers, &sleeper);
    throwIfStopped(stop);
}

void FlowClock::skip(std::chrono::milliseconds by)
{
    m_skipped += by;
    const auto at = monotonic();
    for (Sleeper *sleeper : m_sleepers) {
        if (sleeper->end <= at) {
            sleeper->timer.stop();
            sleeper->wakeup.fire();
        } else if (!held(sleeper->duration)) {
            sleeper->timer.start(std::chrono::ceil<std::chrono::milliseconds>(sleeper->end - at));
        }
    }
}

int FlowClock::sleeping(std::chrono::milliseconds duration) const
{
    return int(std::count_if(m_sleepers.cbegin(), m_sleepers.cend(),
                             [duration](const Sleeper *sleeper) { return sleeper->duration == duration; }));
}

namespace {

// Flows draw real windows: they use the session's display (read by the test main).
[[maybe_unused]] const bool g_usesDisplay = qputenv("ORVANE_TEST_DISPLAY", "1");

QStringList g_warnings;
QStringList g_passedOver;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Every warning counts, whoever logs it: QML's own, Qt's (qt.qml.*, qt.quick.*) and the app's; what
    // reaches a flow's log would reach a viewer's terminal too.
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !g_passedOver.contains(message))
        g_warnings.append(QString::fromLatin1(context.category ? context.category : "default") + QStringLiteral(": ")
                          + message);
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

QmlWarnings::QmlWarnings()
{
    g_warnings.clear();
    g_passedOver.clear();
    g_previous = qInstallMessageHandler(collect);
}

QmlWarnings::~QmlWarnings()
{
    qInstallMessageHandler(g_previous);
}

const QStringList &QmlWarnings::seen() const
{
    return g_warnings;
}

void QmlWarnings::passOver(const QString &message)
{
    g_passedOver.append(message);
}

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *findShownItem(QQuickItem *item, const QString &name)
{
    // Hidden items are passed over, since a stack keeps hidden pages whose controls share their names.
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findShownItem(child, name))
            return found;
    }
    return nullptr;
}

namespace {

void collectReported(QAccessibleInterface *face, QList<ReportedObject> &into, int depth)
{
    // Deep enough for any screen, bounded against a cycle in a broken tree.
    if (!face || !face->isValid() || depth > 200)
        return;
    const QAccessible::State state = face->state();
    if (state.invisible)
        return;
    into.append({face->object(), face->role(), face->text(QAccessible::Name), state, face->rect()});
    for (int i = 0; i < face->childCount(); ++i)
        collectReported(face->child(i), into, depth + 1);
}

} // namespace

QList<ReportedObject> reportedObjects(QQuickWindow *window)
{
    QList<ReportedObject> reported;
    collectReported(QAccessible::queryAccessibleInterface(window), reported, 0);
    return reported;
}

QString reportedName(QQuickWindow *window, const QString &objectName)
{
    for (const ReportedObject &object : reportedObjects(window)) {
        if (object.object && object.object->objectName() == objectName)
            return object.name;
    }
    return {};
}

QStringList reportedNames(QQuickWindow *window, const QString &prefix)
{
    QStringList names;
    for (const ReportedObject &object : reportedObjects(window)) {
        if (object.object && object.object->objectName().startsWith(prefix))
            names.append(object.object->objectName());
    }
    names.sort();
    return names;
}

namespace {

// Says when a new look at the window is due: once the window has drawn a frame, its layouts polished and
// its animations moved on, since the last look. Frames are asked for, since a still window draws none.
// Holds back what the engine makes a little at a time between frames from its making until it goes, when
// the window's controller takes over and makes what is waiting.
class HeldIncubation final : public QQmlIncubationController
{
public:
    explicit HeldIncubation(QQmlEngine &engine) : m_engine(engine), m_window(engine.incubationController())
    {
        engine.setIncubationController(this);
    }
    ~HeldIncubation() override
    {
        m_engine.setIncubationController(m_window);
        // The window's controller starts on a change of the count, which handing over makes none of.
        for (int round = 0; m_window && m_window->incubatingObjectCount() > 0 && round < 200; ++round)
            m_window->incubateFor(5);
    }
    HeldIncubation(const HeldIncubation &) = delete;
    HeldIncubation &operator=(const HeldIncubation &) = delete;

private:
    QQmlEngine &m_engine;
    QQmlIncubationController *m_window;
};

class Looks
{
public:
    // The window says it swapped from the render thread, so the count arrives as a queued call: it goes to
    // an object of this one's own, whose end drops the calls still on their way.
    explicit Looks(QQuickWindow *window) : m_window(window)
    {
        QObject::connect(window, &QQuickWindow::frameSwapped, &m_context, [this] { ++m_frames; });
    }
    Looks(const Looks &) = delete;
    Looks &operator=(const Looks &) = delete;

    bool due()
    {
        m_window->update();
        if (m_frames == m_lastFrame)
            return false;
        m_lastFrame = m_frames;
        return true;
    }

private:
    QQuickWindow *m_window;
    int m_frames = 0;
    int m_lastFrame = -1;
    QObject m_context; // last, so that it goes first
};

} // namespace

void Flow::SetUp()
{
    // As the program's main does before anything is written.
    Directories::keepNewFilesPrivate();
    warnings = std::make_unique<QmlWarnings>();
    qputenv("ORVANE_ID_PREFIX", "app.orvane.flow" + QUuid::createUuid().toString(QUuid::Id128).left(12).toLatin1());
    qputenv("ORVANE_IDIOM", idiom());
    if (startsService()) {
        standin = std::make_unique<StandinProcess>();
        standin->exportEnvironment();
    }
    // Every flow starts as a first launch: a catalogue saved by an earlier flow names the pictures of a
    // stand-in that is gone.
    QFile::remove(Directories::caches() + u'/' + CatalogModel::snapshotFileName);
    QFile::remove(CatalogModel::snapshotStartPath(Directories::caches() + u'/' + CatalogModel::snapshotFileName));
    startApp();
}

void Flow::startApp()
{
    engine = std::make_unique<QQmlApplicationEngine>();
    // The settings are read ahead, as the app's own launch reads them.
    auto launch
        = CompositionRoot::launch(launchArguments(), *engine, {}, &clock, {}, CompositionRoot::readStoredSettings());
    ASSERT_TRUE(launch.root);
    root = std::move(launch.root);
    root->settings().setFlag(MotionSettings::reduceKey, reducedMotion());
    root->start();
    window = root->window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void Flow::restart()
{
    CompositionRoot::releaseEngine(engine);
    root.reset();
    window = nullptr;
    QTest::qWait(50); // what the objects' own scopes stopped unwinds now, answers from the network threads too
    startApp();
}

void Flow::TearDown()
{
    CompositionRoot::releaseEngine(engine);
    root.reset();
    QTest::qWait(50); // what the objects' own scopes stopped unwinds now, answers from the network threads too
    standin.reset();
    EXPECT_TRUE(warnings->seen().isEmpty()) << warnings->seen().join(u'\n').toStdString();
    warnings.reset();
}

QStringList Flow::launchArguments() const
{
    return {QStringLiteral("orvane"), QStringLiteral("--flow-test")};
}

void Flow::click(const QString &name)
{
    ASSERT_TRUE(waitForRest(name)) << name.toStdString();
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name));
}

QString Flow::textOf(const QString &name)
{
    QQuickItem *item = control(name);
    return item ? item->property("text").toString() : QString();
}

QQuickItem *Flow::control(const QString &name)
{
    QQuickItem *item = nullptr;
    waitUntil([&] {
        item = findShownItem(window->contentItem(), name);
        return item && item->isVisible() && item->width() > 0;
    });
    return item;
}

void Flow::usePalette(const char *mode)
{
    KitServices::palette->setMode(QString::fromLatin1(mode));
    ASSERT_TRUE(waitUntil([&] { return KitServices::palette->light() == (qstrcmp(mode, "light") == 0); }));
}

QImage Flow::topRowsAt(const QString &scroller, qreal contentY, int rows)
{
    QQuickItem *view = control(scroller);
    if (!view)
        return {};
    view->setProperty("contentY", contentY);
    return window->grabWindow().copy(0, 0, window->width(), rows);
}

void Flow::expectTitleBarHidesWhatScrolls(const QString &scroller)
{
    usePalette("light");
    const QImage bar = topRowsAt(scroller, 300, 56);
    ASSERT_FALSE(bar.isNull());
    EXPECT_TRUE(control(QStringLiteral("navigation.title")));
    EXPECT_EQ(topRowsAt(scroller, 337, 56), bar);
}

void Flow::expectContentUpToTheCollapsedBar(const QString &scroller, qreal contentY)
{
    QQuickItem *view = control(scroller);
    ASSERT_TRUE(view) << scroller.toStdString();
    view->setProperty("contentY", contentY);
    QQuickItem *title = control(QStringLiteral("navigation.title"));
    ASSERT_TRUE(title) << "the title has not moved into the bar";
    QQuickItem *page = title;
    while (page && !page->property("barHeight").isValid())
        page = page->parentItem();
    ASSERT_TRUE(page);
    const qreal strip = page->property("barHeight").toReal() - 56;
    ASSERT_GT(strip, 8) << "the page has no large title";
    const QColor own = page->property("background").value<QColor>();
    const auto near = [](const QColor &one, const QColor &other) {
        return std::abs(one.red() - other.red()) <= 3 && std::abs(one.green() - other.green()) <= 3
            && std::abs(one.blue() - other.blue()) <= 3;
    };
    const auto shownAt = [&](qreal offset) {
        view->setProperty("contentY", offset);
        EXPECT_TRUE(waitForRest(view)) << "the content at " << offset << " has not settled";
        return window->grabWindow();
    };
    // What the strip under the bar shows at one offset is what the top of the body showed with the content
    // a strip lower. The offsets step by less than a row and run on past a tall card's height, since a row
    // that straddles the view's top reaches into the strip on its own.
    int inked = 0;
    int matching = 0;
    for (qreal offset = contentY; offset <= contentY + 320; offset += 8) {
        const QImage lower = shownAt(offset - strip);
        const QImage shown = shownAt(offset);
        const QPointF origin = page->mapToScene(QPointF(0, 56));
        for (qreal y = 4; y < strip - 4; y += 2) {
            for (qreal x = 20; x < page->width() - 20; x += 4) {
                const QColor there = shown.pixelColor((origin + QPointF(x, y)).toPoint());
                const QColor before = lower.pixelColor((origin + QPointF(x, y + strip)).toPoint());
                if (near(there, own) && near(before, own))
                    continue;
                ++inked;
                matching += near(there, before) ? 1 : 0;
            }
        }
    }
    ASSERT_GT(inked, 100) << "the content shows too little to tell";
    EXPECT_GE(matching, 0.98 * inked) << matching << " of " << inked
                                      << " points where content shows match it in the strip under the bar";
}

QPoint Flow::centreOf(const QString &name)
{
    QQuickItem *item = control(name);
    EXPECT_TRUE(item) << name.toStdString();
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint();
}

void Flow::reveal(const QString &pageName, const QString &name)
{
    QQuickItem *page = control(pageName);
    ASSERT_TRUE(page) << pageName.toStdString();
    reveal(page, name);
}

void Flow::reveal(QQuickItem *page, const QString &name)
{
    ASSERT_TRUE(page) << name.toStdString();
    // A view's header lies above its origin, and the origin moves as rows are made.
    const auto top = [&] { return page->property("originY").toReal() - page->property("topMargin").toReal(); };
    const auto bottom = [&] {
        return std::max(top(),
                        page->property("originY").toReal() + page->property("contentHeight").toReal()
                            + page->property("bottomMargin").toReal() - page->height());
    };
    // Rows are made as they come into view, slowly on a loaded machine, and a row being made can show for a
    // moment where it does not stand yet: the view steps on only after a pause, goes round from the top
    // after its end, and places the item until it rests where it was placed.
    QElapsedTimer sinceStep;
    sinceStep.start();
    int restingChecks = 0;
    const bool placed = waitUntil(
        [&] {
            if (sinceStep.elapsed() < 40)
                return false;
            sinceStep.restart();
            const qreal y = page->property("contentY").toReal();
            QQuickItem *item = findShownItem(page, name);
            if (!item || item->width() <= 0) {
                restingChecks = 0;
                page->setProperty("contentY", y >= bottom() - 0.5 ? top() : std::min(y + page->height() / 2, bottom()));
                return false;
            }
            // A press on a view that still moves stops it instead of clicking.
            if (page->property("moving").toBool())
                return false;
            const qreal wanted
                = std::clamp(y + item->mapToItem(page, QPointF(0, 0)).y() - page->height() / 3, top(), bottom());
            if (std::abs(wanted - y) > 0.5) {
                restingChecks = 0;
                page->setProperty("contentY", wanted);
                return false;
            }
            return ++restingChecks >= 2;
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(placed) << name.toStdString();
}

QQuickItem *Flow::waitForRest(const QString &name, int stillLooks)
{
    QQuickItem *item = control(name);
    return item && waitForRest(item, stillLooks) ? item : nullptr;
}

bool Flow::waitForRest(QQuickItem *found, int stillLooks)
{
    const QPointer<QQuickItem> item(found);
    if (!item)
        return false;
    // The item rests once that many looks in a row find it where the look before found it.
    Looks looks(window);
    int still = 0;
    QRectF last;
    return waitUntil([&] {
        if (!item || !looks.due())
            return false;
        const QRectF now
            = item->isVisible() ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        still = now == last && !now.isEmpty() ? still + 1 : 0;
        last = now;
        return still >= stillLooks;
    });
}

bool Flow::emptyWhileRowsAreDue(QQuickItem *view, qreal row, const std::function<void()> &empty)
{
    HeldIncubation held(*engine);
    view->setProperty("contentY", view->property("contentY").toReal() + row);
    if (!waitForRest(view, 6))
        return false;
    empty();
    if (!waitUntil([&] { return view->property("count").toInt() == 0; }))
        return false;
    for (int layout = 0; layout < 2; ++layout) {
        view->polish();
        if (!waitForRest(view))
            return false;
    }
    return true;
}

bool Flow::waitForAnswers()
{
    Looks looks(window);
    int quiet = 0;
    return waitUntil(
        [&] {
            if (!looks.due())
                return false;
            quiet = root->transfersUnderWay() == 0 ? quiet + 1 : 0;
            return quiet >= 2;
        },
        std::chrono::seconds(30));
}

bool Flow::skipPause(std::chrono::milliseconds pause)
{
    if (clock.sleeping(pause) == 0)
        return false;
    clock.skip(pause);
    EXPECT_TRUE(waitUntil([&] { return clock.sleeping(pause) == 0; })) << pause.count() << " ms";
    return true;
}

bool Flow::tabTo(const QString &name)
{
    QQuickItem *item = control(name);
    for (int i = 0; item && i < 60 && !item->hasActiveFocus(); ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    return item && item->hasActiveFocus();
}

void Flow::dragVertically(QPoint from, QPoint to)
{
    holdAndDragVertically(from, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to, 16);
}

void Flow::holdAndDragVertically(QPoint from, QPoint to)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    const int step = to.y() > from.y() ? 8 : -8;
    for (int y = from.y(); step > 0 ? y <= to.y() : y >= to.y(); y += step)
        QTest::mouseMove(window, QPoint(from.x(), y), 16);
    QTest::mouseMove(window, to, 16);
}

} // namespace orvane::test
