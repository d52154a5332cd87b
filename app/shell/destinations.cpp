// Which screen makes each destination a screen may ask the navigator for, and each section's first page.
// A section left out here shows an empty page until its screen exists.

#include "composition_root.h"

#include "app/client/api_client.h"
#include "app/detail/detail_screen.h"
#include "app/navigation/navigator.h"
#include "app/player/player_presenter.h"

namespace orvane {

void CompositionRoot::defineDestinations()
{
    Navigator &navigator = *m_navigator;
    // Every title opens its page; the page hands the episodes it starts to the full-screen player.
    navigator.define(Navigator::Kind::Title, QStringLiteral("Orvane.Detail"), QStringLiteral("NativeDetail"),
                     [this](const Navigator::Request &request) -> PageLifecycle * {
                         DetailScreen::Services services{*m_catalog,
                                                         *m_api,
                                                         *m_library,
                                                         *m_credits,
                                                         [this](std::optional<PlaybackRoute> &route) { m_player->present(route); },
                                                         m_api->base()};
                         return new DetailScreen(std::move(services), request.anime, request.episode);
                     });
}

} // namespace orvane
