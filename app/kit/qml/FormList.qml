import QtQuick
import Orvane.Kit

// A list of any length that lies in a scrolling page among other content (in a FormPage's column, on a
// card): it takes the room of all its rows, but makes only the rows of the part of the page in sight and a
// few ahead, and Tab walks them in order. It never scrolls itself; the page does. Its rows are as wide as
// the list (`ListView.view.width`).
ListView {
    id: list

    // The Flickable the list scrolls with.
    required property Flickable pageFlickable

    implicitHeight: list.contentHeight
    interactive: false
    // Negative margins: the view's own area is the whole list, of which it fills only the part in sight.
    displayMarginBeginning: -shown.hiddenBefore
    displayMarginEnd: -shown.hiddenAfter

    ListWindow {
        id: shown

        view: list
        page: list.pageFlickable
    }
}
