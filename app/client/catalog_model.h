#pragma once
// The catalogue: trending, this season's and the service's Hungarian titles, where they came from and
// whether they are fresh. Restores its snapshot at construction, or as soon as its decoding on another
// thread ends, so that titles show at once, also offline, and saves it after every load. It also answers search,
// one-title fetches and stream resolution.

#include "anime.h"
#include "anime_list_model.h"
#include "catalog_snapshot.h"
#include "playback_route.h"
#include "stream_info.h"

#include "platform/task_scope.h"

#include <QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace orvane {

class APIClient;
class Clock;
class Connectivity;
class Settings;
class Transfer;

class CatalogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int titleCount READ titleCount NOTIFY titlesChanged FINAL)
    Q_PROPERTY(orvane::AnimeListModel *titlesModel READ titlesModel CONSTANT FINAL)
    Q_PROPERTY(orvane::AnimeListModel *trendingModel READ trendingModel CONSTANT FINAL)
    Q_PROPERTY(orvane::AnimeListModel *seasonalModel READ seasonalModel CONSTANT FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QDateTime updated READ updatedValue NOTIFY updatedChanged FINAL)
    Q_PROPERTY(QString metadataSource READ metadataSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool backupMetadata READ backupMetadata NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool savedData READ savedData NOTIFY savedDataChanged FINAL)
    Q_PROPERTY(bool networkUnavailable READ networkUnavailable NOTIFY networkUnavailableChanged FINAL)
public:
    struct Services
    {
        APIClient &api;
        Connectivity &connectivity;
        Clock &clock;
        Settings &settings;
        Transfer &captions; // fetches caption files, without the session cookie
    };

    static inline const QString snapshotFileName = QStringLiteral("native-catalog-v1.json");
    // Beside the snapshot, the same with only its first `earlyTitles` titles, so that a launch shows them
    // without reading the whole file first.
    static QString snapshotStartPath(const QString &snapshotPath) { return snapshotPath + QStringLiteral(".start"); }
    // Writes `snapshot` to `snapshotPath` and its beginning beside it; false when either write failed.
    static bool writeSnapshotFiles(const QString &snapshotPath, const CatalogSnapshot &snapshot);

    // A stored snapshot, read and decoded on a thread of the shared pool, so that a launch builds its other
    // services and draws its window meanwhile. Its results: first, once the file has decoded that far, the
    // lists with only the first `earlyTitles` titles, which is what the home screen's first rows show; last,
    // the whole snapshot, none when the file is missing or unreadable. A `held` read comes suspended: it
    // decodes the first titles alone (from the file of the beginning, when there is one) and the whole only
    // once resumed (as a model's load does), keeping nothing of the file meanwhile; cancelled, it ends.
    using PendingSnapshot = QFuture<std::optional<CatalogSnapshot>>;
    static constexpr qsizetype earlyTitles = 50;
    static PendingSnapshot readSnapshot(const QString &snapshotPath, bool held = false);

    // Restores the snapshot at `snapshotPath` synchronously. Without a path the catalogue lives in memory
    // alone: it restores and writes nothing.
    CatalogModel(Services services, QString snapshotPath, QObject *parent = nullptr);
    // Takes in `pending`, read from `snapshotPath`: at once as far as it is decoded, else as it is, filling
    // the lists in then; a load waits for the whole first, so that the snapshot never covers fresher lists.
    // Lists shown early from a file that fails to decode further are taken away again.
    CatalogModel(Services services, QString snapshotPath, PendingSnapshot pending, QObject *parent = nullptr);
    // Whether a snapshot being decoded is still to be taken in.
    bool snapshotPending() const { return m_pending != nullptr; }
    // Takes in as much of the snapshot being decoded as is decoded now, without waiting for the news of it.
    void takeDecodedSnapshot();
    // Lets a snapshot's decoding, suspended after its first titles so that a launch's first frame is made
    // without the rest, go on; a load does it too.
    void decodeRestOfSnapshot();
    ~CatalogModel() override;

    const QList<Anime> &titles() const { return m_titles; }
    const QList<Anime> &trending() const { return m_trending; }
    const QList<Anime> &seasonal() const { return m_seasonal; }
    const std::optional<QString> &error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool loading() const { return m_loading; }
    const std::optional<QDateTime> &updated() const { return m_updated; }
    QDateTime updatedValue() const { return m_updated.value_or(QDateTime()); }
    QString metadataSource() const { return m_metadataSource; }
    bool backupMetadata() const { return m_backupMetadata; }
    bool savedData() const { return m_savedData; }
    bool networkUnavailable() const { return m_networkUnavailable; }
    int titleCount() const { return int(m_titles.size()); }
    // The three lists for the screens, kept in step with the lists above by identity.
    AnimeListModel *titlesModel() { return &m_titlesModel; }
    AnimeListModel *trendingModel() { return &m_trendingModel; }
    AnimeListModel *seasonalModel() { return &m_seasonalModel; }
    QString snapshotPath() const { return m_snapshotPath; }

    // The home load: the live feed, else the season query, then the Hungarian catalogue, then the snapshot.
    // Never fails; a second call while one runs returns at once.
    QCoro::Task<> load(std::stop_token stop);
    QCoro::Task<bool> loadLiveHome(std::stop_token stop);

    struct SearchFilters
    {
        QString search;
        QString genre;
        QString format; // an AniList media format word, e.g. "MOVIE"
        QString season; // "WINTER" ...
        std::optional<int> year;
        QString sort = QStringLiteral("TRENDING_DESC");
        int page = 1;
    };
    // The query text and variables a search sends; exposed so that its form can be checked.
    static std::pair<QString, QJsonObject> searchQuery(const SearchFilters &filters, bool includeAdult);
    QCoro::Task<QList<Anime>> search(SearchFilters filters, std::stop_token stop);
    QCoro::Task<Anime> fetchDetail(qint64 id, std::optional<Anime> known, std::stop_token stop);

    // Resolves where an episode streams from, with its captions fetched ahead. `found` is told the
    // playable address as soon as the reply holds one, before the captions are fetched, so that a player
    // can start opening it meanwhile.
    QCoro::Task<StreamInfo> resolveStream(Anime anime, int episode, QString language, bool refresh,
                                          std::stop_token stop, std::function<void(const QUrl &)> found = {});
    QCoro::Task<StreamInfo> resolveDownloadSource(Anime anime, int episode, QString language, std::stop_token stop);
    // Throws AppFailure with the unavailable text when the stream has no playable address.
    PlaybackRoute buildRoute(const Anime &anime, int episode, const QString &language, const StreamInfo &info);

