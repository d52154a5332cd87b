#pragma once
// Connects what the desktop's search hands back to the link router: a chosen result opens its title.

namespace orvane {

class LinkRouter;
class SearchProvider;

void routeSearchResults(SearchProvider &provider, LinkRouter &router);

} // namespace orvane
