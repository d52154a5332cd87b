pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Chat

// The episode share picker: the loaded catalogue searched by title, one row per title with its cover and
// episode count, on the palette's background that the sheet lies on. A tapped row is shared; "Close"
// only closes. No text stands in for an empty list.
Item {
    id: view

    required property EpisodeSharePickerModel picker

    signal close

    ShareSheetBar {
        id: bar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        title: view.picker.title
        closeLabel: view.picker.closeLabel
        onClose: view.close()
    }
    NativeSearchField {
        id: search

        objectName: "sharePicker.search"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.margins: 12
        implicitHeight: 44
        text: view.picker.query
        prompt: view.picker.prompt
        onEdited: text => view.picker.query = text
    }
    ListView {
        id: list

        objectName: "sharePicker.list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: search.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        keyNavigationEnabled: true
        // Qt 6.4 loses track of cached delegates when typing shrinks the matches; make only what shows.
        cacheBuffer: 0
        model: view.picker.matches

        delegate: ButtonBase {
            id: pick

            required property real animeId
            required property string title
            required property string cover
            required property string episodesText
            required property string spoken

            objectName: "sharePicker.row." + String(pick.animeId)
            width: list.width
            leftPadding: 16
            rightPadding: 16
            topPadding: 6
            bottomPadding: 6
            focusPolicy: Qt.StrongFocus
            text: pick.spoken
            onClicked: view.picker.pick(pick.animeId)

            background: Rectangle {
                color: "transparent"

                FocusRing {
                    visible: pick.visualFocus
                }
            }
            contentItem: RowLayout {
                spacing: 10

                AnimeArtwork {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 62
                    source: pick.cover
                    radius: 8
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 2

                    OText {
                        Layout.fillWidth: true
                        text: pick.title
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        font.pixelSize: TextStyles.subheadline
                        font.weight: Font.Bold
                        color: Theme.text
                        Accessible.ignored: true
                    }
                    OText {
                        Layout.fillWidth: true
                        text: pick.episodesText
                        font.pixelSize: TextStyles.caption
                        color: Qt.alpha(Theme.text, 0.55)
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