signals:
    void titlesChanged();
    void trendingChanged();
    void seasonalChanged();
    void errorChanged();
    void loadingChanged();
    void updatedChanged();
    void sourceChanged();
    void savedDataChanged();
    void networkUnavailableChanged();
    // The snapshot being decoded has been taken in, or given up.
    void snapshotTaken();

private:
    void restoreSnapshot(std::optional<CatalogSnapshot> snapshot);
    // Takes in the whole snapshot being decoded, waiting for its end; nothing when there is none.
    void takePendingSnapshot();
    void forgetSnapshot();
    void writeSnapshot();
    bool runSeasonStep(const QJsonObject &data);
    void setTitles(QList<Anime> titles);
    void setTrending(QList<Anime> trending);
    void setSeasonal(QList<Anime> seasonal);
    void setError(std::optional<QString> error);
    void setLoading(bool loading);
    void setUpdated(std::optional<QDateTime> updated);
    void setSource(const QString &source, bool backup);
    void setSavedData(bool saved);
    void setNetworkUnavailable(bool unavailable);
    QList<Anime> parseTitles(const QList<QJsonObject> &objects) const;

    Services m_services;
    QString m_snapshotPath;
    QList<Anime> m_titles;
    QList<Anime> m_trending;
    QList<Anime> m_seasonal;
    std::optional<QString> m_error;
    bool m_loading = false;
    std::optional<QDateTime> m_updated;
    QString m_metadataSource = QStringLiteral("AniList");
    bool m_backupMetadata = false;
    bool m_savedData = false;
    bool m_networkUnavailable = false;
    AnimeListModel m_titlesModel;
    AnimeListModel m_trendingModel;
    AnimeListModel m_seasonalModel;
    std::unique_ptr<QFutureWatcher<std::optional<CatalogSnapshot>>> m_pending;
    bool m_earlyTaken = false;
};

} // namespace orvane
