#include "navigation_stack.h"

#include "navigator.h"

#include "platform/language.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace orvane {

Q_LOGGING_CATEGORY(lcNavigation, "orvane.navigation")

NavigationStackModel::NavigationStackModel(QObject *parent) : QObject(parent) {}

NavigationStackModel::~NavigationStackModel()
{
    if (Navigator *navigator = Navigator::instance())
        navigator->stackDeactivated(this);
    // The items bind to their lifecycles: they go first.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        delete it->item.data();
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        delete it->lifecycle;
}

void NavigationStackModel::setHost(QQuickItem *host)
{
    if (m_host == host)
        return;
    m_host = host;
    for (const Entry &entry : m_entries) {
        if (entry.item)
            entry.item->setParentItem(host);
    }
    emit hostChanged();
    makeRootPage();
}

void NavigationStackModel::setRootPage(QQmlComponent *page)
{
    if (m_rootPage == page)
        return;
    m_rootPage = page;
    emit rootPageChanged();
    makeRootPage();
}

void NavigationStackModel::setRootTitle(const QString &title)
{
    if (m_rootTitle == title)
        return;
    m_rootTitle = title;
    if (!m_entries.empty())
        m_entries.front().lifecycle->setTitle(title);
    emit rootPageChanged();
}

void NavigationStackModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (Navigator *navigator = Navigator::instance())
        active ? navigator->stackActivated(this) : navigator->stackDeactivated(this);
    emit activeChanged();
    update();
}

void NavigationStackModel::setDragOffset(qreal offset)
{
    const qreal clamped = canGoBack() ? std::max<qreal>(0, offset) : 0;
    const bool swiping = clamped > 0;
    if (qFuzzyCompare(m_dragOffset + 1, clamped + 1) && m_swiping == swiping)
        return;
    m_dragOffset = clamped;
    m_swiping = swiping;
    emit dragOffsetChanged();
}

QString NavigationStackModel::backLabel()
{
    return bilingualText(QStringLiteral("Back"), QStringLiteral("Vissza"));
}

void NavigationStackModel::makeRootPage()
{
    if (m_entries.empty() && m_host && m_rootPage) {
        auto *lifecycle = new PageLifecycle;
        lifecycle->setTitle(m_rootTitle);
        push(m_rootPage, lifecycle);
    }
}

PageLifecycle *NavigationStackModel::push(QQmlComponent *page, PageLifecycle *lifecycle)
{
    std::unique_ptr<PageLifecycle> owned(lifecycle ? lifecycle : new PageLifecycle);
    // A model handed over from QML belongs to the stack now, not to the script that made it.
    QQmlEngine::setObjectOwnership(owned.get(), QQmlEngine::CppOwnership);
    owned->setParent(this);
    if (!page || !m_host) {
        qCWarning(lcNavigation) << "a page was pushed without a component or before the stack has a host";
        return nullptr;
    }
    // A bound component may only be made in the context it was written in.
    QQmlContext *context = page->creationContext() ? page->creationContext() : qmlContext(m_host);
    const size_t depthBefore = m_entries.size();
    // The page knows its place while it is made, so it can tell whether it slides in.
    owned->setPlace(int(depthBefore), 0);
    QObject *made = page->createWithInitialProperties({{QStringLiteral("lifecycle"), QVariant::fromValue(owned.get())},
                                                       {QStringLiteral("navigation"), QVariant::fromValue(this)}},
                                                      context);
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        qCWarning(lcNavigation) << "a page could not be made:" << page->errorString();
        delete made;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(this);
    item->setParentItem(m_host);
    // A page that pushes another while it is being made (in its Component.onCompleted) stays under it.
    const auto slot = m_entries.begin() + std::ptrdiff_t(std::min(depthBefore, m_entries.size()));
    PageLifecycle *pushed = owned.release();
    m_entries.insert(slot, {pushed, item});
    setDragOffset(0);
    update();
    // A page pushed on screen takes the keyboard, wherever it was (a row of the page below, the sidebar), so
    // that Tab and a screen reader go on in the page the viewer now sees.
    if (m_active && depthBefore > 0 && m_entries.back().item == item)
        item->forceActiveFocus(Qt::OtherFocusReason);
    emit depthChanged();
    return pushed;
}

