import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A figure over its caption on a rounded panel; in a row, each takes an equal share of the width.
Rectangle {
    id: stat

    required property string value
    required property string label
    required property color tint

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: column.implicitHeight + 24
    radius: 14
    color: Theme.panel
    Accessible.role: Accessible.StaticText
    Accessible.name: stat.value + " " + stat.label

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 12
        spacing: 2

        OText {
            objectName: stat.objectName + ".value"
            Layout.fillWidth: true
            text: stat.value
            // Read against the panel: a yellow or orange figure deepens on a light ground.
            color: Theme.palette.readable(stat.tint, 3)
            font.pixelSize: 24
            font.weight: Font.Black
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14 // 60% of the figure's size
            maximumLineCount: 1
        }
        OText {
            Layout.fillWidth: true
            text: stat.label
            color: Qt.alpha(Theme.text, 0.45)
            font.pixelSize: 11
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
