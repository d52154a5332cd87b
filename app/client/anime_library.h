#pragma once
// The viewer's favourites and watch history on this device, independent of the account: favourites are
// the titles marked on the title screen or found in the server watchlist; the history holds one record
// per title, newest first, at most 40.

#include "watch_record.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <optional>

namespace orvane {

class Clock;
class Settings;

class AnimeLibrary : public QObject
{
    Q_OBJECT
public:
    static constexpr int historyLimit = 40;
    static inline const QString favoritesKey = QStringLiteral("library.favorites");
    static inline const QString historyKey = QStringLiteral("library.history");

    // A stored history as read: as far as its first historyLimit titles, keeping the first record of each,
    // and whether the stored value held more than that and so is stored again as read. An absent or
    // unreadable value reads as an empty history that leaves the stored value alone.
    struct StoredHistory
    {
        QList<WatchRecord> records;
        bool trimmed = false;
    };
    // Any thread may read it. A history written long runs to megabytes: past the record that ends the read,
    // nothing of it is parsed.
    static StoredHistory readHistory(const std::optional<QByteArray> &stored);

    // Reads both keys once; unreadable values start empty and stay on disk until the next write.
    AnimeLibrary(Settings &settings, Clock &clock, QObject *parent = nullptr);
    // Takes the history as readHistory() read it from these settings' own file, rather than reading it again.
    AnimeLibrary(Settings &settings, Clock &clock, StoredHistory history, QObject *parent = nullptr);

    const QSet<qint64> &favorites() const { return m_favorites; }
    const QList<WatchRecord> &history() const { return m_history; }
    bool isFavorite(qint64 animeId) const { return m_favorites.contains(animeId); }

    void mergeFavorites(const QSet<qint64> &ids);
    void toggleFavorite(qint64 animeId);
    void removeHistory(const QSet<qint64> &animeIds);
    void clearHistory();

    // The player's progress: replaces the title's record and puts it first. Ignored without an anime, for
    // a position that is not a finite number of 0 or more, and for episodes below 1.
    void recordWatch(const std::optional<Anime> &anime, int episode, const QString &language, double seconds,
                     double duration, bool completed);

signals:
    void favoritesChanged();
    void historyChanged();

private:
    void saveFavorites();
    void saveHistory();

    Settings &m_settings;
    Clock &m_clock;
    QSet<qint64> m_favorites;
    QList<WatchRecord> m_history;
};

} // namespace orvane
