import QtQuick
import QtQuick.Window
import Orvane.Shell

// The window of the foundation: what the service and the catalogue report, until the shell arrives.
Window {
    id: window

    width: 390
    height: 844
    visible: true
    color: "#0d0f14"
    title: qsTr("Orvane")

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#f4f5f8"
            font.pixelSize: 34
            font.weight: Font.Bold
            text: "Orvane"
            textFormat: Text.PlainText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#a6adbb"
            font.pixelSize: 15
            text: Catalog.loading ? qsTr("Loading the catalogue…") : Catalog.error !== "" ? Catalog.error : qsTr("%1 titles with Hungarian subtitles").arg(Catalog.titleCount)
            textFormat: Text.PlainText
        }
    }
}
