/*
 * Derives the window's colour and the backdrop's visibility afresh on each read from three objects
 * held by reference, which must outlive it. Their change signals are all forwarded to the one
 * changed signal, so both properties are read again whichever source moved.
 */
#include "window_look.h"

#include "app/kit/boot_animation.h"
#include "app/player/player_presenter.h"
#include "app/theme/palette_store.h"

namespace orvane {

WindowLook::WindowLook(const OrvanePaletteStore &palette, const PlayerPresenter &player, const BootAnimation &boot,
                       QObject *parent)
    : QObject(parent), m_palette(palette), m_player(player), m_boot(boot)
{
    connect(&palette, &OrvanePaletteStore::changed, this, &WindowLook::changed);
    connect(&player, &PlayerPresenter::coveringChanged, this, &WindowLook::changed);
    connect(&boot, &BootAnimation::showingChanged, this, &WindowLook::changed);
}

QColor WindowLook::color() const
{
    return m_player.isCovering() ? QColor(Qt::black) : m_palette.background();
}

bool WindowLook::backdropShown() const
{
    return !m_player.isCovering() && !m_boot.showing();
}

} // namespace orvane
