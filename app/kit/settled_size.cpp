/*
 * Passes a changed size on once control returns to the event loop, so width and height set one
 * after the other give one signal.
 */
#include "settled_size.h"

namespace orvane {

SettledSize::SettledSize(QObject *parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(0);
    connect(&m_quiet, &QTimer::timeout, this, &SettledSize::settle);
}

void SettledSize::setInputWidth(qreal width)
{
    if (m_inputWidth == width)
        return;
    m_inputWidth = width;
    m_quiet.start();
    emit inputChanged();
}

void SettledSize::setInputHeight(qreal height)
{
    if (m_inputHeight == height)
        return;
    m_inputHeight = height;
    m_quiet.start();
    emit inputChanged();
}

void SettledSize::settle()
{
    // A size that went from 100 to 120 and back before the timer fired emits nothing.
    if (m_width == m_inputWidth && m_height == m_inputHeight)
        return;
    m_width = m_inputWidth;
    m_height = m_inputHeight;
    emit settled();
}

} // namespace orvane
