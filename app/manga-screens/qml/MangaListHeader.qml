import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.MangaScreens

// Above the manga grid: the search field, the intro line, the error and the empty state.
ColumnLayout {
    id: header

    required property MangaListScreen screen

    spacing: 14

    Item {
        implicitHeight: 12
    }
    NativeSearchField {
        objectName: "manga.search"
        Layout.fillWidth: true
        implicitHeight: 44
        text: header.screen.query
        prompt: header.screen.prompt
        onEdited: text => header.screen.query = text
    }
    OText {
        Layout.fillWidth: true
        text: header.screen.intro
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
    }
    NativeError {
        objectName: "manga.error"
        Layout.fillWidth: true
        visible: header.screen.error !== ""
        text: header.screen.error
        onRetry: header.screen.retry()
    }
    NativeEmpty {
        objectName: "manga.empty"
        Layout.fillWidth: true
        visible: header.screen.showEmpty
        title: header.screen.emptyTitle
        icon: "book"
    }
    Item {
        implicitHeight: 4
    }
}
