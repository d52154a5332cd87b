#pragma once
// The download engine: the queue of episodes to save offline, worked through one item at a time, the
// saved items and their index, removal and retries, and the offline routes that play a saved episode.
// It lives as long as the process; every change of an item is saved to "downloads.json" at once, so a
// killed app loses no finished episode and takes the unfinished one up again after its restart.

#include "download_item.h"
#include "media_fetch.h"
#include "offline_store.h"

#include "app/client/playback_route.h"
#include "app/client/stream_info.h"
#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>
#include <stop_token>

namespace orvane {

class Clock;
class Connectivity;
class Transfer;

template<>
struct ListTraits<DownloadItem>
{
    using Key = QString;
    enum Role { ItemRole = Qt::UserRole + 1, IdRole, TitleRole, EpisodeRole, StateRole, ProgressRole, NoteRole };
    static Key key(const DownloadItem &item) { return item.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const DownloadItem &item, int role);
};
using DownloadListModel = KeyedListModel<DownloadItem>;

class Downloads : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvane::KeyedListModelBase *model READ model CONSTANT FINAL)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QString indexNote READ indexNote CONSTANT FINAL)
public:
    using SourceResolver = std::function<QCoro::Task<StreamInfo>(Anime, int, QString, std::stop_token)>;

    struct Services
    {
        Transfer &transfer; // without the session cookie
        Clock &clock;
        Connectivity &connectivity;
    };
    // Waits between tries of an item whose transfer found no network, before it counts as failed.
    static inline const std::array<std::chrono::seconds, 3> retryLadder{
        std::chrono::seconds(30), std::chrono::seconds(120), std::chrono::seconds(600)};

    // Reads and reconciles the index at once.
    Downloads(Services services, OfflineStore store, MediaFetch::Limits limits = {}, QObject *parent = nullptr);
    ~Downloads() override;

    const QList<DownloadItem> &items() const { return m_items; }
    KeyedListModelBase *model() { return &m_model; }
    const OfflineStore &store() const { return m_store; }
    // Why the list started empty, when its index could not be read; empty otherwise.
    QString indexNote() const { return m_indexNote; }

    void setSourceResolver(SourceResolver resolver) { m_resolver = std::move(resolver); }

    // Queues the episodes of `anime` in `language` as one batch, skipping episodes already saved or
    // waiting in that language; returns how many were added. Starts the queue.
    int enqueue(const Anime &anime, const QList<int> &episodes, const QString &language);
    // Starts working through the queue unless it runs already, the device is offline or no resolver is set.
    Q_INVOKABLE void pumpQueue();
    // Stops an item's transfer, deletes its files (inside the media folder only) and forgets it.
    Q_INVOKABLE void remove(const QString &id);
    // Queues a failed item again. Does nothing for another state, an unknown or an imported item;
    // throws AppFailure when the item has no title record or the list cannot be saved.
    void retry(const QString &id);
    // Queues a fresh download of an item whatever its state, dropping its files first. Throws AppFailure
    // with the reason when that cannot be done.
    void downloadAgain(const QString &id);

    // The first item in work, else the first queued one.
    std::optional<DownloadItem> activeItem() const;
    QList<DownloadItem> pendingItems() const;
    int pendingCount() const { return int(pendingItems().size()); }
    std::optional<DownloadItem> item(const QString &id) const;
    // The first item whose "<anime id>.<episode>" is `key`.
    std::optional<DownloadItem> itemForKey(const QString &key) const;
    // The route that plays a saved item from disk. Throws AppFailure when it is not saved or its file is gone.
    PlaybackRoute offlineRoute(const QString &id) const;

signals:
    void itemsChanged();

private:
    QCoro::Task<> runQueue(std::stop_token stop);
    QCoro::Task<> runItem(QString id, std::stop_token stop);
    QCoro::Task<> saveMedia(QString id, StreamInfo info, std::stop_token stop);
    std::optional<QString> nextRunnable() const;
    DownloadItem *find(const QString &id);
    void update(const QString &id, const std::function<void(DownloadItem &)> &change, bool persist = true);
    bool persist();
    void publish();
    void reconcile();

    Services m_services;
    OfflineStore m_store;
    MediaFetch m_fetch;
    SourceResolver m_resolver;
    QList<DownloadItem> m_items;
    DownloadListModel m_model;
    QString m_indexNote;
    bool m_running = false;
    QString m_currentId;
    std::stop_source *m_currentStop = nullptr;
    TaskScope m_scope;
};

} // namespace orvane
