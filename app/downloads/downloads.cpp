/*
 * Keeps the list of offline episodes and drives each one from queued to saved in a coroutine.
 * pumpQueue starts runQueue when no run is in progress; runQueue picks an item, runItem asks the
 * resolver for its stream, and saveMedia writes captions and video into the item's folder. They
 * share m_items, which can change at a co_await, so the coroutines carry ids and look the item up
 * again. Steps of a transfer go through update, which saves the index if asked and then refreshes
 * the model. A resolver has to be set before pumpQueue does anything.
 */
#include "downloads.h"

#include "app/client/connectivity.h"
#include "platform/clock.h"
#include "platform/failure.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QUuid>

namespace orvane {

Q_LOGGING_CATEGORY(lcDownloads, "orvane.downloads")

namespace {

using State = DownloadItem::State;

const QString waitingForNetworkText = QStringLiteral("Waiting for the network.");
const QString missingFileText = QStringLiteral("The saved file is missing. Download it again.");

// Looks at the path alone, so a query after ".M3U8" does not hide a playlist. Any other ending
// makes saveMedia fetch the address as one plain file.
bool isHlsAddress(const QUrl &url)
{
    return url.path().endsWith(QLatin1String(".m3u8"), Qt::CaseInsensitive);
}

// Gives nullopt both for an absent text and for one that is refused: malformed, not https, without
// a host or carrying user info. A caller that must tell the two apart has to test the text itself,
// as saveMedia does.
std::optional<QUrl> secureUrl(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

QHash<int, QByteArray> ListTraits<DownloadItem>::roleNames()
{
    return {{ItemRole, "item"},   {IdRole, "itemId"},         {TitleRole, "title"}, {EpisodeRole, "episode"},
            {StateRole, "state"}, {ProgressRole, "progress"}, {NoteRole, "note"}};
}

// An unknown role gives an invalid QVariant. The state goes out as its name, not as the enum's
// number, so views compare against the strings of stateName.
QVariant ListTraits<DownloadItem>::data(const DownloadItem &item, int role)
{
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(item);
    case IdRole:
        return item.id;
    case TitleRole:
        return item.title;
    case EpisodeRole:
        return item.episode;
    case StateRole:
        return DownloadItem::stateName(item.state);
    case ProgressRole:
        return item.progress;
    case NoteRole:
        return item.note;
    default:
        return {};
    }
}

Downloads::Downloads(Services services, OfflineStore store, MediaFetch::Limits limits, QObject *parent)
    : QObject(parent), m_services(services), m_store(std::move(store)),
      m_fetch(services.transfer, services.clock, limits)
{
    // The list is loaded and put right before the model first sees it, so nothing has to be
    // published here. The queue is not started either: no resolver is set yet, and pumpQueue would
    // return at once.
    OfflineStore::Loaded loaded = m_store.load();
    m_items = std::move(loaded.items);
    if (loaded.setAside)
        m_indexNote = QStringLiteral("The saved downloads list could not be read. It was kept as %1, and no "
                                     "saved file was deleted.")
                          .arg(*loaded.setAside);
    reconcile();
    m_model.setItems(m_items);
    // The queue goes on by itself when the network returns.
    connect(&m_services.connectivity, &Connectivity::isOfflineChanged, this, [this] {
        if (!m_services.connectivity.isOffline())
            pumpQueue();
    });
}

// m_scope is the last member declared and so the first destroyed, while the members its coroutine
// works on still exist. A new member the coroutine uses belongs above it.
Downloads::~Downloads() = default;

// Brings the loaded states in line with what is true after a start: nothing is in work, and a
// saved episode must still have its file. The index is written only if an item changed.
void Downloads::reconcile()
{
    bool changed = false;
    for (DownloadItem &item : m_items) {
        // A transfer that was running when the app ended starts again, keeping the files it finished.
        if (item.isActive()) {
            item.state = State::Queued;
            changed = true;
        }
        if (item.state == State::Downloaded && !m_store.resolve(item.relativeLocation)) {
            item.state = State::Failed;
            item.note = missingFileText;
            changed = true;
        }
    }
    if (changed)
        persist();
}

// On failure the list in memory stays ahead of the file on disk. Only downloadAgain acts on the
// result; the other callers go on, and the next successful save writes the whole list.
bool Downloads::persist()
{
    if (m_store.save(m_items))
        return true;
    qCWarning(lcDownloads) << "could not save the downloads index";
    return false;
}

// m_items is the list the engine works on. After construction the model receives it only here, so
// a change to m_items stays unseen by views until this runs.
void Downloads::publish()
{
    m_model.setItems(m_items);
    emit itemsChanged();
}

// The pointer leads into m_items and holds only until the list is changed. Code that goes on after
// a co_await must copy what it needs or call this again.
DownloadItem *Downloads::find(const QString &id)
{
    for (DownloadItem &item : m_items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

std::optional<DownloadItem> Downloads::item(const QString &id) const
{
    for (const DownloadItem &item : m_items) {
        if (item.id == id)
            return item;
    }
    return std::nullopt;
}

// The key carries no language. When an episode is in the list in two languages, the one that comes
// first is returned.
std::optional<DownloadItem> Downloads::itemForKey(const QString &key) const
{
    for (const DownloadItem &item : m_items) {
        if (routeKey(item.animeID, item.episode) == key)
            return item;
    }
    return std::nullopt;
}

// Does nothing when the item has been removed meanwhile, so a transfer that is still winding down
// cannot bring it back. With `save` false the change reaches the views but not the disk, which
// suits short steps and frequent progress.
void Downloads::update(const QString &id, const std::function<void(DownloadItem &)> &change, bool save)
{
    DownloadItem *item = find(id);
    if (!item)
        return;
    change(*item);
    if (save)
        persist();
    publish();
}

int Downloads::enqueue(const Anime &anime, const QList<int> &episodes, const QString &language)
{
    const QString batch = QUuid::createUuid().toString(QUuid::WithoutBraces);
    int added = 0;
    for (const int episode : episodes) {
        if (episode < 1)
            continue;
        // Language is part of the comparison, so the same episode can be queued once per language.
        // Added items join m_items at once, so the check also sees those from earlier in this
        // call.
        const bool known = std::any_of(m_items.cbegin(), m_items.cend(), [&](const DownloadItem &item) {
            return item.animeID == anime.id && item.episode == episode && item.language == language
                && (item.isPending() || item.state == State::Downloaded);
        });
        if (known)
            continue;
        DownloadItem item;
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.animeID = anime.id;
        item.title = anime.title;
        item.episode = episode;
        item.language = language;
        item.anime = anime;
        item.batchID = batch;
        item.queueRequested = true;
        item.queuedAt = m_services.clock.now();
        m_items << item;
        ++added;
    }
    if (added > 0) {
        persist();
        publish();
        pumpQueue();
    }
    return added;
}

// Two passes are needed because an item in work can stand behind a queued one. If the first item
// waits for its retry time while the second is downloading, the second is returned.
std::optional<DownloadItem> Downloads::activeItem() const
{
    for (const DownloadItem &item : m_items) {
        if (item.isActive())
            return item;
    }
    for (const DownloadItem &item : m_items) {
        if (item.state == State::Queued)
            return item;
    }
    return std::nullopt;
}

QList<DownloadItem> Downloads::pendingItems() const
{
    QList<DownloadItem> pending;
    for (const DownloadItem &item : m_items) {
        if (item.isPending())
            pending << item;
    }
    return pending;
}

void Downloads::pumpQueue()
{
    if (m_running || !m_resolver || m_services.connectivity.isOffline())
        return;
    // An item still waiting for its retry time is reason enough to start, because runQueue itself
    // sleeps until that time.
    if (!nextRunnable() && std::none_of(m_items.cbegin(), m_items.cend(), [](const DownloadItem &item) {
            return item.state == State::Queued;
        }))
        return;
    // Set before the task starts, so that a pumpQueue call made while the task is already running
    // finds it and does not start a second run.
    m_running = true;
    m_scope.start([this](std::stop_token stop) -> QCoro::Task<> {
        try {
            co_await runQueue(stop);
        } catch (...) {
            // A stop means the engine is going: nothing of it may be touched any more.
            if (!stop.stop_requested())
                m_running = false;
            throw;
        }
        m_running = false;
    });
}

// Takes the first match in list order, without looking at queuedAt. An item whose retryAt equals
// the present moment already counts as due.
std::optional<QString> Downloads::nextRunnable() const
{
    const QDateTime now = m_services.clock.now();
    for (const DownloadItem &item : m_items) {
        if (item.state == State::Queued && (!item.retryAt || *item.retryAt <= now))
            return item.id;
    }
    return std::nullopt;
}

// Handles one item after another and ends when the device is offline or nothing is queued.
// Connectivity is checked between items, so going offline does not by itself break off the item in
// work.
QCoro::Task<> Downloads::runQueue(std::stop_token stop)
{
    while (!m_services.connectivity.isOffline()) {
        const std::optional<QString> next = nextRunnable();
        if (!next) {
            // Items waiting for their retry time: sleep until the first of them.
            std::optional<QDateTime> earliest;
            for (const DownloadItem &item : m_items) {
                if (item.state == State::Queued && item.retryAt && (!earliest || *item.retryAt < *earliest))
                    earliest = item.retryAt;
            }
            if (!earliest)
                co_return;
            // The clock is read again after nextRunnable, so the retry time may have passed by
            // now; the lower bound turns that into a wait of 0 instead of a negative one.
            const qint64 wait = qMax<qint64>(0, m_services.clock.now().msecsTo(*earliest));
            co_await m_services.clock.sleepAtLeast(std::chrono::milliseconds(wait), stop);
            // The list may have changed during the sleep, so the choice is made afresh.
            continue;
        }
        // Removing the item in work stops it alone; the queue goes on with the next.
        std::stop_source itemStop;
        // Passes a stop of the whole queue on to the item. Declared after itemStop, it is
        // destroyed first and so never refers to a dead stop source.
        const std::stop_callback forward(stop, [&itemStop] { itemStop.request_stop(); });
        m_currentId = *next;
        // Points to a local of this loop pass, so it is cleared before the next pass; remove and
        // downloadAgain would otherwise reach a source that no longer exists.
        m_currentStop = &itemStop;
        try {
            co_await runItem(*next, itemStop.get_token());
        } catch (const Cancelled &) {
            // Tells a stop of the whole queue from a stop of this item. It comes before the
            // members are touched, for the reason given in pumpQueue.
            throwIfStopped(stop);
            m_currentStop = nullptr;
            m_currentId.clear();
            continue;
        }
        m_currentStop = nullptr;
        m_currentId.clear();
    }
}

QCoro::Task<> Downloads::runItem(QString id, std::stop_token stop)
{
    const DownloadItem *found = find(id);
    if (!found)
        co_return;
    // Everything needed from the item is copied before the first update and co_await, after which
    // `found` may no longer be valid. Without a stored title record, id and title alone are put
    // together for the resolver.
    Anime anime = found->anime.value_or(Anime{});
    if (!found->anime) {
        anime.id = found->animeID;
        anime.title = found->title;
    }
    const int episode = found->episode;
    const QString language = found->language;
    // Shown, not stored: a restart queues an item in work again whatever step it was at, and the index is
    // written with the transfer's start a moment later.
    update(
        id,
        [](DownloadItem &item) {
            item.state = State::Resolving;
            item.note.clear();
        },
        false);
    try {
        StreamInfo info = co_await m_resolver(anime, episode, language, stop);
        co_await saveMedia(id, std::move(info), stop);
    } catch (const Failure &failure) {
        const QString text = failure.text();
        const bool offline = Connectivity::isOfflineError(failure) || m_services.connectivity.isOffline();
        update(id, [&](DownloadItem &item) {
            item.attempts += 1;
            // attempts is already raised here, so it counts from 1: the first three offline
            // failures wait 30, 120 and 600 seconds, and the fourth marks the item as failed. A
            // failure that has nothing to do with the network fails at once.
            if (offline && item.attempts <= int(retryLadder.size())) {
                item.state = State::Queued;
                item.note = waitingForNetworkText;
                item.retryAt = m_services.clock.now().addSecs(retryLadder[size_t(item.attempts - 1)].count());
            } else {
                item.state = State::Failed;
                item.note = text;
                item.retryAt.reset();
            }
        });
    }
}

QCoro::Task<> Downloads::saveMedia(QString id, StreamInfo info, std::stop_token stop)
{
    if (info.found != true || info.notReleased == true)
        throw AppFailure(info.unavailableMessage());
    if (info.downloadAllowed == false)
        throw AppFailure(QStringLiteral("Saving this episode offline is not allowed."));
    // The separate address for saving wins; otherwise the stream itself, when it plays here.
    std::optional<QUrl> source = secureUrl(info.downloadUrl);
    // An address that was given but refused is an error. Falling through to the stream here would
    // hide that the named address was not used.
    if (!source && info.downloadUrl)
        throw AppFailure(QStringLiteral("The download address is not secure."));
    if (!source)
        source = info.playableURL();
    if (!source)
        throw AppFailure(info.unavailableMessage());
    const std::optional<QString> folder = m_store.itemFolder(id);
    if (!folder || !QDir().mkpath(*folder))
        throw AppFailure(QStringLiteral("The episode could not be written to disk."));
    // Read before this run writes anything: files already in the folder come from an earlier try,
    // and the item is then shown as resuming.
    const bool resuming = !QDir(*folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot);
    const DownloadItem *current = find(id);
    if (!current)
        co_return;
    const QString language = current->language;
    update(id, [&](DownloadItem &item) {
        item.state = resuming ? State::Resuming : State::Downloading;
        item.remoteURL = info.playableURL() ? std::optional(info.playableURL()->toString()) : std::nullopt;
    });

    // The captions first: small, and the episode is of little use without them.
    std::optional<QString> subtitle;
    QString subtitleLabel;
    if (const std::optional<SubtitleTrack> track = info.pickSubtitleTrack(language)) {
        QByteArray bytes = info.preparedCaptions.value(track->file);
        if (bytes.isEmpty())
            bytes = co_await m_fetch.text(QUrl(track->file), 4 * 1024 * 1024, stop);
        // The format is taken from the address's path and kept in the file's ending, so the saved
        // captions carry the right one.
        const bool srt = QUrl(track->file).path().endsWith(QLatin1String(".srt"), Qt::CaseInsensitive);
        const QString path = *folder + (srt ? QStringLiteral("/captions.srt") : QStringLiteral("/captions.vtt"));
        if (!writeWhole(path, bytes))
            throw AppFailure(QStringLiteral("The episode could not be written to disk."));
        subtitle = m_store.relative(path);
        subtitleLabel = track->label;
    }

    const auto progress = [this, id](double value) {
        // Whole percents only: a body arrives in many small pieces.
        const DownloadItem *item = find(id);
        // 0.421 and 0.424 both round to 42, so the second is dropped. While the item is still
        // resuming, a value passes whatever its percent, because it also moves the state to
        // Downloading.
        if (!item || (item->state == State::Downloading && qRound(item->progress * 100) == qRound(value * 100)))
            return;
        update(
            id,
            [value](DownloadItem &item) {
                item.state = State::Downloading;
                // Held below 1, since only the final update, after the file has been found on
                // disk, sets full progress.
                item.progress = qBound(0.0, value, 0.99);
            },
            false);
    };
    QString media;
    DownloadItem::MediaKind kind = DownloadItem::MediaKind::File;
    if (isHlsAddress(*source)) {
        kind = DownloadItem::MediaKind::Package;
        media = *folder + u'/' + co_await m_fetch.package(*source, *folder, progress, stop);
    } else {
        media = *folder + QStringLiteral("/episode.mp4");
        // The cast makes the product a 64-bit one; in int it would overflow.
        co_await m_fetch.file(*source, media, qint64(16) * 1024 * 1024 * 1024, progress, stop);
    }

    update(id, [](DownloadItem &item) { item.state = State::Verifying; }, false);
    const std::optional<QString> location = m_store.relative(media);
    if (!location || !m_store.resolve(location))
        throw AppFailure(QStringLiteral("The saved episode could not be found."));
    const qint64 bytes = diskUsage(*folder);
    // State, paths and size change in one update and so reach the index together; an item is not
    // stored as downloaded without its location.
    update(id, [&](DownloadItem &item) {
        item.state = State::Downloaded;
        item.progress = 1;
        item.relativeLocation = location;
        item.subtitlePath = subtitle;
        item.subtitleLabel = subtitleLabel;
        item.mediaKind = kind;
        item.bytesOnDisk = bytes;
        item.note.clear();
        item.retryAt.reset();
    });
}

void Downloads::remove(const QString &id)
{
    if (!find(id))
        return;
    // The transfer is told to stop before its folder is deleted. Its coroutine may come back after
    // the item is gone, and update then finds nothing to change.
    if (m_currentId == id && m_currentStop)
        m_currentStop->request_stop();
    if (const std::optional<QString> folder = m_store.itemFolder(id))
        m_store.removeInsideMedia(*folder);
    m_items.removeIf([&](const DownloadItem &item) { return item.id == id; });
    persist();
    publish();
}

void Downloads::retry(const QString &id)
{
    DownloadItem *item = find(id);
    if (!item || item->state != State::Failed || item->imported)
        return;
    if (!item->anime)
        throw AppFailure(QStringLiteral("Open this anime's detail page to queue a fresh download."));
    downloadAgain(id);
}

// Uses the same entry and id again, so the new files go to the same folder. attempts starts at 0,
// which gives the item the full set of waits again.
void Downloads::downloadAgain(const QString &id)
{
    DownloadItem *item = find(id);
    if (!item)
        throw AppFailure(QStringLiteral("This download is no longer in the list."));
    if (!item->anime)
        throw AppFailure(QStringLiteral("Open this anime's detail page to queue a fresh download."));
    // A full copy, so that a failed save can put every field back in one step.
    const DownloadItem before = *item;
    if (m_currentId == id && m_currentStop)
        m_currentStop->request_stop();
    item->state = State::Queued;
    item->queueRequested = true;
    item->attempts = 0;
    item->retryAt.reset();
    item->progress = 0;
    item->note.clear();
    item->relativeLocation.reset();
    item->subtitlePath.reset();
    item->bytesOnDisk = 0;
    if (!persist()) {
        *item = before;
        throw AppFailure(QStringLiteral("Could not save the retry."));
    }
    // Only once the list says "queued" do the old files go: a failed save leaves the saved episode.
    if (const std::optional<QString> folder = m_store.itemFolder(id))
        m_store.removeInsideMedia(*folder);
    publish();
    pumpQueue();
}

// The file is looked up again at each call, because it can vanish after the index was loaded.
// Missing captions do not stop playback: the route then carries a message in place of the subtitle
// address.
PlaybackRoute Downloads::offlineRoute(const QString &id) const
{
    const std::optional<DownloadItem> saved = item(id);
    if (!saved || saved->state != State::Downloaded)
        throw AppFailure(QStringLiteral("This episode is not saved yet."));
    const std::optional<QString> media = m_store.resolve(saved->relativeLocation);
    if (!media)
        throw AppFailure(missingFileText);
    PlaybackRoute route;
    route.id = QUuid::createUuid();
    route.title = saved->title;
    route.url = QUrl::fromLocalFile(*media);
    route.key = routeKey(saved->animeID, saved->episode);
    if (const std::optional<QString> subtitle = m_store.resolve(saved->subtitlePath))
        route.subtitleURL = QUrl::fromLocalFile(*subtitle);
    else
        route.subtitleMessage = subtitlesUnavailableText;
    // The stored address goes through the same https check again; if it fails, the route simply
    // has no remote fallback.
    route.remoteFallback = secureUrl(saved->remoteURL);
    route.anime = saved->anime;
    route.episode = saved->episode;
    route.language = saved->language.isEmpty() ? QStringLiteral("hun") : saved->language;
    route.episodeLabel = QStringLiteral("Episode %1 · Offline").arg(saved->episode);
    return route;
}

} // namespace orvane
