#pragma once
// What the window shows under its roots: its colour, the theme's background, or black under the opened
// player, which then draws nothing else under it, so that the window's black is the picture's bars; and
// whether the backdrop is drawn, which it is not under the player nor under the splash, which covers it
// whole until it fades.

#include <QColor>
#include <QObject>

namespace orvane {

class BootAnimation;
class OrvanePaletteStore;
class PlayerPresenter;

class WindowLook : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color NOTIFY changed FINAL)
    Q_PROPERTY(bool backdropShown READ backdropShown NOTIFY changed FINAL)
public:
    WindowLook(const OrvanePaletteStore &palette, const PlayerPresenter &player, const BootAnimation &boot,
               QObject *parent = nullptr);

    QColor color() const;
    bool backdropShown() const;

signals:
    void changed();

private:
    const OrvanePaletteStore &m_palette;
    const PlayerPresenter &m_player;
    const BootAnimation &m_boot;
};

} // namespace orvane
