import Orvane.Browse

// The first page of the "HU Subs" section: the service's Hungarian-subtitle list, filtered on the device.
BrowsePage {
    id: browse

    screen: BrowseScreens.screenFor(browse, browse.lifecycle, "HU Subs")
}
