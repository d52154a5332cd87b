#pragma once
// The state of one navigation stack: its pages in order, which of them is shown, and the rules of going
// back (the back button, Escape, Alt+Left, the swipe from the left edge). Pages are made from QML
// components and placed in the stack's host item; QML lays them out and animates them from `depthFromTop`.
// The top page is shown while the stack itself is on screen (`active`); every other page is hidden.

#include "page_lifecycle.h"

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace orvane {

class NavigationStackModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Where the pages' items go; they fill it.
    Q_PROPERTY(QQuickItem *host READ host WRITE setHost NOTIFY hostChanged FINAL)
    // The first page, made when both it and the host are known.
    Q_PROPERTY(QQmlComponent *rootPage READ rootPage WRITE setRootPage NOTIFY rootPageChanged FINAL)
    // The title of the first page, unless the page names itself.
    Q_PROPERTY(QString rootTitle READ rootTitle WRITE setRootTitle NOTIFY rootPageChanged FINAL)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged FINAL)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY depthChanged FINAL)
    Q_PROPERTY(orvane::PageLifecycle *current READ current NOTIFY depthChanged FINAL)
    // How far the top page has been dragged to the right by the back swipe.
    Q_PROPERTY(qreal dragOffset READ dragOffset WRITE setDragOffset NOTIFY dragOffsetChanged FINAL)
    // True while a finger or the mouse holds the top page; animations wait until it lets go.
    Q_PROPERTY(bool swiping READ swiping NOTIFY dragOffsetChanged FINAL)
    Q_PROPERTY(QString backLabel READ backLabel CONSTANT FINAL)
public:
    // A back swipe goes back when released past this share of the width, or flung faster than this.
    static constexpr qreal backSwipeShare = 0.35;
    static constexpr qreal backSwipeVelocity = 800.0; // pixels per second

    explicit NavigationStackModel(QObject *parent = nullptr);
    ~NavigationStackModel() override;

    QQuickItem *host() const { return m_host; }
    void setHost(QQuickItem *host);
    QQmlComponent *rootPage() const { return m_rootPage; }
    void setRootPage(QQmlComponent *page);
    QString rootTitle() const { return m_rootTitle; }
    void setRootTitle(const QString &title);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    int depth() const { return int(m_entries.size()); }
    bool canGoBack() const { return depth() > 1; }
    PageLifecycle *current() const { return m_entries.empty() ? nullptr : m_entries.back().lifecycle; }
    qreal dragOffset() const { return m_dragOffset; }
    void setDragOffset(qreal offset);
    bool swiping() const { return m_swiping; }
    static QString backLabel();

    // Puts a page made from `page` on top. The stack takes `lifecycle` (a screen model) as the page's C++
    // side, or makes a plain one; the component's root must be a page with `lifecycle` and `navigation`.
    // Returns the page's lifecycle, or nothing when the component could not be made.
    Q_INVOKABLE orvane::PageLifecycle *push(QQmlComponent *page, orvane::PageLifecycle *lifecycle = nullptr);
    // Takes every page off, as going back does, and makes `page` the new first page (a sheet whose first
    // page moves on from a loading page to what it loaded, or back for a new request). Without a component
    // the stack's own first page comes back. Returns the new page's lifecycle, as `push` does.
    Q_INVOKABLE orvane::PageLifecycle *replaceAll(QQmlComponent *page, orvane::PageLifecycle *lifecycle);
    // Puts a page made from `page` in the place of `current`, the top page, which goes as going back would
    // take it (a loading page giving way to what it loaded, with nothing left behind to go back to). The
    // stack takes `lifecycle` whatever happens; when `current` is not the top page nothing changes and
    // nothing is returned.
    orvane::PageLifecycle *replaceTop(orvane::PageLifecycle *current, QQmlComponent *page,
                                      orvane::PageLifecycle *lifecycle);
    // Removes the top page; false (and nothing changes) on the root page.
    Q_INVOKABLE bool back();
    Q_INVOKABLE void popToRoot();
    // The first page asks to leave the stack (its "Done" on a stack of its own, in a sheet): whoever shows
    // the stack closes it.
    void leave() { emit leaveRequested(); }
    // A key the stack answers: Escape, Alt+Left and the Back key go back, and Tab from a page that holds the
    // focus itself goes into it. False when it is not used.
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    // The end of a back swipe: goes back when it went far or fast enough, else the page returns.
    Q_INVOKABLE void releaseBackSwipe(qreal velocity);

    // The rule of the back swipe, on its own.
    static bool backSwipeCommits(qreal offset, qreal width, qreal velocity);

signals:
    void hostChanged();
    void rootPageChanged();
    void activeChanged();
    void depthChanged();
    void dragOffsetChanged();
    void leaveRequested();

private:
    struct Entry
    {
        PageLifecycle *lifecycle;
        QPointer<QQuickItem> item;
    };

    void makeRootPage();
    void removeTop();
    void update();

    QPointer<QQuickItem> m_host;
    QPointer<QQmlComponent> m_rootPage;
    QString m_rootTitle;
    std::vector<Entry> m_entries;
    bool m_active = false;
    qreal m_dragOffset = 0;
    bool m_swiping = false;
};

} // namespace orvane
