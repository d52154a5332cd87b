#pragma once
// The Smart Queue: a watch-next list of episodes, seeded from the watch log (the episode after the highest
// one logged for each series) and then ordered by hand, with the episodes marked as watched remembered as
// delivered keys ("21#5"). The queue is a JSON array under "lab15.queue.items", the delivered keys a list
// of texts under "lab15.queue.played"; both are read when the store is made (and again after the lab's
// reset) and written after every change. Entries are found by their id; an id no longer queued changes
// nothing.

#include "lab_store.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace orvane {

class Clock;
class Settings;
struct WatchTick;

struct Queue15Item
{
    QUuid id;
    qint64 animeID = 0;
    QString title;
    qint64 episode = 0;
    std::optional<QString> cover;
    QDateTime addedAt;
    bool pinned = false;

    // "animeID#episode", the key a watched episode leaves in the delivered set.
    QString deliveredKey() const;
    friend bool operator==(const Queue15Item &, const Queue15Item &) = default;
};

// The stored array; nullopt when any entry lacks a required key or holds the wrong kind of value. 64-bit
// ids and episodes are kept exact: a number with a fraction or past 64 bits refuses the array.
QByteArray encodeQueue(const QList<Queue15Item> &items);
std::optional<QList<Queue15Item>> decodeQueue(const QByteArray &data);

class Queue15Store : public QObject, public LabStore
{
    Q_OBJECT
public:
    static constexpr qint64 minutesPerEpisode = 24;
    static inline const QString itemsKey = QStringLiteral("lab15.queue.items");
    static inline const QString playedKey = QStringLiteral("lab15.queue.played");
    // Where a stored queue that cannot be read is moved, so that the next save does not erase it unseen.
    static inline const QString unreadableKey = QStringLiteral("lab15.queue.items.unreadable");

    Queue15Store(Settings &settings, const Clock &clock, QObject *parent = nullptr);

    const QList<Queue15Item> &items() const { return m_items; }
    const QSet<QString> &played() const { return m_played; }
    // The first entry, the one up next.
    std::optional<Queue15Item> next() const;
    qint64 estimatedMinutes() const { return m_items.size() * minutesPerEpisode; }
    qsizetype seriesCount() const;
    // The first entry with this id, else -1.
    qsizetype indexOf(const QUuid &id) const;

    // Appends the episode after the highest logged one of each series not already queued at that episode.
    // Returns how many entries were added.
    int seed(const QList<WatchTick> &log);
    void togglePin(const QUuid &id);
    void moveToTop(const QUuid &id);
    void markWatched(const QUuid &id);
    void shuffle();
    void remove(const QUuid &id);
    void removeAt(QList<qsizetype> positions);
    // Moves the entries at `positions` (in their current order) before the entry at `target`, or after the
    // last entry when `target` is the list's length.
    void move(QList<qsizetype> positions, qsizetype target);
    void clear();
    void clearPlayed();

    void reload() override;

signals:
    void changed();

private:
    void save();
    void commit(); // tells observers, then saves

    Settings &m_settings;
    const Clock &m_clock;
    QList<Queue15Item> m_items;
    QSet<QString> m_played;
};

} // namespace orvane
