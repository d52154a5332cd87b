/*
 * Resolves a stream for episode 1 of the catalogue's first title and wraps it in a Playback for
 * the sheet to show. The constructor tries at once and again on titlesChanged, so titles may be
 * there already or come later. resolveFirst() starts at most one task, and resolve() then
 * announces either a playback or an error text through the same signal.
 */
#include "options_preview.h"

#include "app/client/catalog_model.h"
#include "app/client/reply_reading.h"
#include "app/playback/now_playing.h"
#include "platform/failure.h"
#include "platform/mpv_player.h"

namespace orvane {

namespace {

const QString previewLanguage = QStringLiteral("hun");

} // namespace

PlayerOptionsPreview::PlayerOptionsPreview(Services services, QObject *parent)
    : QObject(parent), m_services(services), m_player(std::make_unique<MpvPlayer>(MpvPlayer::Output::None)),
      m_nowPlaying(std::make_unique<NowPlaying>(services.clock))
{
    connect(&m_services.catalog, &CatalogModel::titlesChanged, this, &PlayerOptionsPreview::resolveFirst);
    resolveFirst();
}

// Defined here because the unique_ptr members need MediaPlayer and NowPlaying as complete types.
PlayerOptionsPreview::~PlayerOptionsPreview() = default;

void PlayerOptionsPreview::resolveFirst()
{
    const QList<Anime> &titles = m_services.catalog.titles();
    if (m_resolving || m_playback || titles.isEmpty())
        return;
    m_resolving = true;
    // Copied, because the list behind the reference may change while the task waits.
    const Anime first = titles.first();
    m_tasks.start([self = QPointer<PlayerOptionsPreview>(this), first](std::stop_token stop) {
        return resolve(self, first, stop);
    });
}

QCoro::Task<> PlayerOptionsPreview::resolve(QPointer<PlayerOptionsPreview> self, Anime anime, std::stop_token stop)
{
    try {
        const StreamInfo info = co_await self->m_services.catalog.resolveStream(anime, 1, previewLanguage, false, stop);
        // The object can be destroyed during the wait; self is then null and no member may be
        // touched.
        if (!self)
            co_return;
        PlaybackRoute route = self->m_services.catalog.buildRoute(anime, 1, previewLanguage, info);
        const Services &s = self->m_services;
        self->m_playback = std::make_unique<Playback>(
            std::move(route),
            Playback::Services{*self->m_player, s.settings, s.clock, s.library, s.transfer, *self->m_nowPlaying});
    } catch (const Failure &failure) { // Cancelled is no Failure: it unwinds, touching nothing
        if (self)
            self->m_error = failure.text();
    }
    if (self)
        emit self->playbackChanged();
}

} // namespace orvane
