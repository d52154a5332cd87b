import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Home

// The bottom of the home column: the genre shortcuts, "Surprise me" and the line naming where the
// catalogue's metadata came from.
ColumnLayout {
    id: footer

    required property HomeScreen screen

    signal waitingRequested

    spacing: 24

    GenreChips {
        Layout.fillWidth: true
        genres: footer.screen.genres // qmllint disable type
        onChosen: genre => Navigator.openBrowse(footer.screen.searchMode, genre)
    }
    SurpriseMe8Button {
        objectName: "home8.surprise"
        Layout.fillWidth: true
        onClicked: if (!footer.screen.surprise()) footer.waitingRequested()
    }
    OText {
        objectName: "home.metadataSource"
        Layout.fillWidth: true
        text: footer.screen.metadataText
        color: Qt.alpha(Theme.text, 0.4)
        font.pixelSize: 11
        wrapMode: Text.Wrap
    }
}
