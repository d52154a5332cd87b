#include "schedule_screen.h"

#include "app/client/api_client.h"
#include "platform/clock.h"
#include "platform/failure.h"

#include <QPointer>

namespace orvane {

namespace {

double secondsOf(const QDateTime &now)
{
    return double(now.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

ScheduleScreen::ScheduleScreen(APIClient &api, Clock &clock, QObject *parent)
    : PageLifecycle(parent), m_api(api), m_clock(clock),
      m_refresher([this](std::stop_token stop) { return load(stop); })
{
    setTitle(QStringLiteral("Release schedule"));
    setLargeTitle(false);
}

ScheduleScreen::~ScheduleScreen() = default;

QCoro::Task<> ScheduleScreen::whileShown(std::stop_token stop)
{
    co_await load(stop);
}

void ScheduleScreen::retry()
{
    m_retries.start([this](std::stop_token stop) { return load(stop); });
}

void ScheduleScreen::open(int index)
{
    // The schedule names the airing episode, but the title opens where the viewer starts.
    if (index >= 0 && index < m_entries.size())
        emit titleRequested(m_entries[index].anime, 1);
}

QCoro::Task<> ScheduleScreen::load(std::stop_token stop)
{
    const QPointer self(this);
    ++m_loads;
    emit changed();
    try {
        QList<AiringEntry> entries = co_await fetch(stop);
        m_error.clear();
        setEntries(std::move(entries));
    } catch (const Failure &failure) {
        // A failure that arrives after the stop belongs to a load nobody looks at any more.
        if (!stop.stop_requested())
            m_error = failure.text();
    } catch (...) {
        // Stopped: the screen may be gone already.
        if (self) {
            --self->m_loads;
            emit self->changed();
        }
        throw;
    }
    --m_loads;
    emit changed();
}

QCoro::Task<QList<AiringEntry>> ScheduleScreen::fetch(std::stop_token stop)
{
    // The service's cache first; whatever goes wrong there, AniList is asked instead.
    try {
        const QByteArray body = co_await m_api.request(
            cachePath, "GET",
            {{QStringLiteral("op"), QStringLiteral("airing")}, {QStringLiteral("q"), QStringLiteral("week")}},
            std::nullopt, stop);
        QList<AiringEntry> entries = cachedAiringEntries(body, secondsOf(m_clock.now()));
        if (!entries.isEmpty())
            co_return entries;
    } catch (const Failure &) {
    }
    throwIfStopped(stop);
    const QJsonObject data
        = co_await m_api.queryMetadata(airingQuery(), airingVariables(secondsOf(m_clock.now())), stop);
    co_return airingEntries(data, secondsOf(m_clock.now()));
}

void ScheduleScreen::setEntries(QList<AiringEntry> entries)
{
    m_entries = std::move(entries);
    QList<AlertRow> rows;
    rows.reserve(m_entries.size());
    for (const AiringEntry &entry : std::as_const(m_entries))
        rows.append(airingRow(entry));
    makeKeysUnique(rows);
    m_rows.setItems(rows);
}

} // namespace orvane
