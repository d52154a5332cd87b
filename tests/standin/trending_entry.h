#pragma once
// An entry of the live home feed's "trending" ranking, with the flat fields the trending widget reads
// beside AniList's nested ones: "titleEnglish", "titleRomaji", "cover", "score" and "nextAiringAt".

#include "title_json.h"

namespace standin {

QJsonObject trendingEntry(const Addresses &addresses, const Title &title, qint64 now);

} // namespace standin
