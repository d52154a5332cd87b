#pragma once
// The ids of a list of titles in their order, for comparing what a rule or a model gives.

#include "app/client/anime.h"

#include <QList>

namespace orvane::test {

inline QList<qint64> idsOf(const QList<Anime> &titles)
{
    QList<qint64> ids;
    for (const Anime &anime : titles)
        ids.append(anime.id);
    return ids;
}

} // namespace orvane::test
