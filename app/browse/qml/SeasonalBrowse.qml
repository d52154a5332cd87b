import Orvane.Browse

// The first page of the "Seasonal" section: one season of one year, this season at first.
BrowsePage {
    id: browse

    screen: BrowseScreens.screenFor(browse, browse.lifecycle, "Seasonal")
}
