#pragma once
// How the Taste Engine ranks the catalogue against the viewer's settings: the filters drop titles, whole
// points score the rest with the reasons why, a jitter scaled by the diversity lets close picks change
// places, and the chosen sort orders the result. Also the genres offered for weighting and the titles the
// watch log holds.

#include "app/client/anime.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace orvane {

class Taste15Store;
struct WatchTick;

enum class Taste15Sort { match, score, newest, shortest };

struct Taste15SortInfo
{
    Taste15Sort sort;
    const char *rawValue;
    const char *label;
};
const QList<Taste15SortInfo> &taste15Sorts();

struct Taste15Pick
{
    Anime anime;
    qint64 score = 0;
    QString reason;
};

// The settings the ranking reads, copied out of the store.
struct TasteSettings
{
    QHash<QString, int> weights;
    qint64 maxEpisodes = 0;
    double minScore = 0;
    bool onlyHungarian = false;
    bool onlyFinished = false;
    bool excludeWatched = true;
    double diversity = 0.35;
    QStringList moodGenres; // empty for no mood
    QString moodName;

    static TasteSettings of(const Taste15Store &store);
};

// A real from 0 to 12, both ends included; the app's comes from a generator seeded by the system, with no
// fixed seed.
using TasteJitter = std::function<double()>;
double systemTasteJitter();

// Every title that passes, in the sort's order (stable, so equal keys keep the catalogue's order).
// `watched` is only read while the watched filter is on.
QList<Taste15Pick> taste15Picks(const TasteSettings &settings, const QList<Anime> &titles, Taste15Sort sort,
                                const QSet<qint64> &watched, const TasteJitter &jitter = systemTasteJitter);
// Every title of the watch log, completed or not.
QSet<qint64> watchedIDs(const QList<WatchTick> &log);
// The 18 genres that occur most often over the titles, most frequent first.
QStringList weightGenres(const QList<Anime> &titles);

} // namespace orvane