bool NavigationStackModel::back()
{
    if (!canGoBack())
        return false;
    removeTop();
    setDragOffset(0);
    update();
    emit depthChanged();
    return true;
}

void NavigationStackModel::popToRoot()
{
    if (!canGoBack())
        return;
    while (canGoBack())
        removeTop();
    setDragOffset(0);
    update();
    emit depthChanged();
}

PageLifecycle *NavigationStackModel::replaceAll(QQmlComponent *page, PageLifecycle *lifecycle)
{
    const bool hadPages = !m_entries.empty();
    while (!m_entries.empty())
        removeTop();
    setDragOffset(0);
    PageLifecycle *made = push(page ? page : m_rootPage.data(), lifecycle);
    if (!made) {
        // Never an empty stack: the first page comes back.
        makeRootPage();
        if (hadPages && m_entries.empty())
            emit depthChanged();
    }
    return made;
}

PageLifecycle *NavigationStackModel::replaceTop(PageLifecycle *current, QQmlComponent *page, PageLifecycle *lifecycle)
{
    std::unique_ptr<PageLifecycle> owned(lifecycle);
    if (m_entries.empty() || m_entries.back().lifecycle != current || !page)
        return nullptr;
    removeTop();
    setDragOffset(0);
    PageLifecycle *made = push(page, owned.release());
    if (!made) {
        // The page under it comes back, or the first page to an empty stack.
        makeRootPage();
        update();
        emit depthChanged();
    }
    return made;
}

void NavigationStackModel::removeTop()
{
    const Entry top = m_entries.back();
    m_entries.pop_back();
    // Its work stops before anything else happens; the objects go on a later turn, since the back
    // button that asked for this lives in the page.
    top.lifecycle->setShown(false);
    top.lifecycle->setPlace(-1, -1);
    if (top.item) {
        top.item->setVisible(false);
        top.item->deleteLater();
    }
    top.lifecycle->deleteLater();
}

bool NavigationStackModel::handleKey(int key, int modifiers)
{
    const auto mods = Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier;
    // Qt moves the focus on from the first item up the way that takes Tab, which for a page that holds the
    // focus itself (one just pushed) is the window: Tab would go to the window's first control, the sidebar.
    // From the page it goes into the page, to its back button first.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        QQuickItem *top = m_entries.empty() ? nullptr : m_entries.back().item.data();
        if (top && top->window() && top->window()->activeFocusItem() == top) {
            const bool forward = key == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
            if (QQuickItem *next = top->nextItemInFocusChain(forward); next && next != top) {
                next->forceActiveFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return false;
    }
    const bool goesBack = (key == Qt::Key_Escape && mods == Qt::NoModifier)
        || (key == Qt::Key_Left && mods == Qt::AltModifier) || key == Qt::Key_Back;
    return goesBack && back();
}

bool NavigationStackModel::backSwipeCommits(qreal offset, qreal width, qreal velocity)
{
    return offset > 0 && (offset > width * backSwipeShare || velocity > backSwipeVelocity);
}

void NavigationStackModel::releaseBackSwipe(qreal velocity)
{
    const bool commits = backSwipeCommits(m_dragOffset, m_host ? m_host->width() : 0, velocity);
    // The page glides from where the finger left it: back to its place, or away with the pop.
    m_swiping = false;
    emit dragOffsetChanged();
    if (commits)
        back();
    else
        setDragOffset(0);
}

void NavigationStackModel::update()
{
    const int count = depth();
    // The page that leaves the screen is hidden before the one that arrives is shown, so their work
    // never overlaps.
    for (int i = 0; i < count; ++i) {
        const Entry &entry = m_entries[size_t(i)];
        PageLifecycle *page = entry.lifecycle;
        page->setPlace(i, count - 1 - i);
        if (entry.item)
            entry.item->setZ(i); // a later page is drawn over the earlier ones, whatever order they were made in
        if (i != count - 1 || !m_active)
            page->setShown(false);
    }
    if (count > 0)
        m_entries.back().lifecycle->setShown(m_active);
}

} // namespace orvane
