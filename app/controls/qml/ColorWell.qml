import QtQuick
import Orvane.Kit
import Orvane.Controls

// A colour as a round swatch; touch, click, Space or Enter opens the chooser, and every change made there
// comes back through `picked`. The user binds `color`. The chooser is named "<objectName>.chooser".
ButtonBase {
    id: well

    required property color color
    // Whether the chooser offers opacity; without it a picked colour is always opaque.
    property bool showsOpacity: false
    // What the chooser's heading and assistive tools call the colour.
    property string title

    signal picked(color color)

    implicitWidth: 44
    implicitHeight: 44
    opacity: well.enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: well.title
    Accessible.description: chooser.summary
    onClicked: chooser.open()

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 32
            height: 32
            radius: 16
            color: well.color
            border.width: 2
            border.color: Qt.alpha(Theme.text, 0.22)
            scale: well.pressed ? 0.9 : 1
        }
    }
    background: Item {
        FocusRing {
            visible: well.visualFocus
            innerRadius: width / 2
            spread: -4
        }
    }

    ColorChooser {
        id: chooser

        objectName: well.objectName + ".chooser"
        title: well.title
        initialColor: well.color
        showsOpacity: well.showsOpacity
        onPicked: color => well.picked(color)
    }
}
