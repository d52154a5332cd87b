/*
 * Holds the room's settings and last measured figures, and keeps both in step with the settings
 * store. Reloading, clearing and refreshing all lead to startRound, which either starts the
 * measuring coroutine or leaves a flag for the one already running. The coroutine copies what it
 * needs, measures on a worker and puts the result into the figures once it is back. Clearing
 * changes the settings and marks the time first, so that the round it asks for sees the new state.
 */
#include "storage_store.h"

#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "platform/worker_thread.h"

#include <algorithm>

namespace orvane {

namespace {

// Applied both on reading and on writing: 20 becomes 50 and 800 becomes 500, so a stored value out
// of range never reaches the figures.
qint64 keptCap(qint64 megabytes)
{
    return std::clamp(megabytes, Storage15Store::minCapMB, Storage15Store::maxCapMB);
}

// What a round on the worker brings back.
struct Measured
{
    QList<Storage15Bucket> buckets;
    qint64 cacheBytes = 0;
};

} // namespace

// Static, so a launch can ask without making a store and starting a measurement. With no cap
// stored the result is 200 * 1,000,000 = 200,000,000 bytes; no value means no trimming.
std::optional<qint64> Storage15Store::launchTrimBytes(const Settings &settings)
{
    if (!settings.flag(autoCleanKey, true))
        return std::nullopt;
    // Megabytes as the room writes sizes: decimal.
    constexpr qint64 megabyte = 1000 * 1000;
    return keptCap(settings.integer(capKey).value_or(defaultCapMB)) * megabyte;
}

Storage15Store::Storage15Store(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    reload();
}

void Storage15Store::reload()
{
    const Settings &settings = m_services.settings;
    m_figures.autoClean = settings.flag(autoCleanKey, true);
    m_figures.capMB = keptCap(settings.integer(capKey).value_or(defaultCapMB));
    m_lastCleanup = settings.date(lastCleanupKey);
    // Announces the settings at once; the sizes follow when the round ends.
    emit changed();
    refresh();
}

void Storage15Store::setAutoClean(bool on)
{
    // Written even when the value is unchanged; only the signal depends on a change.
    m_services.settings.setFlag(autoCleanKey, on);
    if (on != m_figures.autoClean) {
        m_figures.autoClean = on;
        emit changed();
    }
}

void Storage15Store::setCapMB(qint64 megabytes)
{
    // Clamped before the comparison, so asking for 800 while at 500 signals nothing.
    const qint64 cap = keptCap(megabytes);
    m_services.settings.setInteger(capKey, cap);
    if (cap != m_figures.capMB) {
        m_figures.capMB = cap;
        emit changed();
    }
}

void Storage15Store::refresh()
{
    startRound(false);
}

void Storage15Store::markCleanup()
{
    m_lastCleanup = m_services.clock.now();
    m_services.settings.setDate(lastCleanupKey, *m_lastCleanup);
    emit changed();
}

void Storage15Store::clearCaches()
{
    // Calling an empty std::function throws, so the hook is optional only through this test.
    if (m_services.device.dropPictures)
        m_services.device.dropPictures();
    // The folder is emptied at the start of the next round, before it is measured.
    m_emptyDue = true;
    markCleanup();
    refresh();
}

void Storage15Store::resetLab()
{
    QStringList keys;
    for (const QString &key : m_services.settings.keys()) {
        // The last cleanup's key is not spared, but erased() writes it again with the present
        // time.
        if (key.startsWith(labPrefix) && key != autoCleanKey && key != capKey)
            keys.append(key);
    }
    erased(keys);
}

void Storage15Store::clearBucket(const Storage15Bucket &bucket)
{
    erased(bucket.keys);
}

void Storage15Store::erased(const QStringList &keys)
{
    bool lab = false;
    for (const QString &key : keys) {
        m_services.settings.remove(key);
        lab = lab || key.startsWith(labPrefix);
    }
    // A lab store still holding what was erased would show it, and write it back at its next change.
    if (lab && m_services.labKeysErased)
        m_services.labKeysErased();
    // Comes after the stores' reload, which may just have read the erased time as none.
    markCleanup();
    refresh();
}

QString Storage15Store::exportJSON() const
{
    // Reads the settings anew, so it includes changes made since the last round.
    return storage15ExportJSON(m_services.settings.values(), m_services.clock.now());
}

void Storage15Store::startRound(bool emptyFolder)
{
    // Requests merge: three calls during one round leave one flag and cause a single further
    // round.
    m_due = true;
    m_emptyDue = m_emptyDue || emptyFolder;
    if (m_measuring)
        return; // the round under way measures again when it ends
    // Set before the signal, so a slot that calls refresh() finds a round under way and starts no
    // second one.
    m_measuring = true;
    emit changed();
    m_work.start([this](std::stop_token stop) { return measureWhileDue(stop); });
}

QCoro::Task<> Storage15Store::measureWhileDue(std::stop_token stop)
{
    while (m_due) {
        // Cleared before the settings are read, so a request that arrives during the wait sets it
        // again and the loop repeats.
        m_due = false;
        const bool emptyFolder = std::exchange(m_emptyDue, false);
        // The settings are read here, on the main thread; the copy goes to the worker.
        const SettingsSnapshot snapshot = m_services.settings.values();
        const CacheFolder folder = m_services.device.caches;
        Measured measured = co_await onWorkerThread(
            [snapshot, folder, emptyFolder] {
                if (emptyFolder)
                    folder.empty();
                // The worker uses only its captured copies, never the store's members.
                return Measured{storage15Buckets(snapshot), folder.size()};
            },
            stop);
        m_figures.buckets = std::move(measured.buckets);
        m_figures.cacheBytes = measured.cacheBytes;
        m_figures.urlCacheBytes = m_services.device.pictureBytes ? m_services.device.pictureBytes() : 0;
        qint64 total = saturatingAdd(m_figures.cacheBytes, m_figures.urlCacheBytes);
        for (const Storage15Bucket &bucket : m_figures.buckets)
            total = saturatingAdd(total, bucket.bytes);
        m_figures.totalBytes = total;
        ++m_rounds;
        // While another round is due this stays true, so measuring() does not flicker between
        // merged rounds.
        if (!m_due)
            m_measuring = false;
        emit changed();
    }
}

} // namespace orvane
