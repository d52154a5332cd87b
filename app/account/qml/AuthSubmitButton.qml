import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Account

// The sheet's one big action in its mode, on a gradient from the accent to a light blue. While a request
// runs it shows a spinner in place of the arrow; it is faded while it cannot be used.
ButtonBase {
    id: submit

    required property AuthenticationModel model

    objectName: "auth.submit"
    implicitHeight: 52
    enabled: submit.model.canSubmit
    opacity: submit.model.submitOpacity
    text: submit.model.submitTitle
    Accessible.role: Accessible.Button
    Accessible.name: submit.text
    onClicked: submit.model.submit()

    scale: submit.pressed ? 0.98 : 1
    Behavior on scale {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            duration: 120
        }
    }

    background: Rectangle {
        radius: 16
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: Theme.accent
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0.36, 0.72, 0.98, 1)
            }
        }

        FocusRing {
            visible: submit.visualFocus
            innerRadius: 16
        }
    }
    contentItem: Item {
        RowLayout {
            anchors.centerIn: parent
            spacing: 9

            AuthSpinner {
                objectName: "auth.spinner"
                visible: submit.model.busy
            }
            OText {
                text: submit.text
                color: StandardColors.black
                font.pixelSize: 15
                font.weight: Font.Black
            }
            Symbol {
                visible: !submit.model.busy
                name: "arrow.right"
                size: 16
                color: StandardColors.black
            }
        }
    }
}
