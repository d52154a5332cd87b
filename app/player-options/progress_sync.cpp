/*
 * Position changes from the playback run through a permission check and a step check, and those
 * that pass become a JSON snapshot handed to a background task. The task sends it, checks that the
 * reply is a JSON object, and brings a failure text back to the object if it still exists. The
 * last posted step is remembered per route, so a new route starts counting afresh.
 */
#include "progress_sync.h"

#include "app/client/api_client.h"
#include "app/client/playback_route.h"
#include "app/client/reply_reading.h"
#include "app/playback/playback.h"
#include "app/player-options/player_settings.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "platform/task_scope.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace orvane {

namespace {

// One post; the failure's text, or nothing on success or cancellation.
QCoro::Task<std::optional<QString>> send(APIClient &api, QJsonObject body, std::stop_token stop)
{
    try {
        const QByteArray reply = co_await api.request(ProgressSync::path, "POST", {}, body, stop);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
        // A request that went through still counts as failed when its reply is empty or not JSON.
        if (error.error != QJsonParseError::NoError)
            throw AppFailure(error.errorString());
        if (!document.isObject())
            throw AppFailure(QStringLiteral("Unsupported server response."));
        co_return std::nullopt;
    } catch (const Cancelled &) {
        co_return std::nullopt;
    } catch (const std::exception &failure) {
        // A stop can also surface as an ordinary error, which must not become a warning.
        if (stop.stop_requested())
            co_return std::nullopt;
        co_return failureText(failure);
    }
}

} // namespace

ProgressSync::ProgressSync(Playback &playback, Services services, QObject *parent)
    : QObject(parent), m_playback(&playback), m_api(services.api), m_settings(services.settings),
      m_tasks(services.tasks), m_routeId(playback.route().id)
{
    connect(&playback, &Playback::positionChanged, this, [this] {
        if (m_playback)
            track(m_playback->position());
    });
    connect(&playback, &Playback::routeChanged, this, [this] {
        // A next episode or a reloaded source posts again from its own 10th second.
        if (m_playback && m_playback->route().id != m_routeId) {
            // Storing the new id keeps later signals for the same route from resetting the step
            // and posting it twice.
            m_routeId = m_playback->route().id;
            m_syncedBucket = -1;
        }
    });
}

QJsonObject ProgressSync::body(const PlaybackRoute &route, double position, double duration, bool completed)
{
    const Anime &anime = *route.anime;
    return {{QStringLiteral("animeId"), anime.id},
            {QStringLiteral("episode"), route.episode},
            {QStringLiteral("time"), position},
            {QStringLiteral("duration"), duration},
            {QStringLiteral("title"), anime.title},
            {QStringLiteral("cover"), anime.cover ? anime.cover->toString() : QString()},
            {QStringLiteral("completed"), completed}};
}

bool ProgressSync::allowed() const
{
    return m_playback && m_settings.flag(PlayerSettings::syncProgressKey, true)
        && !m_playback->route().url.isLocalFile() && m_api.user().has_value();
}

void ProgressSync::track(double position)
{
    if (!allowed())
        return;
    // Whole seconds divided by 30: 10 and 29.9 give 0, 30 gives 1, 95 gives 3. Seeking back from
    // 95 to 40 gives 1, which differs from 3 and posts again.
    const int bucket = int(qint64(position) / stepSeconds);
    if (bucket == m_syncedBucket || position < firstPostSeconds)
        return;
    // Set before sending, so a failed post is not repeated within the same step.
    m_syncedBucket = bucket;
    startPost();
}

void ProgressSync::finish()
{
    if (allowed())
        startPost();
}

void ProgressSync::startPost()
{
    const PlaybackRoute &route = m_playback->route();
    if (!route.anime)
        return;
    const QJsonObject post
        = body(route, m_playback->position(), m_playback->duration(), m_playback->phase() == PlaybackPhase::Ended);
    m_tasks.start([api = &m_api, post, self = QPointer<ProgressSync>(this)](std::stop_token stop) {
        // The weak pointer and JSON are copied into the coroutine, but the API client is only
        // referenced and must outlive the task.
        return report(*api, post, self, stop);
    });
}

QCoro::Task<> ProgressSync::report(APIClient &api, QJsonObject post, QPointer<ProgressSync> self, std::stop_token stop)
{
    const std::optional<QString> failure = co_await send(api, std::move(post), stop);
    if (failure && self)
        self->setSaveMessage(failurePrefix + *failure);
}

void ProgressSync::setSaveMessage(const QString &message)
{
    // Successful posts never come here, so an earlier warning stays.
    m_saveMessage = message;
    emit saveMessageChanged();
}

} // namespace orvane
