pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Home

// The bottom of the home column: the genre shortcuts, "Surprise me", the line naming where the
// catalogue's metadata came from and the links to the website information pages.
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
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: -12

        Repeater {
            model: footer.screen.informationLabels

            RowLayout {
                id: link

                required property int index
                required property string modelData

                Layout.fillWidth: true

                Item {
                    visible: link.index > 0
                    Layout.fillWidth: true
                }
                TextButton {
                    objectName: "home.information." + footer.screen.informationKinds[link.index]
                    text: link.modelData
                    font.pixelSize: TextStyles.caption
                    Accessible.role: Accessible.Link
                    onClicked: Navigator.openScreenAbout(footer.screen.informationScreen,
                                                         footer.screen.informationKinds[link.index])
                }
            }
        }
    }
}
