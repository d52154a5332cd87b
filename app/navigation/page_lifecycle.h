#pragma once
// The C++ side of one page of a navigation stack or a tab. Stacks and tabs keep their pages alive, so
// being created is not being on screen: the owner of the page says when it is shown and hidden. While
// shown, the page's work runs in its own TaskScope; hiding the page stops that work, and a page that is
// shown again starts it afresh. Screen models derive from it and put their work in `whileShown`.
//
// A page can also stay shown under something that covers the whole window (the full-screen player): it
// keeps its place and state, but while covered its work stops as if it were hidden, and starts afresh when
// uncovered. Only pages whose work costs something there (polling the service) are told about the cover.

#include "platform/task_scope.h"

#include <QJSEngine>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class PageLifecycle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    Q_PROPERTY(bool largeTitle READ largeTitle WRITE setLargeTitle NOTIFY titleChanged FINAL)
    Q_PROPERTY(bool isShown READ isShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(bool isCovered READ isCovered NOTIFY coveredChanged FINAL)
    // The place in its stack: 0 for the root page; -1 while the page belongs to no stack.
    Q_PROPERTY(int index READ index NOTIFY placeChanged FINAL)
    // 0 for the page on top of its stack, 1 for the page under it, and so on.
    Q_PROPERTY(int depthFromTop READ depthFromTop NOTIFY placeChanged FINAL)
public:
    explicit PageLifecycle(QObject *parent = nullptr);
    ~PageLifecycle() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool largeTitle() const { return m_largeTitle; }
    void setLargeTitle(bool large);
    bool isShown() const { return m_shown; }
    bool isCovered() const { return m_covered; }
    int index() const { return m_index; }
    int depthFromTop() const { return m_depthFromTop; }

    // Called by the page's owner (a stack, a tab root). Showing starts `whileShown`; hiding stops it.
    Q_INVOKABLE void setShown(bool on);
    // Called by whoever knows what covers the window; `shown` and `hidden` are not emitted for it.
    void setCovered(bool on);
    void setPlace(int index, int depthFromTop);

    // How many times the page has been shown; a screen that refreshes on every showing reads it.
    int timesShown() const { return m_timesShown; }

signals:
    void shown();
    void hidden();
    void shownChanged();
    void coveredChanged();
    void titleChanged();
    void placeChanged();

protected:
    // The work of a shown page, stopped when it is hidden or destroyed. The default does nothing.
    virtual QCoro::Task<> whileShown(std::stop_token stop);
    // More work that should end when the page is hidden (a refresh, a retry).
    TaskScope &shownScope() { return m_shownScope; }

private:
    void updateWork();

    TaskScope m_shownScope;
    QString m_title;
    bool m_largeTitle = true;
    bool m_shown = false;
    bool m_covered = false;
    bool m_working = false; // `whileShown` runs: shown and not covered
    int m_index = -1;
    int m_depthFromTop = -1;
    int m_timesShown = 0;
};

// Keeps `follower`, the C++ side a page makes for itself, shown while `page` is: at once when the page is
// on screen already, then at every showing and hiding. A follower with `setShown(bool)` (a PageLifecycle
// of its own, say) is told the page's state; any other has `shown()` and `hidden()`. The follower belongs
// to C++ (its parent, the page's item), never to QML's collector. Without a page (outside any stack) it
// is left as it is.
template<typename Follower>
Follower *followPage(Follower *follower, PageLifecycle *page)
{
    QJSEngine::setObjectOwnership(follower, QJSEngine::CppOwnership);
    if (!page)
        return follower;
    const auto show = [follower](bool on) {
        if constexpr (requires { follower->setShown(on); })
            follower->setShown(on);
        else if (on)
            follower->shown();
        else
            follower->hidden();
    };
    QObject::connect(page, &PageLifecycle::shown, follower, [show] { show(true); });
    QObject::connect(page, &PageLifecycle::hidden, follower, [show] { show(false); });
    if (page->isShown())
        show(true);
    return follower;
}

} // namespace orvane
