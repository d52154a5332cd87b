/*
 * Passes one covered flag on to the pages that follow it.
 */
#include "window_cover.h"

namespace orvane {

void WindowCover::setCovered(bool on)
{
    if (m_covered == on)
        return;
    m_covered = on;
    emit coveredChanged();
}

void followCover(PageLifecycle &page, const WindowCover *cover)
{
    if (!cover)
        return;
    // The signal fires only on later changes, so the current state is copied first.
    page.setCovered(cover->isCovered());
    QObject::connect(cover, &WindowCover::coveredChanged, &page,
                     [&page, cover] { page.setCovered(cover->isCovered()); });
}

} // namespace orvane
