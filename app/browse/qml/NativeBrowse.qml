import Orvane.Browse

// A browse screen the navigator opens, in the mode it was asked for; as the first page of a section with
// no mode of its own, the Search screen.
BrowsePage {
    id: browse

    screen: BrowseScreens.screenFor(browse, browse.lifecycle, "Search")
}
