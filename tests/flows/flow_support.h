#pragma once
// What the flows share: the fixture that starts the app against the stand-in and shows its real window,
// fails the test on any warning logged, and finds items by objectName.

#include "standin_process.h"

#include "app/shell/composition_root.h"

#include "platform/clock.h"

#include <QAccessible>
#include <QList>
#include <QPoint>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::test {

// Collects every warning from its creation to its end, of any category, passing every message on.
class QmlWarnings
{
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings &) = delete;
    QmlWarnings &operator=(const QmlWarnings &) = delete;

    const QStringList &seen() const;
    // Passes over one message, word for word, for the flow that asks: only where a flow shows that it comes
    // from Qt itself and not from anything the app does.
    void passOver(const QString &message);
};

// Items made by repeaters and loaders are visual children, not always object children: walks the item tree.
QQuickItem *findItem(QQuickItem *item, const QString &name);
// The same, passing over hidden items: a stack keeps hidden pages whose controls share their names.
QQuickItem *findShownItem(QQuickItem *item, const QString &name);

// One object that assistive tools are told is showing, as a screen reader walks the window's tree.
struct ReportedObject
{
    QObject *object = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QAccessible::State state;
    QRect rect;
};
// Every showing object under the window, depth first; the parts under a hidden object are passed over, as
// a screen reader passes them.
QList<ReportedObject> reportedObjects(QQuickWindow *window);
// What assistive tools are told the showing object of that object name is called; empty when none shows.
QString reportedName(QQuickWindow *window, const QString &objectName);
// The object names, beginning with `prefix`, of the showing objects.
QStringList reportedNames(QQuickWindow *window, const QString &prefix);

// The app's clock in a flow: it keeps real time, and the flow moves it on past a pause (the one before a
// search, say) instead of sitting the pause out. A sleep ends when its time has passed on the wall or when
// a skip carries the clock past its end.
class FlowClock final : public Clock
{
public:
    FlowClock() = default;
    ~FlowClock() override;
    FlowClock(const FlowClock &) = delete;
    FlowClock &operator=(const FlowClock &) = delete;

    QDateTime now() const override;
    std::chrono::steady_clock::time_point monotonic() const override;
    QCoro::Task<> sleep(std::chrono::milliseconds duration, std::stop_token stop) override;
    QCoro::Task<> sleepAtLeast(std::chrono::milliseconds duration, std::stop_token stop) override;

    // Moves the clock on by `by`; every sleep that ends within it ends now.
    void skip(std::chrono::milliseconds by);
    // How many sleeps of that length are under way: a sleep that ended, or was stopped, counts until the
    // work that slept moves on from it.
    int sleeping(std::chrono::milliseconds duration) const;
    // Sleeps of that length no longer end as real time passes, only when the clock is moved past them: a
    // flow that must act while such a pause is under way is not raced by a slow machine.
    void holdSleepsOf(std::chrono::milliseconds duration) { m_held.push_back(duration); }

private:
    struct Sleeper;
    bool held(std::chrono::milliseconds duration) const
    {
        return std::find(m_held.begin(), m_held.end(), duration) != m_held.end();
    }
    QCoro::Task<> sleepFor(Qt::TimerType type, std::chrono::milliseconds duration, std::stop_token stop);

    std::chrono::milliseconds m_skipped{0};
    std::vector<Sleeper *> m_sleepers;
    std::vector<std::chrono::milliseconds> m_held;
};

class Flow : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The command line the app starts with, and the device it takes itself for ("phone" or "pad").
    virtual QStringList launchArguments() const;
    virtual QByteArray idiom() const { return QByteArrayLiteral("phone"); }
    // Flows run with the app's reduce-motion switch on, so that a pushed page or a raised sheet stands where
    // it rests at once; a flow of the motion itself turns it off.
    virtual bool reducedMotion() const { return true; }
    // Whether the flow starts a stand-in of its own; a second app of a flow that started one uses that one,
    // whose addresses it finds in its environment.
    virtual bool startsService() const { return true; }

    // Ends the app as a quit would and starts it again on the same profile (settings, history, caches).
    void restart();

    // The visible item of that name, once it is there (null after a wait in vain).
    QQuickItem *control(const QString &name);
    // Clicks the control once it has stopped moving (a page slides in when pushed).
    void click(const QString &name);
    // The control's text; empty when there is no such control.
    QString textOf(const QString &name);
    QPoint centreOf(const QString &name);
    // Scrolls the flickable `pageName` as the viewer would with the wheel until the item is made, and on
    // until it rests in the upper middle of the view (or as near as the view's ends allow).
    void reveal(const QString &pageName, const QString &name);
    // The same in a flickable found by the caller, such as the one on the page on top.
    void reveal(QQuickItem *page, const QString &name);
    // Waits until the app has heard the answer to every request it sent, and sends none over two looks
    // more (what an answer starts is asked at once); false after a wait in vain.
    bool waitForAnswers();
    // Moves the app's clock past a pause of that length under way (a debounce, a hold) and waits until the
    // work behind it has moved on; false when no such pause was under way.
    bool skipPause(std::chrono::milliseconds pause);
    // Tabs until the item has the focus; false when it never gets it.
    bool tabTo(const QString &name);
    // A mouse press at `from`, moves in small steps straight up or down, and a release at `to`: a row
    // dragged by its grip.
    void dragVertically(QPoint from, QPoint to);
    // The same without the release, so that the caller can look at the list in mid-drag; it lets go with
    // a mouse release at `to`.
    void holdAndDragVertically(QPoint from, QPoint to);
    // Waits until the item of that name is shown and stands still: in the same place over `stillLooks`
    // frames in a row that the window draws. A page sliding in or a sheet rising moves from frame to frame;
    // a click waits for it. Null after a wait in vain.
    QQuickItem *waitForRest(const QString &name, int stillLooks = 2);
    // The same for an item the caller found.
    bool waitForRest(QQuickItem *item, int stillLooks = 2);
    // Scrolls the grid or list `view` on by `row` and, while the engine holds back what it makes between
    // frames (the rows after the view, which the view asks for a few frames later), has `empty` take every
    // row away; then lays the empty view out twice more, as a change of its margins, size or scroll does.
    // What was held is made once it returns. False when a step waited in vain.
    bool emptyWhileRowsAreDue(QQuickItem *view, qreal row, const std::function<void()> &empty);

    // Launches the app and waits for its window.
    void startApp();
    // Draws with the light or the dark palette from now on.
    void usePalette(const char *mode);
    // The window's top `rows` rows as drawn once the flickable `scroller` has scrolled to `contentY`.
    QImage topRowsAt(const QString &scroller, qreal contentY, int rows);
    // In the light palette, where dark text coming through would show most, moving the rows of `scroller`
    // on under the page's title bar leaves the bar as drawn.
    void expectTitleBarHidesWhatScrolls(const QString &scroller);
    // Once `scroller` has scrolled to `contentY` and on, and the page's large title has moved into its bar,
    // the strip where the title stood shows the content that scrolls there, not an empty band of the
    // page's own colour.
    void expectContentUpToTheCollapsedBar(const QString &scroller, qreal contentY);

    FlowClock clock;
    std::unique_ptr<QmlWarnings> warnings;
    std::unique_ptr<StandinProcess> standin;
    std::unique_ptr<CompositionRoot> root;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
};

} // namespace orvane::test
