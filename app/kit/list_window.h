#pragma once
// What a long list needs that lies in a scrolling page among other content (FormList): how far the list
// reaches above and below the part of the page in sight, so that its view makes only the rows there, and
// its rows kept in the order of their places, so that Tab walks them top to bottom however the view made
// them. The view itself spans the whole list and never scrolls; the page does.

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orvane {

// How much of a list `height` tall lies before and after the part a page shows, `shownTop` to
// `shownBottom` in the list's coordinates, in whole pixels that leave no shown pixel out. A list wholly
// out of sight is all before or all after.
struct HiddenSpan
{
    int before = 0;
    int after = 0;

    friend bool operator==(const HiddenSpan &, const HiddenSpan &) = default;
};
HiddenSpan hiddenSpan(double height, double shownTop, double shownBottom);

class ListWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The list's view: an item view as tall as the whole list.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged FINAL)
    // The page it lies in: a Flickable, one of the view's ancestors.
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged FINAL)
    // How much of the view lies above and below the part of the page in sight, in whole pixels.
    Q_PROPERTY(int hiddenBefore READ hiddenBefore NOTIFY hiddenChanged FINAL)
    Q_PROPERTY(int hiddenAfter READ hiddenAfter NOTIFY hiddenChanged FINAL)

public:
    explicit ListWindow(QObject *parent = nullptr);
    ~ListWindow() override;

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    QQuickItem *page() const { return m_page; }
    void setPage(QQuickItem *page);
    int hiddenBefore() const { return m_hiddenBefore; }
    int hiddenAfter() const { return m_hiddenAfter; }

signals:
    void viewChanged();
    void pageChanged();
    void hiddenChanged();

private:
    // Hears the items' changes for the window.
    class Listener;
    friend class Listener;

    void geometryChanged(QQuickItem *item);
    void parentChanged(QQuickItem *item);
    void childAdded(QQuickItem *item, QQuickItem *child);
    void childRemoved(QQuickItem *item, QQuickItem *child);
    void itemGone(QQuickItem *item);

    // Follows the geometry of the view and of every item between it and the page, and of the rows.
    void watch();
    void unwatch();
    void measure();
    void orderRowsLater();
    void orderRows();

    std::unique_ptr<Listener> m_listener;
    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_page;
    // The items whose geometry moves the view within the page, the page itself last.
    QList<QPointer<QQuickItem>> m_chain;
    QPointer<QQuickItem> m_rows;
    QList<QPointer<QQuickItem>> m_watchedRows;
    int m_hiddenBefore = 0;
    int m_hiddenAfter = 0;
    bool m_orderPending = false;
};

} // namespace orvane
