import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.UpdateScreens

// Where the check or the download stands, in the update sheet.
ColumnLayout {
    id: status

    required property UpdateSheetModel update

    spacing: 6
    visible: status.update.status !== "none"

    Basic.BusyIndicator {
        visible: status.update.status === "checking"
        running: status.visible && status.update.status === "checking"
        Accessible.name: "Checking for updates"
    }
    Basic.ProgressBar {
        id: bar

        objectName: "update.progress"
        Layout.fillWidth: true
        visible: status.update.status === "downloading"
        value: status.update.progress
        Accessible.name: status.update.percentText
        background: Rectangle {
            implicitHeight: 4
            radius: 2
            color: Qt.alpha(Theme.text, 0.12)
        }
        contentItem: Item {
            implicitHeight: 4

            Rectangle {
                width: bar.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: Theme.accent
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: status.update.status === "downloading"

        OText {
            objectName: "update.percent"
            text: status.update.percentText
            color: Theme.accent
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }
        Item {
            Layout.fillWidth: true
        }
        OText {
            objectName: "update.bytes"
            text: status.update.bytesText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: 11
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: status.update.statusText !== ""
        spacing: 6

        Symbol {
            Layout.alignment: Qt.AlignTop
            name: status.update.statusSymbol
            size: 13
            color: status.update.status === "failed" ? StandardColors.orange : Theme.secondary
        }
        OText {
            objectName: "update.status"
            Layout.fillWidth: true
            text: status.update.statusText
            color: status.update.status === "failed" ? StandardColors.orange : Theme.secondary
            font.pixelSize: 13
            font.weight: status.update.status === "ready" ? Font.DemiBold : Font.Normal
            wrapMode: Text.WordWrap
        }
    }
    OText {
        objectName: "update.file"
        Layout.fillWidth: true
        visible: status.update.fileName !== ""
        text: status.update.fileName
        color: Qt.alpha(Theme.text, 0.45)
        font.pixelSize: 11
        font.family: "monospace"
        elide: Text.ElideMiddle
    }
}
