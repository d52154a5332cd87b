#pragma once
// "Surprise me": one title drawn at random from the catalogue.

#include "app/client/anime.h"

#include <QList>
#include <QRandomGenerator>

#include <optional>

namespace orvane {

// A title drawn evenly from the Hungarian-subtitled titles, or from trending while those are not loaded;
// none while both are empty. Nothing is left out: a title seen or watched before can come again.
std::optional<Anime> surprisePick(const QList<Anime> &titles, const QList<Anime> &trending, QRandomGenerator &random);

} // namespace orvane
