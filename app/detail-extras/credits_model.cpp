#include "credits_model.h"

#include "extras_services.h"

#include "app/client/api_client.h"
#include "platform/failure.h"

namespace orvane {

CreditsModel::CreditsModel(QObject *parent) : CreditsModel(*DetailExtrasServices::api, parent) {}

CreditsModel::CreditsModel(APIClient &api, QObject *parent) : QObject(parent), m_api(api) {}

CreditsModel::Phase CreditsModel::phase() const
{
    if (m_loading)
        return Phase::Loading;
    if (!m_credits.staff.isEmpty() || !m_credits.cast.isEmpty())
        return Phase::Filled;
    return m_error ? Phase::Failed : Phase::Empty;
}

void CreditsModel::setAnime(const Anime &anime)
{
    m_anime = anime;
    setMediaId(anime.id);
}

void CreditsModel::setMediaId(qint64 id)
{
    if (m_mediaId == id)
        return;
    m_mediaId = id;
    emit mediaIdChanged();
    // Another title's people are not this one's.
    m_tasks.cancelAll();
    setLoading(false);
    m_error.reset();
    setCredits({});
    if (m_shown)
        start();
}

void CreditsModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    // A block whose staff is loaded does not load again when it comes back.
    if (shown && m_credits.staff.isEmpty()) {
        start();
    } else if (!shown) {
        // The stopped load unwinds without touching anything; it is over as far as the block goes.
        m_tasks.cancelAll();
        setLoading(false);
    }
}

void CreditsModel::retry()
{
    start();
}

void CreditsModel::start()
{
    if (m_mediaId < 1)
        return;
    m_tasks.start([this, id = m_mediaId](std::stop_token stop) { return load(id, stop); });
}

void CreditsModel::toggleExpanded()
{
    m_expanded = !m_expanded;
    emit expandedChanged();
    showTiles();
}

QCoro::Task<> CreditsModel::load(qint64 mediaID, std::stop_token stop)
{
    if (m_loading)
        co_return;
    setLoading(true);
    try {
        const QJsonObject data
            = co_await m_api.queryMetadata(creditsQuery(), QJsonObject{{QStringLiteral("id"), mediaID}}, stop);
        setCredits(parseCredits(data));
        m_error.reset();
    } catch (const Failure &failure) {
        // The lists of the last good load stay on screen.
        m_error = creditsErrorText(failure.text());
    }
    // Cancelled passes by: a stop comes from this object's going or hiding, which settled the state.
    setLoading(false);
    emit phaseChanged();
}

void CreditsModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit phaseChanged();
}

void CreditsModel::setCredits(CreditsData credits)
{
    if (m_credits == credits)
        return;
    m_credits = std::move(credits);
    m_studios.setItems(studioChips(m_credits.studios));
    showTiles();
    emit creditsChanged();
    emit phaseChanged();
}

void CreditsModel::showTiles()
{
    m_staff.setItems(staffTiles(m_credits.staff, m_expanded ? m_credits.staff.size() : collapsedStaff));
    m_cast.setItems(castTiles(m_credits.cast, m_expanded ? m_credits.cast.size() : collapsedCast));
}

} // namespace orvane
