#include "window_placement.h"

#include "platform/settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJsonObject>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace orvane {

QRect placeWindow(QSize wanted, const std::optional<StoredPlacement> &stored, const QRect &available,
                  const QMargins &frame)
{
    if (available.isEmpty())
        return stored ? stored->geometry : QRect(QPoint(0, 0), wanted);
    // The largest inner size whose frame still fits.
    const QSize room(std::max(1, available.width() - frame.left() - frame.right()),
                     std::max(1, available.height() - frame.top() - frame.bottom()));
    const bool storedUsable = stored && stored->geometry.width() >= WindowPlacement::minimumSide
        && stored->geometry.height() >= WindowPlacement::minimumSide;
    const QSize size = (storedUsable ? stored->geometry.size() : wanted).boundedTo(room);
    // The frame's top left corner: where it was, or centred, then moved in so that the whole frame fits.
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    QPoint corner = storedUsable ? stored->geometry.topLeft() - QPoint(frame.left(), frame.top())
                                 : available.topLeft()
            + QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2);
    corner.setX(std::clamp(corner.x(), available.left(), available.left() + available.width() - outer.width()));
    corner.setY(std::clamp(corner.y(), available.top(), available.top() + available.height() - outer.height()));
    return {corner + QPoint(frame.left(), frame.top()), size};
}

WindowPlacement::WindowPlacement(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings) {}

std::optional<StoredPlacement> WindowPlacement::stored() const
{
    const std::optional<QJsonObject> map = m_settings.map(QLatin1String(key));
    if (!map)
        return std::nullopt;
    const QJsonObject &m = *map;
    for (const char *field : {"x", "y", "width", "height"}) {
        if (!m.value(QLatin1String(field)).isDouble())
            return std::nullopt;
    }
    return StoredPlacement{
        QRect(m.value(u"x").toInt(), m.value(u"y").toInt(), m.value(u"width").toInt(), m.value(u"height").toInt()),
        m.value(u"maximized").toBool(false)};
}

void WindowPlacement::attach(QWindow *window, QSize wanted)
{
    if (!window || m_window)
        return;
    m_window = window;
    m_wanted = wanted;
    const std::optional<StoredPlacement> kept = stored();
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Placed before it is shown, so that the window manager is asked for this place from the start.
    if (screen)
        window->setGeometry(placeWindow(wanted, kept, screen->availableGeometry(), {}));
    // The frame is known once the window manager has framed the window and it is exposed: fit it then, once.
    window->installEventFilter(this);
    connect(window, &QWindow::xChanged, this, &WindowPlacement::keep);
    connect(window, &QWindow::yChanged, this, &WindowPlacement::keep);
    connect(window, &QWindow::widthChanged, this, &WindowPlacement::keep);
    connect(window, &QWindow::heightChanged, this, &WindowPlacement::keep);
    connect(window, &QWindow::windowStateChanged, this, &WindowPlacement::keep);
    if (kept && kept->maximized)
        window->showMaximized();
    else
        window->show();
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Expose)
        fit();
    // What the window is left as, read once more as it goes: a change the window manager made last may not
    // have been announced.
    if (watched == m_window && event->type() == QEvent::Hide)
        keep();
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::fit()
{
    if (!m_window || m_fitted || !m_window->isExposed())
        return;
    const QMargins frame = m_window->frameMargins();
    const QScreen *screen = m_window->screen();
    if (!screen || (m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    m_fitted = true;
    const QRect wanted
        = placeWindow(m_wanted, StoredPlacement{m_window->geometry(), false}, screen->availableGeometry(), frame);
    if (wanted != m_window->geometry())
        m_window->setGeometry(wanted);
}

void WindowPlacement::keep()
{
    if (!m_window || !m_window->handle())
        return;
    const Qt::WindowStates states = m_window->windowStates();
    std::optional<StoredPlacement> kept = stored();
    StoredPlacement now = kept.value_or(StoredPlacement{m_window->geometry(), false});
    now.maximized = states.testFlag(Qt::WindowMaximized);
    // A maximised or full-screen window keeps the size it will return to.
    if (!(states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        now.geometry = m_window->geometry();
    if (kept && *kept == now)
        return;
    m_settings.setMap(QLatin1String(key),
                      QJsonObject{{QStringLiteral("x"), now.geometry.x()},
                                  {QStringLiteral("y"), now.geometry.y()},
                                  {QStringLiteral("width"), now.geometry.width()},
                                  {QStringLiteral("height"), now.geometry.height()},
                                  {QStringLiteral("maximized"), now.maximized}});
}

} // namespace orvane
