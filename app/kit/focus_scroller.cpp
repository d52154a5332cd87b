#include "focus_scroller.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>

namespace orvane {

double revealOffset(double offset, double viewHeight, double contentHeight, double top, double bottom, double margin)
{
    // A list guesses its length from the rows it has made; a row it has made counts where it lies.
    const double most = std::max({0.0, contentHeight - viewHeight, bottom - viewHeight});
    double wanted = offset;
    if (top - margin < offset || bottom - top + 2 * margin > viewHeight)
        wanted = top - margin;
    else if (bottom + margin > offset + viewHeight)
        wanted = bottom + margin - viewHeight;
    return std::clamp(wanted, 0.0, most);
}

void FocusScroller::setFlickable(QQuickItem *flickable)
{
    if (flickable == m_flickable)
        return;
    if (m_flickable)
        disconnect(m_flickable, nullptr, this, nullptr);
    m_flickable = flickable;
    if (m_flickable)
        connect(m_flickable, &QQuickItem::windowChanged, this, &FocusScroller::watchWindow);
    watchWindow();
    emit flickableChanged();
}

void FocusScroller::watchWindow()
{
    disconnect(m_focusWatch);
    if (QQuickWindow *window = m_flickable ? m_flickable->window() : nullptr)
        m_focusWatch = connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusScroller::follow);
}

void FocusScroller::follow()
{
    QQuickWindow *window = m_flickable ? m_flickable->window() : nullptr;
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    auto *content = m_flickable ? m_flickable->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!focused || !content || !content->isAncestorOf(focused))
        return;
    if (!m_flickable->isVisible())
        return;
    // A press that focuses a control lies on the control already: the page does not move under the pointer,
    // which would carry the release to whatever has come under it.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const QRectF span = focused->mapRectToItem(content, QRectF(0, 0, focused->width(), focused->height()));
    // A list's offsets start at its origin, less the room before its first row, and its rows end the room
    // after them further on.
    const double start = m_flickable->property("originY").toDouble() - m_flickable->property("topMargin").toDouble();
    const double extent = m_flickable->property("contentHeight").toDouble()
        + m_flickable->property("topMargin").toDouble() + m_flickable->property("bottomMargin").toDouble();
    const double offset = m_flickable->property("contentY").toDouble();
    const double next = start
        + revealOffset(offset - start, m_flickable->height(), extent, span.top() - start, span.bottom() - start,
                       margin);
    if (next != offset)
        m_flickable->setProperty("contentY", next);
}

} // namespace orvane
