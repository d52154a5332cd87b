import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.LabScreens

// The reader: one title's synopsis, selectable, set with the room's settings on the chosen canvas, its
// cover above, and Copy, which puts the synopsis as stored on the clipboard. It has no spoiler veil.
Sheet {
    id: sheet

    required property ReadingScreen screen

    model: sheet.screen.readerSheet
    accessibleName: sheet.screen.texts.reader
    fill: sheet.screen.pageColor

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

                objectName: "reader.done"
                text: sheet.screen.texts.done
                onClicked: sheet.screen.dismissReader()
            }
            OText {
                Layout.fillWidth: true
                text: sheet.screen.texts.reader
                color: sheet.screen.inkColor
                font.pixelSize: TextStyles.headline
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: sheet.screen.texts.reader
            }
            TextButton {
                objectName: "reader.copy"
                Layout.minimumWidth: done.implicitWidth
                text: sheet.screen.copyText
                symbol: sheet.screen.copied ? "checkmark" : "doc.on.doc"
                onClicked: sheet.screen.copySynopsis()
            }
        }
        Flickable {
            id: scroller

            objectName: "reader.scroll"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            clip: true
            contentHeight: column.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: column

                objectName: "reader.column"
                x: (scroller.width - width) / 2
                y: 12
                width: sheet.screen.narrow ? Math.min(560, scroller.width - 40) : scroller.width - 40
                spacing: 12

                AnimeArtwork {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    source: sheet.screen.readerCover
                    radius: 14
                }
                OText {
                    objectName: "reader.title"
                    Layout.fillWidth: true
                    text: sheet.screen.readerTitle
                    color: sheet.screen.inkColor
                    font.family: sheet.screen.fontFamily
                    font.pixelSize: sheet.screen.size + 7
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                OText {
                    objectName: "reader.meta"
                    Layout.fillWidth: true
                    text: sheet.screen.readerMeta
                    color: Qt.alpha(sheet.screen.inkColor, 0.55)
                    font.pixelSize: TextStyles.footnote
                    font.weight: Font.DemiBold
                }
                // Selectable, so that a passage can be copied; Copy above takes the whole synopsis.
                SelectableText {
                    objectName: "reader.body"
                    Layout.fillWidth: true
                    text: sheet.screen.readerBody
                    color: sheet.screen.bodyColor
                    font.family: sheet.screen.fontFamily
                    font.pixelSize: sheet.screen.size
                    font.weight: sheet.screen.bold ? Font.DemiBold : Font.Normal
                    lineSpacing: sheet.screen.spacing
                }
                OText {
                    objectName: "reader.time"
                    Layout.fillWidth: true
                    text: sheet.screen.readerReadingTime
                    color: Qt.alpha(sheet.screen.inkColor, 0.5)
                    font.pixelSize: TextStyles.footnote
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
