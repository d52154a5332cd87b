#pragma once
// What the release feed and the subtitle feed share: the state they publish, their last good list in
// memory and on disk, one refresh at a time with a pause between unforced ones, and the AniList cover
// lookup that follows each fetch. What tells the feeds apart (addresses, size caps, time-outs, what an
// empty reply means) stays with each feed.

#include "alert_records.h"
#include "feed_cache.h"
#include "feed_reading.h"
#include "feed_requests.h"

#include "app/client/service_url.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/task_scope.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QScopeGuard>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <stop_token>

namespace orvane {

class Transfer;

// A reply that holds nothing to show where that is no failure: its text becomes the error, while the
// list, its date and whether it counts as old stay as they were.
struct EmptyFeed
{
    QString text;
};

// The state a feed publishes and the signal of its changes, apart from the list, whose type is the
// feed's own (a QObject cannot be a template).
class FeedBase : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        Transfer &transfer;
        Clock &clock;
        QUrl serviceBase;
        QUrl anilist;
    };

    bool loading() const { return m_loading; }
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<QDateTime> &updated() const { return m_updated; }
    bool fromCache() const { return m_fromCache; }

signals:
    void changed();

protected:
    FeedBase(Services services, QString cachePath, QObject *parent);

    Services m_services;
    QString m_cachePath;
    bool m_loading = false;
    std::optional<QString> m_error;
    std::optional<QDateTime> m_updated;
    bool m_fromCache = false;
    std::optional<QDateTime> m_lastAttempt;
};

// How a feed asks AniList for the covers of its series.
struct CoverLookup
{
    QString query; // a GraphQL query over $ids that answers "Page { media { id coverImage } }"
    int idLimit;   // distinct series asked for at the most; the others get no cover
    qint64 maxBytes;
    std::chrono::milliseconds timeout;
};

// `records` with the cover AniList gives for each one's series. A lookup that fails in any way leaves
// them without covers; only a stop throws (Cancelled).
template<class Record>
QCoro::Task<QList<Record>> withCovers(QList<Record> records, Transfer &transfer, QUrl anilist, CoverLookup lookup,
                                      std::stop_token stop)
{
    QList<qint64> ids;
    ids.reserve(records.size());
    for (const Record &record : std::as_const(records))
        ids.append(record.animeID);
    const auto answer
        = co_await postAniList(transfer, anilist, idsQueryBody(lookup.query, distinctIds(ids, lookup.idLimit)),
                               lookup.maxBytes, lookup.timeout, stop);
    const QHash<qint64, QString> covers = answer ? readCoverMap(*answer) : QHash<qint64, QString>{};
    for (Record &record : records) {
        if (const auto it = covers.constFind(record.animeID); it != covers.constEnd())
            record.cover = resolveServiceURL(*it);
    }
    co_return records;
}

// A feed of `Record`s: the list of the last good refresh, read from `cachePath` at construction and
// written there after each good refresh.
template<class Record>
class AlertFeed : public FeedBase
{
protected:
    AlertFeed(Services services, QString cachePath, QObject *parent)
        : FeedBase(std::move(services), std::move(cachePath), parent)
    {
        loadCache();
    }

    const QList<Record> &records() const { return m_items; }

    // One refresh through `fetch(stop)`, which gives the new list or throws. Skipped when unforced within
    // `throttleSeconds` of the last try (a clock set back counts as within), and whenever one is running.
    // A good list replaces the shown one and the file; a Failure or an unreadable reply shows its text and
    // keeps the list, marked old when there is one; EmptyFeed shows its text alone. A stop ends it with
    // Cancelled and changes nothing but loading.
    template<class Fetch>
    QCoro::Task<> refreshWith(bool force, qint64 throttleSeconds, Fetch fetch, std::stop_token stop)
    {
        const QDateTime now = m_services.clock.now();
        if (!force && m_lastAttempt && m_lastAttempt->secsTo(now) < throttleSeconds)
            co_return;
        if (m_loading)
            co_return;
        m_loading = true;
        m_lastAttempt = now;
        emit changed();
        const auto done = qScopeGuard([this] {
            m_loading = false;
            emit changed();
        });
        try {
            QList<Record> items = co_await fetch(stop);
            throwIfStopped(stop);
            m_items = std::move(items);
            m_updated = m_services.clock.now();
            m_fromCache = false;
            m_error.reset();
            writeFeedCache(m_cachePath, m_items);
        } catch (const Failure &failure) {
            m_error = failure.text();
            m_fromCache = !m_items.isEmpty();
        } catch (const FeedFormatError &) {
            m_error = feedFormatText();
            m_fromCache = !m_items.isEmpty();
        } catch (const EmptyFeed &empty) {
            m_error = empty.text;
        }
    }

private:
    void loadCache()
    {
        const auto cached = readFeedCache<Record>(m_cachePath);
        if (!cached)
            return;
        m_items = cached->items;
        m_updated = cached->written;
        m_fromCache = true;
    }

    QList<Record> m_items;
};

} // namespace orvane
