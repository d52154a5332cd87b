import Orvane.Browse

// A first page in the "Movies" mode: the catalogue's films alone.
BrowsePage {
    id: browse

    screen: BrowseScreens.screenFor(browse, browse.lifecycle, "Movies")
}
