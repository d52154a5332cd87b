#include "surprise.h"

namespace orvane {

std::optional<Anime> surprisePick(const QList<Anime> &titles, const QList<Anime> &trending, QRandomGenerator &random)
{
    const QList<Anime> &candidates = titles.isEmpty() ? trending : titles;
    if (candidates.isEmpty())
        return std::nullopt;
    // bounded() draws without the bias of a plain modulo.
    return candidates[qsizetype(random.bounded(quint64(candidates.size())))];
}

} // namespace orvane
