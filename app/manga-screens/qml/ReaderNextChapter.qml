import QtQuick
import Orvane.Kit
import Orvane.MangaScreens

// After the last page: the button to the next chapter, when there is one.
Item {
    id: footer

    required property MangaReaderScreen screen
    // Whether the strip shows pages at all.
    required property bool shown

    height: next.visible ? next.height + 32 : 0

    TextButton {
        id: next

        objectName: "reader.nextChapter"
        x: 16
        y: 16
        width: parent.width - 32
        visible: footer.screen.hasNext && footer.shown
        prominent: true
        symbol: "chevron.down"
        text: footer.screen.nextChapterText
        onClicked: footer.screen.next()
    }
}
