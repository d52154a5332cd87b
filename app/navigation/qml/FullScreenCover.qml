import QtQuick
import Orvane.Kit
import Orvane.Navigation

// A layer that covers the whole window until it is closed; it rises from the bottom. Escape asks the
// model to dismiss it; there is nothing outside it to tap.
WindowLayer {
    id: cover

    required property PresentationModel model
    property string accessibleName: ""
    title: cover.accessibleName
    default property alias content: body.data

    shown: cover.model.presented

    enterMotion: Transition {
        NumberAnimation {
            target: surface
            property: "y"
            from: cover.height
            to: 0
            duration: 360
            easing.type: Easing.OutCubic
        }
    }
    exitMotion: Transition {
        NumberAnimation {
            target: surface
            property: "y"
            from: 0
            to: cover.height
            duration: 260
            easing.type: Easing.InCubic
        }
    }

    contentItem: FocusScope {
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
