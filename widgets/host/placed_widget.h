#pragma once
// One widget shown on the desktop, or one preview in the gallery: its timeline, reloaded when the entry asks
// and whenever the host says so, and, for a placed widget, its frameless window that stays below the others.

#include "widgets/core/widget_kind.h"
#include "widgets/core/widget_timeline.h"

#include "platform/task_scope.h"

#include <QDateTime>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <memory>

class QIcon;
class QQmlEngine;
class QQuickView;

namespace orvane::widgets {

// The icon of the program's windows: the app's own, as the desktop's icon theme has it under the app's
// identifier (the user's chosen one first), else the app's primary icon built in.
const QIcon &programIcon();

class PlacedWidget : public QObject
{
    Q_OBJECT
public:
    PlacedWidget(const WidgetKind &kind, Family family, WidgetContext &context, QObject *parent = nullptr);
    ~PlacedWidget() override;

    const WidgetKind &kind() const { return m_kind; }
    Family family() const { return m_family; }
    WidgetTimeline *timeline() const { return m_timeline; }
    QQuickView *window() const { return m_window.get(); }
    // When the entry asked to be reloaded; invalid before the first load.
    QDateTime nextReload() const { return m_nextReload; }
    bool reloading() const { return m_reloading; }

    // Opens the window at `position` (top-left, logical pixels) with the family's size.
    void showWindow(QQmlEngine &engine, QPoint position);
    // Loads a fresh entry now; a load under way is replaced.
    void reload();

signals:
    // The window was dragged to a new place.
    void moved();
    void reloaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule(const QDateTime &at);

    const WidgetKind &m_kind;
    Family m_family;
    WidgetContext &m_context;
    WidgetTimeline *m_timeline;
    std::unique_ptr<QQuickView> m_window;
    QTimer m_timer;
    QDateTime m_nextReload;
    bool m_reloading = false;
    QPointF m_pressAt;
    bool m_pressed = false;
    TaskScope m_tasks;
};

} // namespace orvane::widgets
