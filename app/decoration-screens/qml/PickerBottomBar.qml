import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationScreens

// The bar pinned under the picker: the buy button while an unowned decoration is previewed, the number
// of layers worn, "Take off" and "Keep".
Rectangle {
    id: bar

    required property DecorationPickerModel picker

    implicitHeight: row.implicitHeight + 20
    color: Qt.alpha(Theme.panel, 0.94)

    Rectangle {
        width: parent.width
        height: 1
        color: Qt.alpha(Theme.surfaceMark, 0.08)
    }
    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12

        BarAction {
            objectName: "decoration.buy"
            visible: bar.picker.showBuy
            enabled: bar.picker.canBuy
            text: bar.picker.buyText
            symbol: "star.circle.fill"
            fill: bar.picker.canBuy ? Theme.surfaceMark : Qt.alpha(Theme.surfaceMark, 0.18)
            ink: bar.picker.canBuy ? Theme.background : Qt.alpha(Theme.surfaceMark, 0.5)
            onClicked: bar.picker.buy()
        }
        Item {
            visible: bar.picker.showBuy
            Layout.fillWidth: true
        }
        OText {
            objectName: "decoration.status"
            text: bar.picker.statusText
            color: Qt.alpha(Theme.text, 0.7)
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
        Item {
            visible: !bar.picker.hasHighlight
            Layout.fillWidth: true
        }
        BarAction {
            objectName: "decoration.takeOff"
            text: "Take off"
            fill: Qt.alpha(Theme.surfaceMark, 0.1)
            ink: Theme.text
            onClicked: bar.picker.takeOff()
        }
        BarAction {
            objectName: "decoration.keep"
            horizontalPadding: 18
            text: "Keep"
            symbol: "checkmark"
            fill: Theme.surfaceMark
            ink: Theme.background
            onClicked: bar.picker.keep()
        }
    }
}
