pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LabScreens

// The room's catalogue picker: the titles searched as one types, each row with its cover and the reading
// time of its synopsis. A tapped row chooses the title for the reader, which opens once the picker is
// closed; "Close" only closes. No text stands in for an empty list.
Sheet {
    id: sheet

    required property ReadingScreen screen

    model: sheet.screen.pickerSheet
    accessibleName: sheet.screen.texts.picker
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
                id: close

                objectName: "reading.picker.close"
                text: sheet.screen.texts.close
                onClicked: sheet.screen.closePicker()
            }
            OText {
                Layout.fillWidth: true
                text: sheet.screen.texts.picker
                color: Theme.text
                font.pixelSize: TextStyles.headline
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: sheet.screen.texts.picker
            }
            Item {
                Layout.preferredWidth: close.implicitWidth
            }
        }
        NativeSearchField {
            id: search

            objectName: "reading.picker.search"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: bar.bottom
            anchors.margins: 12
            implicitHeight: 44
            text: sheet.screen.query
            prompt: sheet.screen.texts.search
            onEdited: text => sheet.screen.query = text
        }
        ListView {
            id: list

            objectName: "reading.picker.list"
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
            model: sheet.screen.results

            delegate: ButtonBase {
                id: pick

                required property real animeId
                required property string title
                required property string cover
                required property string readingTime

                objectName: "reading.picker.row." + String(pick.animeId)
                width: list.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 6
                bottomPadding: 6
                focusPolicy: Qt.StrongFocus
                text: pick.title + ", " + pick.readingTime
                onClicked: sheet.screen.choose(pick.animeId)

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
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 2

                        OText {
                            Layout.fillWidth: true
                            text: pick.title
                            elide: Text.ElideRight
                            font.pixelSize: TextStyles.subheadline
                            font.weight: Font.DemiBold
                            color: Theme.text
                            Accessible.ignored: true
                        }
                        OText {
                            Layout.fillWidth: true
                            text: pick.readingTime
                            color: Qt.alpha(Theme.text, 0.55)
                            font.pixelSize: TextStyles.footnote
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
