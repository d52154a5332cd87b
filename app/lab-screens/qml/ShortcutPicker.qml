pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LabScreens

// The room's catalogue picker: the titles searched as one types, each row with its cover and its pin.
// A tapped row pins or unpins its title and the sheet stays open, so several can be changed in a row;
// "Done" closes it.
Sheet {
    id: sheet

    required property ShortcutsScreen screen

    model: sheet.screen.pickerSheet
    accessibleName: sheet.screen.texts.pickerTitle
    fill: Theme.background

    Item {
        anchors.fill: parent

        RowLayout {
            id: bar

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            implicitHeight: 44

            TextButton {
                id: done

                objectName: "shortcuts.picker.done"
                text: sheet.screen.texts.done
                onClicked: sheet.screen.closePicker()
            }
            OText {
                Layout.fillWidth: true
                text: sheet.screen.texts.pickerTitle
                color: Theme.text
                font.pixelSize: TextStyles.headline
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: sheet.screen.texts.pickerTitle
            }
            Item {
                Layout.preferredWidth: done.implicitWidth
            }
        }
        NativeSearchField {
            id: search

            objectName: "shortcuts.picker.search"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: bar.bottom
            anchors.margins: 12
            implicitHeight: 44
            text: sheet.screen.query
            prompt: sheet.screen.texts.searchPrompt
            onEdited: text => sheet.screen.query = text
        }
        ListView {
            id: list

            objectName: "shortcuts.picker.list"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: search.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            keyNavigationEnabled: true
            // Rows are made as they come into view, never ahead of it: a search that shrinks the list while a row
            // is being made ahead leaves the view cancelling a row that is gone.
            cacheBuffer: 0
            model: sheet.screen.candidates

            delegate: ButtonBase {
                id: pick

                required property real animeId
                required property string title
                required property string cover
                required property bool pinned
                required property string accessibleName

                objectName: "shortcuts.picker.row." + String(pick.animeId)
                width: list.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 6
                bottomPadding: 6
                focusPolicy: Qt.StrongFocus
                text: pick.title
                checkable: false
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: pick.pinned
                Accessible.name: pick.accessibleName
                onClicked: sheet.screen.togglePin(pick.animeId)

                background: Rectangle {
                    color: "transparent"

                    FocusRing {
                        visible: pick.visualFocus
                    }
                }
                contentItem: RowLayout {
                    spacing: 10

                    AnimeArtwork {
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 44
                        source: pick.cover
                        radius: 6
                    }
                    OText {
                        Layout.fillWidth: true
                        text: pick.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: TextStyles.subheadline
                        color: Theme.text
                        Accessible.ignored: true
                    }
                    Symbol {
                        objectName: "shortcuts.picker.row." + String(pick.animeId) + ".pin"
                        name: pick.pinned ? "pin.fill" : "pin"
                        size: 18
                        color: pick.pinned ? Theme.accent : Qt.alpha(Theme.text, 0.3)
                    }
                }
            }
        }
    }
}
