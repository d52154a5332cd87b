#pragma once
// The on-device recommendation engine: from the viewer's watch history and favourites it weighs each
// genre, and with those weights ranks titles the viewer has neither watched nor saved. Pure functions of
// their inputs: nothing is sent, stored or remembered between calls.

#include "app/client/anime.h"
#include "app/client/watch_record.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace orvane {

using GenreWeights = QHash<QString, double>;

struct RadarSuggestion
{
    Anime anime;
    QString reason;
    double score = 0;

    qint64 id() const { return anime.id; }

    friend bool operator==(const RadarSuggestion &, const RadarSuggestion &) = default;

    // A weight per genre: each history record by its place (newest strongest, completed ones stronger),
    // and each favourite found in `pool` by a fixed amount.
    static GenreWeights genreWeights(const QList<WatchRecord> &history, const QSet<qint64> &favorites,
                                     const QList<Anime> &pool);
    // The best `limit` titles of `pool` that are neither watched nor saved, best first; equal scores go by
    // ascending id.
    static QList<RadarSuggestion> rank(const QList<Anime> &pool, const QList<WatchRecord> &history,
                                       const QSet<qint64> &favorites, int limit);
    // The one line saying why `anime` was picked.
    static QString reasonFor(const Anime &anime, const GenreWeights &weights);
    // The heaviest genre; among equal weights the one first in alphabetical order, so that the answer
    // does not depend on the hash's order.
    static std::optional<QString> strongestGenre(const GenreWeights &weights);
};

} // namespace orvane
