#include "list_window.h"

#include <QTimer>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr QQuickItemPrivate::ChangeTypes chainChanges
    = QQuickItemPrivate::Geometry | QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed;
constexpr QQuickItemPrivate::ChangeTypes rowsChanges = QQuickItemPrivate::Children | QQuickItemPrivate::Destroyed;
constexpr QQuickItemPrivate::ChangeTypes rowChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Destroyed;

} // namespace

class ListWindow::Listener : public QQuickItemChangeListener
{
public:
    explicit Listener(ListWindow &window) : m_window(window) {}

    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange, const QRectF &) override
    {
        m_window.geometryChanged(item);
    }
    void itemParentChanged(QQuickItem *item, QQuickItem *) override { m_window.parentChanged(item); }
    void itemChildAdded(QQuickItem *item, QQuickItem *child) override { m_window.childAdded(item, child); }
    void itemChildRemoved(QQuickItem *item, QQuickItem *child) override { m_window.childRemoved(item, child); }
    void itemDestroyed(QQuickItem *item) override { m_window.itemGone(item); }

private:
    ListWindow &m_window;
};

HiddenSpan hiddenSpan(double height, double shownTop, double shownBottom)
{
    const double total = std::max(0.0, height);
    const double before = std::clamp(shownTop, 0.0, total);
    const double after = std::clamp(total - shownBottom, 0.0, total);
    return {int(std::floor(before)), int(std::floor(after))};
}

ListWindow::ListWindow(QObject *parent) : QObject(parent), m_listener(std::make_unique<Listener>(*this)) {}

ListWindow::~ListWindow()
{
    unwatch();
}

void ListWindow::setView(QQuickItem *view)
{
    if (view == m_view)
        return;
    unwatch();
    m_view = view;
    watch();
    emit viewChanged();
}

void ListWindow::setPage(QQuickItem *page)
{
    if (page == m_page)
        return;
    unwatch();
    m_page = page;
    watch();
    emit pageChanged();
}

void ListWindow::watch()
{
    if (!m_view || !m_page)
        return;
    // From the view up to the page: the page's content item moves as it scrolls, the page's own height
    // is the part in sight, and anything between places the view in the content.
    for (QQuickItem *item = m_view; item; item = item->parentItem()) {
        QQuickItemPrivate::get(item)->addItemChangeListener(m_listener.get(), chainChanges);
        m_chain.append(item);
        if (item == m_page)
            break;
    }
    if (auto *rows = m_view->property("contentItem").value<QQuickItem *>(); rows && rows != m_view) {
        m_rows = rows;
        QQuickItemPrivate::get(rows)->addItemChangeListener(m_listener.get(), rowsChanges);
        for (QQuickItem *row : rows->childItems())
            childAdded(rows, row);
    }
    measure();
}

void ListWindow::unwatch()
{
    for (const QPointer<QQuickItem> &item : std::as_const(m_chain)) {
        if (item)
            QQuickItemPrivate::get(item)->removeItemChangeListener(m_listener.get(), chainChanges);
    }
    m_chain.clear();
    for (const QPointer<QQuickItem> &row : std::as_const(m_watchedRows)) {
        if (row)
            QQuickItemPrivate::get(row)->removeItemChangeListener(m_listener.get(), rowChanges);
    }
    m_watchedRows.clear();
    if (m_rows)
        QQuickItemPrivate::get(m_rows)->removeItemChangeListener(m_listener.get(), rowsChanges);
    m_rows = nullptr;
}

void ListWindow::measure()
{
    HiddenSpan hidden;
    if (m_view && m_page && m_page->isAncestorOf(m_view)) {
        const double shownTop = m_view->mapFromItem(m_page, QPointF(0, 0)).y();
        hidden = hiddenSpan(m_view->height(), shownTop, shownTop + m_page->height());
    }
    if (hidden == HiddenSpan{m_hiddenBefore, m_hiddenAfter})
        return;
    m_hiddenBefore = hidden.before;
    m_hiddenAfter = hidden.after;
    emit hiddenChanged();
}

void ListWindow::geometryChanged(QQuickItem *item)
{
    if (item->parentItem() == m_rows && item != m_rows)
        orderRowsLater();
    else
        measure();
}

void ListWindow::parentChanged(QQuickItem *item)
{
    // A row leaving the view is no longer followed; an item of the chain moved elsewhere changes the chain.
    if (item != m_rows && m_watchedRows.contains(item))
        return;
    unwatch();
    watch();
}

void ListWindow::childAdded(QQuickItem *item, QQuickItem *child)
{
    if (item != m_rows || m_watchedRows.contains(child))
        return;
    QQuickItemPrivate::get(child)->addItemChangeListener(m_listener.get(), rowChanges);
    m_watchedRows.append(child);
    orderRowsLater();
}

void ListWindow::childRemoved(QQuickItem *item, QQuickItem *child)
{
    if (item != m_rows || !m_watchedRows.removeOne(child))
        return;
    QQuickItemPrivate::get(child)->removeItemChangeListener(m_listener.get(), rowChanges);
}

void ListWindow::itemGone(QQuickItem *item)
{
    if (m_watchedRows.removeOne(item))
        return;
    // The view, the page or an item between them is going, and the view with it: nothing is left to
    // measure.
    unwatch();
}

void ListWindow::orderRowsLater()
{
    if (m_orderPending)
        return;
    m_orderPending = true;
    // Once the view has laid out every row it made or moved in this turn.
    QTimer::singleShot(0, this, [this] {
        m_orderPending = false;
        orderRows();
    });
}

void ListWindow::orderRows()
{
    if (!m_rows)
        return;
    // Tab follows the order of the children; the view adds each row it makes after the others, wherever
    // the row lies.
    const QList<QQuickItem *> children = m_rows->childItems();
    QList<QQuickItem *> rows = children;
    // Rows at one place keep their order.
    std::sort(rows.begin(), rows.end(), [&children](const QQuickItem *a, const QQuickItem *b) {
        return a->y() != b->y() ? a->y() < b->y() : children.indexOf(a) < children.indexOf(b);
    });
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QList<QQuickItem *> now = m_rows->childItems();
        if (now.indexOf(rows[i]) != now.indexOf(rows[i - 1]) + 1)
            rows[i]->stackAfter(rows[i - 1]);
    }
}

} // namespace orvane
