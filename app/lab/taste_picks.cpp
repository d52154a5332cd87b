/*
 * Ranks the catalogue for one viewer. The settings are copied out of the store into a plain value,
 * so the ranking itself reads no store. One pass over the titles filters, scores and explains each
 * of them, then a sort orders lightweight records that refer to titles by place, and only then are
 * the titles copied into the result. Two helpers supply the set of watched titles that the filter
 * takes and the list of genres offered for weighting.
 */
#include "taste_picks.h"

#include "app/credits/ledger_records.h"
#include "app/decorations/stable_sort.h"
#include "taste_store.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace orvane {

namespace {

constexpr qint64 basePoints = 10;
constexpr qint64 pointsPerWeight = 6;
constexpr qint64 moodPoints = 8;
// The rating at which the score term is zero: 8.5 adds 4 * 2.5 = 10 points, and 4 takes 8 away.
constexpr double ratingPivot = 6;
constexpr double pointsPerRatingStep = 4;
constexpr qint64 hungarianPoints = 4;
constexpr qint64 shortRunPoints = 3;
constexpr qint64 shortRunEpisodes = 13;
// The full width of the jitter before the diversity scales it: at 0.35 a title gains at most 4.2,
// which counts as 4 points.
constexpr double jitterSpan = 12;
constexpr qint64 oldestYearDropped = 1979;
constexpr int reasonsShown = 3;
constexpr int genresOffered = 18;

// Points saturate rather than wrap; a term that is not a finite number adds nothing.
qint64 addPoints(qint64 points, double term)
{
    // Infinity and NaN must stop here, because converting them to an integer is undefined.
    if (!std::isfinite(term))
        return points;
    // The fraction is cut toward zero, so 5.2 adds 5 and -1.6 takes away 1. This sum in double
    // only serves the range checks.
    const double sum = double(points) + std::trunc(term);
    // The limit lies a little under the largest qint64, about 9.22e18, which leaves room for the
    // rounding of a double at that size.
    if (sum >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (sum <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    // Added as integers, since a double is no longer exact above 2^53.
    return points + qint64(std::trunc(term));
}

QString signedWeight(int weight)
{
    // QString::number writes a minus but no plus: 3 gives "+3", -2 gives "-2".
    return weight > 0 ? u'+' + QString::number(weight) : QString::number(weight);
}

} // namespace

const QList<Taste15SortInfo> &taste15Sorts()
{
    static const QList<Taste15SortInfo> sorts{{Taste15Sort::match, "match", "Best match"},
                                              {Taste15Sort::score, "score", "Rating"},
                                              {Taste15Sort::newest, "newest", "Newest"},
                                              {Taste15Sort::shortest, "shortest", "Shortest"}};
    return sorts;
}

TasteSettings TasteSettings::of(const Taste15Store &store)
{
    // Filled by position, so the order here must follow the order of the fields in TasteSettings.
    // The two empty braces are the mood's genres and name.
    TasteSettings settings{store.weights(),
                           store.maxEpisodes(),
                           store.minScore(),
                           store.onlyHungarian(),
                           store.onlyFinished(),
                           store.excludeWatched(),
                           store.diversity(),
                           {},
                           {}};
    // Without a mood the genre list stays empty, which taste15Picks takes as no mood filter.
    if (store.mood() != Taste15Mood::any) {
        const Taste15MoodInfo &mood = moodInfo(store.mood());
        settings.moodGenres = mood.genres;
        settings.moodName = QString::fromUtf8(mood.name).toLower();
    }
    return settings;
}

double systemTasteJitter()
{
    // The process's generator, seeded from the system's source (no fixed seed); asking the system's source
    // itself for every title took half of a computation. generateDouble is [0, 1): scaling the 53-bit draw
    // onto [0, 12] includes both ends.
    constexpr double steps = double(quint64(1) << 53);
    // The shift keeps the top 53 bits, a whole number from 0 to 2^53 - 1. Dividing by that largest
    // value gives 0 to 1 with both ends reachable, and the span stretches it to 12.
    return double(QRandomGenerator::global()->generate64() >> 11) / (steps - 1) * jitterSpan;
}

// Filters come before scoring, and the jitter is drawn only for titles that pass them all, so a
// dropped title uses up no draw.
QList<Taste15Pick> taste15Picks(const TasteSettings &settings, const QList<Anime> &titles, Taste15Sort sort,
                                const QSet<qint64> &watched, const TasteJitter &jitter)
{
    static const QString finished = QStringLiteral("FINISHED");
    static const QString separator = QStringLiteral(" \u00b7 ");
    static const QString noReason = QStringLiteral("matches your filters");
    static const QString hungarianReason = QStringLiteral("HU subs");
    static const QString shortRunReason = QStringLiteral("short run");
    const QString moodReason = settings.moodName + QStringLiteral(" mood");
    // Scored by place in the catalogue, then sorted by (key, place) so that equal keys keep the catalogue's
    // order; each title that passes is copied once, into the result.
    struct Scored
    {
        qsizetype place;
        qint64 points;
        double key;
        QString reason;
    };
    std::vector<Scored> scored;
    scored.reserve(size_t(titles.size()));
    QStringList reasons;
    for (qsizetype place = 0; place < titles.size(); ++place) {
        const Anime &anime = titles.at(place);
        if (settings.onlyHungarian && !anime.hasHungarian)
            continue;
        if (settings.onlyFinished && anime.status != finished)
            continue;
        // A limit below 1 means no limit.
        if (settings.maxEpisodes >= 1 && anime.episodes > settings.maxEpisodes)
            continue;
        // While a minimum is set, a title without a score is dropped as well.
        if (settings.minScore > 0 && (!anime.score || *anime.score < settings.minScore))
            continue;
        if (settings.excludeWatched && watched.contains(anime.id))
            continue;
        // Applies whatever the settings are. A title of 1979 is dropped, one of 1980 stays, and so
        // does one with no year.
        if (anime.year && *anime.year <= oldestYearDropped)
            continue;

        // For example, a genre weighted +2 gives 10 + 12 = 22, a fitting mood 30, a score of 8
        // makes 38, Hungarian subtitles 42 and 12 episodes 45. A jitter of 10 at diversity 0.35
        // adds 3.5, cut to 3, for 48 in the end.
        qint64 points = basePoints;
        reasons.clear();
        for (const QString &genre : anime.genres) {
            // A genre with no entry in the map reads as 0 and is passed over, so it neither scores
            // nor appears as a reason.
            const int weight = settings.weights.value(genre);
            if (weight == 0)
                continue;
            points = addPoints(points, double(pointsPerWeight * weight));
            reasons.append(genre + u' ' + signedWeight(weight));
        }
        // The mood both filters and scores: a title sharing none of its genres is dropped, and one
        // that shares several still gains the 8 points once.
        if (!settings.moodGenres.isEmpty()) {
            const bool fits = std::any_of(anime.genres.begin(), anime.genres.end(),
                                          [&](const QString &genre) { return settings.moodGenres.contains(genre); });
            if (!fits)
                continue;
            points = addPoints(points, double(moodPoints));
            reasons.append(moodReason);
        }
        if (anime.score)
            points = addPoints(points, pointsPerRatingStep * (*anime.score - ratingPivot));
        if (anime.hasHungarian) {
            points = addPoints(points, double(hungarianPoints));
            reasons.append(hungarianReason);
        }
        // A count below 1 earns no short-run points.
        if (anime.episodes >= 1 && anime.episodes <= shortRunEpisodes) {
            points = addPoints(points, double(shortRunPoints));
            reasons.append(shortRunReason);
        }
        // At zero diversity the jitter is not called at all, so the same input gives the same
        // ranking each time.
        if (settings.diversity != 0)
            points = addPoints(points, jitter() * settings.diversity);

        // Keys sort ascending, so score and year are negated to put the highest first. A missing
        // year becomes 0 and comes after the real years.
        double key = 0;
        switch (sort) {
        case Taste15Sort::match:
            break; // points are compared as whole numbers below
        case Taste15Sort::score:
            key = -anime.score.value_or(0);
            break;
        case Taste15Sort::newest:
            key = -double(anime.year.value_or(0));
            break;
        case Taste15Sort::shortest:
            key = double(anime.episodes);
            break;
        }
        // Reasons stand in the order they were added: weighted genres, mood, subtitles, short run.
        // Only the first three are shown, so three weighted genres push the rest out, though their
        // points still count.
        QString reason;
        if (reasons.isEmpty())
            reason = noReason;
        else if (reasons.size() == 1)
            reason = reasons.first();
        else
            reason = QStringList(reasons.mid(0, reasonsShown)).join(separator);
        scored.push_back({place, points, key, std::move(reason)});
    }

    // Points are compared as integers because large values could look equal as doubles. The place
    // is unique, so it settles every tie and a plain std::sort gives a stable result.
    if (sort == Taste15Sort::match) {
        std::sort(scored.begin(), scored.end(), [](const Scored &a, const Scored &b) {
            return a.points != b.points ? a.points > b.points : a.place < b.place;
        });
    } else {
        std::sort(scored.begin(), scored.end(),
                  [](const Scored &a, const Scored &b) { return a.key != b.key ? a.key < b.key : a.place < b.place; });
    }
    QList<Taste15Pick> picks;
    picks.reserve(qsizetype(scored.size()));
    // The place still leads to the right title after sorting, because the catalogue list itself
    // was never reordered.
    for (Scored &entry : scored)
        picks.append({titles.at(entry.place), entry.points, std::move(entry.reason)});
    return picks;
}

QSet<qint64> watchedIDs(const QList<WatchTick> &log)
{
    QSet<qint64> ids;
    // The log's length is an upper bound: several entries for one title leave a single id.
    ids.reserve(log.size());
    for (const WatchTick &tick : log)
        ids.insert(tick.animeID);
    return ids;
}

QStringList weightGenres(const QList<Anime> &titles)
{
    QHash<QString, qint64> counts;
    // The hash has no dependable order, so this list keeps the genres for sorting while the hash
    // only counts.
    QStringList order; // first seen first, so that ties read the same from one call to the next
    for (const Anime &anime : titles) {
        for (const QString &genre : anime.genres) {
            auto it = counts.find(genre);
            if (it == counts.end()) {
                counts.insert(genre, 1);
                order.append(genre);
            } else {
                ++it.value();
            }
        }
    }
    // The sort must be stable to keep first-seen order on ties: Drama 3, Action 5, Comedy 3
    // becomes Action, Drama, Comedy.
    stableSort(order, [&counts](const QString &a, const QString &b) { return counts.value(a) > counts.value(b); });
    // With fewer than 18 genres, mid returns all of them.
    return order.mid(0, genresOffered);
}

} // namespace orvane
