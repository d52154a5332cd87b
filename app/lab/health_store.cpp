/*
 * Probes a fixed list of service addresses one after another, keeps a short pass or fail history
 * in the settings, and writes a plain text report. A run goes from startRun through runAll, which
 * awaits check for one probe at a time and replaces the visible results only when the last one is
 * done. A failed transfer becomes part of the probe's result and does not end the run, whereas a
 * cancelled run is dropped whole. Members are updated before changed() is emitted, so listeners
 * read a settled state.
 */
#include "health_store.h"

#include "lab_dates.h"
#include "lab_percent.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/transfer.h"

#include <QIODevice>
#include <QJsonArray>
#include <QSysInfo>

#include <limits>

namespace orvane {

namespace {

// Where a probe's body goes: nowhere, as it arrives, whatever its size.
class Discard final : public QIODevice
{
public:
    // Opened at once, because QIODevice refuses writes on a device that is not open.
    Discard() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Reports the full length as written; a smaller number would look like a short write to the
    // sender.
    qint64 writeData(const char *, qint64 length) override { return length; }
};

// The longest a probe may take in all, past its silence limit: the service client's own.
constexpr std::chrono::milliseconds totalLimit{60000};
// Names in the report are cut or padded to this width, so the status column lines up: "Website"
// gets 13 spaces.
constexpr int nameWidth = 20;
const QString none = QStringLiteral("\u2014");

// Gives an empty history when nothing is stored or the list is damaged, so callers need no error
// path.
QList<bool> storedHistory(const Settings &settings)
{
    const std::optional<QJsonArray> stored = settings.list(Health15Store::historyKey);
    if (!stored)
        return {};
    QList<bool> history;
    history.reserve(stored->size());
    for (const QJsonValue &value : *stored) {
        if (!value.isBool())
            return {}; // one stray element makes the whole list unusable
        history.append(value.toBool());
    }
    return history;
}

QString deviceLine()
{
    return QStringLiteral("Device ") + QSysInfo::productType() + u' ' + QSysInfo::productVersion()
        + QStringLiteral(" \u00b7 ") + QSysInfo::currentCpuArchitecture();
}

} // namespace

QList<Health15Probe> health15Probes()
{
    // fromLatin1 is enough as long as the ids, names and paths stay plain ASCII.
    const auto probe = [](const char *id, const char *name, const char *path) {
        Health15Probe made;
        made.id = QString::fromLatin1(id);
        made.name = QString::fromLatin1(name);
        made.path = QString::fromLatin1(path);
        return made;
    };
    return {
        probe("site", "Website", "/"),
        probe("version", "App version API", "/api/app/version"),
        probe("catalog", "Catalogue API", "/api/hu-catalog"),
        probe("messages", "Chat API", "/api/messages"),
        // The download page's package manifest.
        probe("manifest", "Package manifest", "/api/app/ipa"),
    };
}

bool health15Passes(const QList<Health15Probe> &probes)
{
    // Every probe has to pass; all_of is also true for an empty list.
    return std::all_of(probes.begin(), probes.end(), [](const Health15Probe &probe) { return probe.passes(); });
}

std::optional<qint64> health15AverageLatency(const QList<Health15Probe> &probes)
{
    qint64 sum = 0, count = 0;
    for (const Health15Probe &probe : probes) {
        // A probe without a time is left out of both sum and count, while a failed transfer that
        // took time is included. Times of 100 and 201 ms give 301 / 2 = 150, as the division drops
        // the fraction.
        if (probe.milliseconds) {
            sum += *probe.milliseconds;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

qint64 health15SuccessRate(const QList<bool> &history)
{
    return labPercent(history.count(true), history.size());
}

QString healthTimestamp(const QDateTime &time)
{
    return labDateTimeText(time, LabDateLength::mediumLength, LabDateLength::mediumLength);
}

Health15Store::Health15Store(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    reload();
}

void Health15Store::reload()
{
    const Settings &settings = m_services.settings;
    // Reads the stored values over the members; the probe results and a run in progress are not
    // touched.
    m_autoCheck = settings.flag(autoKey, false);
    m_history = storedHistory(settings);
    m_lastRun = settings.date(lastKey);
    emit changed();
}

void Health15Store::setAutoCheck(bool on)
{
    // An unchanged value neither writes the settings nor wakes the listeners.
    if (on == m_autoCheck)
        return;
    m_autoCheck = on;
    m_services.settings.setFlag(autoKey, on);
    emit changed();
}

QCoro::Task<> Health15Store::runAll(std::stop_token stop)
{
    // One run at a time: a second call returns at once and leaves the first to finish.
    if (m_running)
        co_return;
    m_running = true;
    emit changed();
    QList<Health15Probe> results;
    try {
        // Works on copies, so m_probes shows the previous results until the whole run is done. The
        // old status, time and error are cleared so that none can survive into the new result.
        for (Health15Probe probe : m_probes) {
            probe.status.reset();
            probe.milliseconds.reset();
            probe.error.reset();
            results.append(co_await check(std::move(probe), stop));
        }
    } catch (const Cancelled &) {
        // A stopped run leaves nothing behind but the end of `running`.
        m_running = false;
        emit changed();
        // Rethrown so that the caller learns of the cancellation; neither history nor settings
        // have been written by then.
        throw;
    }
    m_probes = results;
    m_running = false;
    m_lastRun = m_services.clock.now();
    m_history.append(health15Passes(m_probes));
    // Drops from the front, where the oldest runs are. One entry over the limit removes exactly
    // one.
    if (m_history.size() > historyLimit)
        m_history.remove(0, m_history.size() - historyLimit);
    m_services.settings.setDate(lastKey, *m_lastRun);
    QJsonArray stored;
    for (bool passed : m_history)
        stored.append(passed);
    m_services.settings.setList(historyKey, stored);
    emit changed();
}

QCoro::Task<Health15Probe> Health15Store::check(Health15Probe probe, std::stop_token stop)
{
    const QUrl url = m_services.base.resolved(QUrl(probe.path));
    // A base that is empty leaves the path relative, which ends here as "Bad URL". No time is
    // measured, so such a probe stays out of the average latency.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        probe.error = QStringLiteral("Bad URL");
        co_return probe;
    }
    Discard discard;
    TransferRequest request;
    request.url = url;
    // The transfer keeps no cache, so every probe reaches the service.
    request.headers = {{QByteArrayLiteral("User-Agent"), userAgent}};
    request.idleTimeout = timeout;
    // The larger of the two, so the overall limit can never cut in before the silence limit.
    request.totalTimeout = std::max(timeout, totalLimit);
    // No size cap is needed since the body is thrown away as it arrives.
    request.maxBytes = std::numeric_limits<qint64>::max();
    // The sink is a local of this coroutine and stays alive in its frame while the transfer is
    // awaited.
    request.sink = &discard;
    // Monotonic time, so a change of the wall clock during the transfer cannot distort the
    // measurement.
    const auto started = m_services.clock.monotonic();
    const auto elapsed = [&] {
        return qint64(
            std::chrono::duration_cast<std::chrono::milliseconds>(m_services.clock.monotonic() - started).count());
    };
    try {
        const TransferReply reply = co_await m_services.transfer.send(std::move(request), stop);
        probe.milliseconds = elapsed();
        // Any positive status is recorded, an error code such as 404 too; reaching this point only
        // means that the transfer itself did not throw.
        if (reply.status > 0)
            probe.status = reply.status;
    } catch (const TransferFailure &failure) {
        probe.milliseconds = elapsed();
        probe.error = failure.kind() == TransferFailure::Kind::TimedOut ? QStringLiteral("Timed out") : failure.text();
    } catch (const Failure &failure) {
        probe.milliseconds = elapsed();
        probe.error = failure.text();
    }
    probe.checkedAt = m_services.clock.now();
    co_return probe;
}

void Health15Store::startRun()
{
    // The lambda only passes on runAll's task and is no coroutine itself, so its capture is not
    // needed after the call.
    m_runs.start([this](std::stop_token stop) { return runAll(stop); });
}

void Health15Store::clearHistory()
{
    // Clears members and stored keys together, otherwise the next reload would bring the old runs
    // back. The latest probe results stay.
    m_history.clear();
    m_lastRun.reset();
    m_services.settings.remove(historyKey);
    m_services.settings.remove(lastKey);
    emit changed();
}

QString Health15Store::reportText(const QList<Anime> &titles) const
{
    QStringList lines{QStringLiteral("OrvaneAnime 1.5.0 (150) service report"),
                      QStringLiteral("Generated ") + healthTimestamp(m_services.clock.now()), deviceLine(), QString()};
    for (const Health15Probe &probe : m_probes) {
        // A value that is absent shows as a dash, and a missing error as nothing, so the columns
        // keep their order.
        lines << probe.name.left(nameWidth).leftJustified(nameWidth) + u' '
                + (probe.status ? QString::number(*probe.status) : none) + u' '
                + (probe.milliseconds ? QString::number(*probe.milliseconds) + QStringLiteral(" ms") : none) + u' '
                + probe.error.value_or(QString());
    }
    lines << QString();
    const qint64 total = titles.size();
    lines << QStringLiteral("Catalogue: ") + countedNoun(total, QStringLiteral("title"), QStringLiteral("titles"));
    // Guards the percentages against a total of zero; an empty catalogue gets the count line
    // alone.
    if (total > 0) {
        const auto count = [&](auto test) { return qint64(std::count_if(titles.begin(), titles.end(), test)); };
        const auto line = [&](const char *label, qint64 part) {
            return QString::fromUtf8(label) + QString::number(part) + QStringLiteral(" (")
                + QString::number(labPercent(part, total)) + QStringLiteral("%)");
        };
        lines << line("HU subtitles: ", count([](const Anime &anime) { return anime.hasHungarian; }))
              << line("Covers: ", count([](const Anime &anime) { return anime.cover.has_value(); }))
              << line("Synopsis: ", count([](const Anime &anime) { return !anime.synopsis.isEmpty(); }));
    }
    // Left out when no probe has a time, for instance before the first run.
    if (const auto average = averageLatency())
        lines << QStringLiteral("Average latency: ") + QString::number(*average) + QStringLiteral(" ms");
    lines << QStringLiteral("Success rate (last ")
            + countedNoun(m_history.size(), QStringLiteral("run"), QStringLiteral("runs")) + QStringLiteral("): ")
            + QString::number(successRate()) + u'%';
    return lines.join(u'\n');
}

} // namespace orvane
