import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Templates as T
import Orvane.Kit
import Orvane.Navigation

// A layer that covers the whole window until it is closed; it rises from the bottom. Escape asks the
// model to dismiss it; there is nothing outside it to tap.
Basic.Popup {
    id: cover

    required property PresentationModel model
    property string accessibleName: ""
    default property alias content: body.data

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: cover.parent ? cover.parent.width : 0
    height: cover.parent ? cover.parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Basic.Popup.NoAutoClose
    visible: cover.model.presented
    background: null

    enter: Transition {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            target: surface
            property: "y"
            from: cover.height
            to: 0
            duration: 360
            easing.type: Easing.OutCubic // qmllint disable
        }
    }
    exit: Transition {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            target: surface
            property: "y"
            from: 0
            to: cover.height
            duration: 260
            easing.type: Easing.InCubic // qmllint disable
        }
    }

    contentItem: FocusScope { // qmllint disable
        focus: true
        Keys.onEscapePressed: cover.model.requestDismiss()

        Rectangle {
            id: surface

            objectName: "cover.surface"
            width: parent.width
            height: parent.height
            color: Theme.background
            Accessible.role: Accessible.Dialog
            Accessible.name: cover.accessibleName

            TapHandler {}
            Item {
                id: body

                anchors.fill: parent
            }
        }
    }
}
