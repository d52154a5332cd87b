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
    if (on) {
        ++m_timesShown;
        m_shownScope.start([this](std::stop_token stop) { return whileShown(std::move(stop)); });
        emit shown();
    } else {
        m_shownScope.cancelAll();
        emit hidden();
    }
    emit shownChanged();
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
