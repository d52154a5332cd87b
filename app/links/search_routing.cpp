/*
 * Joins the provider's signal to the router's slot; Qt drops the connection when either object is
 * destroyed.
 */
#include "search_routing.h"

#include "link_router.h"

#include "platform/search_provider.h"

namespace orvane {

void routeSearchResults(SearchProvider &provider, LinkRouter &router)
{
    QObject::connect(&provider, &SearchProvider::resultActivated, &router, &LinkRouter::openSpotlightItem);
}

} // namespace orvane
