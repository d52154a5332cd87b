#pragma once
// Where the app's window opens and what of it the next launch restores: its size, its position and
// whether it was maximised, kept under "window.placement.v1". The window and its frame (the title bar a
// window manager adds) always fit in the screen's available area, so no part of it is out of reach.

#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <optional>

class QWindow;

namespace orvane {

class Settings;

// What is kept of a window between launches: its inner geometry while it was neither maximised nor full
// screen, and whether it was maximised.
struct StoredPlacement
{
    QRect geometry;
    bool maximized = false;
    friend bool operator==(const StoredPlacement &, const StoredPlacement &) = default;
};

// The inner geometry of a window whose frame adds `frame` around it: the stored geometry (or `wanted`,
// centred, without one), shrunk so that the frame fits in `available` and moved inside it. A stored place
// that no longer fits (a smaller or removed screen) keeps its size where it can and is moved in.
QRect placeWindow(QSize wanted, const std::optional<StoredPlacement> &stored, const QRect &available,
                  const QMargins &frame);

class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    static constexpr auto key = "window.placement.v1";
    // Smaller than this a stored size is not taken: the window would open too small to use.
    static constexpr int minimumSide = 200;

    explicit WindowPlacement(Settings &settings, QObject *parent = nullptr);

    std::optional<StoredPlacement> stored() const;

    // Places the hidden window and shows it there, maximised if it was left so; fits it again once its
    // frame is known, and from then on keeps its geometry and state.
    void attach(QWindow *window, QSize wanted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void keep();

    Settings &m_settings;
    QPointer<QWindow> m_window;
    QSize m_wanted;
    bool m_fitted = false;
};

} // namespace orvane
