#include "player_window_state.h"

namespace orvane {

void PlayerWindowState::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window) {
        m_opened = m_window->windowStates();
        m_beforeFullScreen = m_opened;
        // The desktop may change the state as well (its own full-screen key, a maximise).
        connect(m_window, &QWindow::windowStateChanged, this, [this] {
            const bool fullScreen = isFullScreen();
            if (fullScreen != m_fullScreen) {
                m_fullScreen = fullScreen;
                emit fullScreenChanged();
            }
        });
    }
    m_fullScreen = isFullScreen();
    emit windowChanged();
    emit fullScreenChanged();
}

bool PlayerWindowState::isFullScreen() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowFullScreen);
}

void PlayerWindowState::toggle()
{
    if (!m_window)
        return;
    if (leave())
        return;
    m_beforeFullScreen = m_window->windowStates();
    setStates((m_beforeFullScreen & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
}

bool PlayerWindowState::leave()
{
    if (!isFullScreen())
        return false;
    // A window that was full screen before the player made it so leaves for the plain window.
    setStates(m_beforeFullScreen & ~(Qt::WindowFullScreen | Qt::WindowMinimized));
    return true;
}

void PlayerWindowState::restore()
{
    if (m_window && m_window->windowStates() != m_opened)
        setStates(m_opened);
}

void PlayerWindowState::setStates(Qt::WindowStates states)
{
    m_window->setWindowStates(states);
    const bool fullScreen = isFullScreen();
    if (fullScreen != m_fullScreen) {
        m_fullScreen = fullScreen;
        emit fullScreenChanged();
    }
}

} // namespace orvane
