/*
 * Turns what a page's owner says about showing and covering into starts and stops of the page's
 * work. Both of those setters store their flag and call updateWork, which compares the wanted
 * state with m_working and touches the scope only when they differ. A setter given the value it
 * already holds emits nothing.
 */
#include "page_lifecycle.h"

namespace orvane {

PageLifecycle::PageLifecycle(QObject *parent) : QObject(parent) {}

// The scope member stops the work on destruction; a page destroyed while shown emits no `hidden`, since
// nobody may look at a half-destroyed object.
PageLifecycle::~PageLifecycle() = default;

void PageLifecycle::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void PageLifecycle::setLargeTitle(bool large)
{
    if (m_largeTitle == large)
        return;
    m_largeTitle = large;
    emit titleChanged();
}

void PageLifecycle::setShown(bool on)
{
    if (m_shown == on)
        return;
    m_shown = on;
    if (on)
        ++m_timesShown;
    // The work is switched before the signals go out, so a handler of `shown` runs after the
    // start.
    updateWork();
    if (on)
        emit shown();
    else
        emit hidden();
    emit shownChanged();
}

void PageLifecycle::setCovered(bool on)
{
    if (m_covered == on)
        return;
    m_covered = on;
    updateWork();
    emit coveredChanged();
}

void PageLifecycle::updateWork()
{
    // Hiding a covered page finds this false already and cancels nothing; uncovering a hidden one
    // starts nothing.
    const bool work = m_shown && !m_covered;
    if (work == m_working)
        return;
    m_working = work;
    if (work)
        m_shownScope.start([this](std::stop_token stop) { return whileShown(std::move(stop)); });
    else
        m_shownScope.cancelAll();
}

void PageLifecycle::setPlace(int index, int depthFromTop)
{
    if (m_index == index && m_depthFromTop == depthFromTop)
        return;
    m_index = index;
    m_depthFromTop = depthFromTop;
    emit placeChanged();
}

QCoro::Task<> PageLifecycle::whileShown(std::stop_token)
{
    co_return;
}

} // namespace orvane
