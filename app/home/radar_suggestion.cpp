/*
 * Scores titles by how well their genres match what the viewer watched and saved. genreWeights()
 * turns history and favourites into a weight per genre, and rank() uses those weights both for a
 * title's score and, through reasonFor(), for the line shown with it. Quality, Hungarian subtitles
 * and current airing add smaller amounts, which also order the picks when there is no history at
 * all.
 */
#include "radar_suggestion.h"

#include <algorithm>
#include <numeric>

namespace orvane {

namespace {

constexpr double placeFalloff = 0.18;
constexpr double completedFactor = 1.4;
constexpr double favoriteWeight = 2.0;
// With a heaviest weight of at least 1, a title's match on that one genre adds 3.2. That is more
// than a score of 10, Hungarian subtitles and airing add together: 1.1 + 0.7 + 0.25 = 2.05.
constexpr double genreFactor = 3.2;
constexpr double qualityFactor = 1.1;
constexpr double unscoredQuality = 0.65;
constexpr double hungarianBonus = 0.7;
constexpr double airingBonus = 0.25;

} // namespace

GenreWeights RadarSuggestion::genreWeights(const QList<WatchRecord> &history, const QSet<qint64> &favorites,
                                           const QList<Anime> &pool)
{
    GenreWeights weights;
    for (qsizetype place = 0; place < history.size(); ++place) {
        const WatchRecord &record = history[place];
        // The place in the list stands for age, so the history must come newest first. Place 0
        // weighs 1.0, or 1.4 when completed; place 5 weighs 1 / (5 * 0.18 + 1) = 0.53, or 0.74
        // when completed.
        const double weight = 1.0 / (double(place) * placeFalloff + 1.0) * (record.completed ? completedFactor : 1.0);
        for (const QString &genre : record.anime.genres)
            weights[genre] += weight;
    }
    if (favorites.isEmpty())
        return weights;
    // The map points into `pool`, which must stay unchanged while the map is in use.
    QHash<qint64, const Anime *> byId;
    byId.reserve(pool.size());
    for (const Anime &anime : pool)
        if (!byId.contains(anime.id)) // the first of a repeated id counts
            byId.insert(anime.id, &anime);
    // A favourite missing from the pool adds nothing, since an id alone gives no genres.
    for (qint64 id : favorites) {
        if (const auto found = byId.constFind(id); found != byId.cend()) {
            for (const QString &genre : (*found)->genres)
                weights[genre] += favoriteWeight;
        }
    }
    return weights;
}

QList<RadarSuggestion> RadarSuggestion::rank(const QList<Anime> &pool, const QList<WatchRecord> &history,
                                             const QSet<qint64> &favorites, int limit)
{
    if (pool.isEmpty() || limit <= 0)
        return {};
    QSet<qint64> watched;
    watched.reserve(history.size());
    for (const WatchRecord &record : history)
        watched.insert(record.anime.id);
    const GenreWeights weights = genreWeights(history, favorites, pool);
    double greatest = 0;
    for (double weight : weights)
        greatest = std::max(greatest, weight);
    // The floor of 1 avoids dividing by zero when there are no weights, and keeps a faint taste
    // faint: a greatest weight of 0.53 is not stretched to a full match.
    const double divisor = greatest > 1.0 ? greatest : 1.0;

    QList<RadarSuggestion> picks;
    for (const Anime &anime : pool) {
        // Watched and saved titles shape the weights above but are not offered again.
        if (anime.id < 1 || watched.contains(anime.id) || favorites.contains(anime.id))
            continue;
        double genreSum = 0.0;
        for (const QString &genre : anime.genres)
            genreSum += weights.value(genre, 0.0);
        // A title without a score counts as if it had 6.5 out of 10.
        const double quality = anime.score ? *anime.score / 10.0 : unscoredQuality;
        // The genre sum is not averaged, so several liked genres add up. With weights Action 2 and
        // Drama 1, an airing, Hungarian-subtitled title of both genres scored 8 gets 3 / 2 * 3.2 +
        // 0.8 * 1.1 + 0.7 + 0.25 = 6.63.
        const double score = ((anime.hasHungarian ? hungarianBonus : 0.0)
                              + (genreSum / divisor * genreFactor + quality * qualityFactor))
            + (anime.status == QLatin1String("RELEASING") ? airingBonus : 0.0);
        picks.append({anime, reasonFor(anime, weights), score});
    }
    // Best score first, then the lower id; a title listed twice keeps its pool order.
    QList<qsizetype> order(picks.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&picks](qsizetype a, qsizetype b) {
        if (picks[a].score != picks[b].score)
            return picks[a].score > picks[b].score;
        if (picks[a].anime.id != picks[b].anime.id)
            return picks[a].anime.id < picks[b].anime.id;
        // std::sort is not stable, so the index has to settle the last tie.
        return a < b;
    });
    QList<RadarSuggestion> ranked;
    ranked.reserve(std::min<qsizetype>(order.size(), limit));
    for (qsizetype i = 0; i < order.size() && i < limit; ++i)
        ranked.append(picks[order[i]]);
    return ranked;
}

QString RadarSuggestion::reasonFor(const Anime &anime, const GenreWeights &weights)
{
    const QString *best = nullptr;
    // Starting from 0 means a genre without weight cannot become the reason, and the lines below
    // take over.
    double bestWeight = 0;
    for (const QString &genre : anime.genres) {
        const double weight = weights.value(genre, 0.0);
        if (weight > bestWeight) { // strictly greater: the first listed wins a tie
            best = &genre;
            bestWeight = weight;
        }
    }
    if (best)
        return QStringLiteral("Because you watch ") + *best;
    if (anime.hasHungarian)
        return QStringLiteral("Hungarian subtitles ready");
    if (anime.status == QLatin1String("RELEASING"))
        return QStringLiteral("Airing right now");
    return QStringLiteral("Popular in the catalog");
}

std::optional<QString> RadarSuggestion::strongestGenre(const GenreWeights &weights)
{
    std::optional<QString> best;
    double bestWeight = 0;
    for (auto it = weights.cbegin(); it != weights.cend(); ++it) {
        // The first genre is taken whatever its weight, so only an empty table gives no answer.
        if (!best || it.value() > bestWeight || (it.value() == bestWeight && it.key() < *best)) {
            best = it.key();
            bestWeight = it.value();
        }
    }
    return best;
}

} // namespace orvane
