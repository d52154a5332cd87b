/*
 * Refuses ids below 1 and gives each accepted one a random UUID.
 */
#include "native_link.h"

namespace orvane {

std::optional<NativeLink> NativeLink::make(qint64 animeId)
{
    if (animeId < 1)
        return std::nullopt;
    return NativeLink{animeId, QUuid::createUuid()};
}

} // namespace orvane
