import QtQuick
import Orvane.Kit
import Orvane.Call

// Mute, Deafen or Camera under the talk button: a symbol on a circle above its title. A toggle is drawn
// in the accent colour while its flag is on, and assistive tools hear it as a toggle with its state.
PressButton {
    id: control

    required property string symbol
    property bool toggles: true
    property bool on: false

    checkable: control.toggles
    checked: control.toggles && control.on
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Accessible.checkable: control.toggles
    Accessible.checked: control.toggles && control.on

    Column {
        id: column

        spacing: 6

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 54
            height: 54
            radius: 27
            color: control.on ? Theme.accent : Theme.panel

            Symbol {
                anchors.centerIn: parent
                name: control.symbol
                size: 19
                color: Theme.text
            }
        }
        OText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.text
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: control.on ? Theme.accent : Qt.alpha(Theme.text, 0.55)
        }
    }
}
