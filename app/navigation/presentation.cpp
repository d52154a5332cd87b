/*
 * Holds the state of a sheet and works out its size. A drag feeds setDragOffset until releaseDrag
 * clears it and turns the distance and speed into another height, a request to dismiss or nothing.
 * Such requests pass through requestDismiss, which can refuse, while dismiss ignores
 * dismissDisabled. One signal, detentChanged, also announces changes of resizable and fixedHeight.
 */
#include "presentation.h"

#include <algorithm>
#include <cmath>

namespace orvane {

PresentationModel::PresentationModel(QObject *parent) : QObject(parent) {}

void PresentationModel::setDetent(Detent detent)
{
    const Detent allowed = m_resizable ? detent : Large;
    if (m_detent == allowed)
        return;
    m_detent = allowed;
    emit detentChanged();
}

void PresentationModel::setResizable(bool resizable)
{
    if (m_resizable == resizable)
        return;
    m_resizable = resizable;
    // Set directly rather than through setDetent, so that one detentChanged covers both the flag
    // and the height.
    if (!resizable)
        m_detent = Large;
    emit detentChanged();
}

void PresentationModel::setFixedHeight(qreal height)
{
    if (m_fixedHeight == height)
        return;
    m_fixedHeight = height;
    emit detentChanged();
}

void PresentationModel::setDismissDisabled(bool disabled)
{
    if (m_dismissDisabled == disabled)
        return;
    m_dismissDisabled = disabled;
    emit dismissDisabledChanged();
}

void PresentationModel::setDragOffset(qreal offset)
{
    // A drag that begins at offset 0 matches the stored value but must still turn dragging on.
    if (m_dragOffset == offset && m_dragging)
        return;
    m_dragOffset = offset;
    m_dragging = true;
    emit dragOffsetChanged();
}

void PresentationModel::present()
{
    m_dragOffset = 0;
    m_dragging = false;
    emit dragOffsetChanged();
    setDetent(m_resizable ? Medium : Large);
    if (m_presented)
        return;
    m_presented = true;
    // The content is made first, so that it is there when the layer shows.
    if (!m_wasPresented) {
        m_wasPresented = true;
        emit wasPresentedChanged();
    }
    emit presentedChanged();
}

void PresentationModel::dismiss()
{
    if (!m_presented)
        return;
    m_presented = false;
    emit presentedChanged();
    emit dismissed();
}

bool PresentationModel::requestDismiss()
{
    if (!m_presented || m_dismissDisabled)
        return false;
    dismiss();
    return true;
}

void PresentationModel::releaseDrag(qreal velocity, qreal sheetHeight)
{
    const qreal offset = m_dragOffset;
    m_dragOffset = 0;
    m_dragging = false;
    emit dragOffsetChanged();
    // For a sheet 600 high, a release more than 150 below its place counts as down; a shorter
    // drag, say 20, needs a velocity above 1000.
    const bool down = offset > sheetHeight * dragShare || (offset > 0 && velocity > flingVelocity);
    const bool up = offset < -growDistance || (offset < 0 && velocity < -flingVelocity);
    if (down) {
        // A resizable sheet steps from large to medium first; the next drag down asks to dismiss.
        if (m_detent == Large && m_resizable)
            setDetent(Medium);
        else
            requestDismiss();
    } else if (up && m_detent == Medium) {
        setDetent(Large);
    }
}

bool PresentationModel::isCardWindow(qreal windowWidth)
{
    return windowWidth >= cardFromWidth;
}

qreal PresentationModel::sheetWidth(qreal windowWidth) const
{
    return isCardWindow(windowWidth) ? std::min(cardMaxWidth, windowWidth - 2 * cardMargin) : windowWidth;
}

qreal PresentationModel::sheetHeight(qreal windowWidth, qreal windowHeight, qreal needed) const
{
    // A card in a window 600 high gets min(680, 504) = 504, a phone sheet in one 800 high gets
    // 752. The floor of 0 keeps a tiny window from giving a negative height.
    const qreal tallest = isCardWindow(windowWidth)
        ? std::max<qreal>(0, std::min(cardMaxHeight, windowHeight - 2 * cardMargin))
        : std::max<qreal>(0, windowHeight - largeTopGap);
    if (m_fixedHeight > 0)
        return std::min(std::max(m_fixedHeight, needed), tallest);
    if (isCardWindow(windowWidth) || m_detent == Large)
        return tallest;
    return std::round(windowHeight * mediumShare);
}

} // namespace orvane
