import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DownloadScreens

// One saved or queued episode: its title, its state line, a bar while it downloads, and the buttons of
// what can be done with it now.
Item {
    id: row

    required property DownloadsScreen screen
    required property downloadItem item
    required property string name

    implicitHeight: content.implicitHeight + 24
    Accessible.role: Accessible.ListItem
    Accessible.name: row.item.title + ", " + row.screen.line(row.item)

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 20
        anchors.rightMargin: 16
        spacing: 10

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            OText {
                Layout.fillWidth: true
                text: row.item.title
                color: Theme.text
                font.pixelSize: TextStyles.body
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            OText {
                Layout.fillWidth: true
                text: row.screen.line(row.item)
                color: Qt.alpha(Theme.surfaceMark, 0.65)
                font.pixelSize: TextStyles.footnote
                wrapMode: Text.Wrap
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: row.item.stateText === "Downloading"
                implicitHeight: 4
                radius: 2
                color: Qt.alpha(Theme.surfaceMark, 0.12)
                Accessible.role: Accessible.ProgressBar
                Accessible.name: row.screen.line(row.item)

                Rectangle {
                    width: parent.width * Math.min(1, Math.max(0, row.item.progress))
                    height: parent.height
                    radius: 2
                    color: Theme.accent
                }
            }
        }
        KitButton {
            objectName: row.name + ".play"
            visible: row.screen.canPlay(row.item)
            text: "Play"
            onClicked: row.screen.play(row.item.id)
        }
        KitButton {
            objectName: row.name + ".retry"
            visible: row.screen.canRetry(row.item)
            text: "Retry"
            onClicked: row.screen.retry(row.item.id)
        }
        KitButton {
            objectName: row.name + ".remove"
            text: "Remove"
            Accessible.name: "Remove " + row.item.title + " episode " + row.item.episode
            onClicked: row.screen.remove(row.item.id)
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        height: 1
        color: Qt.alpha(Theme.surfaceMark, 0.08)
    }
}
