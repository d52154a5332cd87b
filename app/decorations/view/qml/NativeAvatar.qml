pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.DecorationViews

// A user's picture in a circle with the decorations of their equipped text around it: auras at the
// bottom, frames over them, the picture on top at 0.8 of the smaller side. The picture is the inline
// image, else the picture on the service, else the placeholder.
Item {
    id: avatar

    // The avatar as the profile stores it: a "data:image/" text, an address, or empty.
    property string raw
    // The equipped text; "" or "none" for no decoration.
    property string decoration
    property bool animated: true
    readonly property real side: Math.min(avatar.width, avatar.height)
    readonly property string remote: inline.valid ? "" : DecorationViews.remotePicture(avatar.raw)

    Accessible.ignored: true

    Repeater {
        model: DecorationViews.layerIds(avatar.decoration)

        DecorationArt {
            required property string modelData

            anchors.centerIn: parent
            decorationId: modelData
            size: avatar.side * DecorationViews.layerSize(modelData)
            animated: avatar.animated
        }
    }
    Item {
        id: picture

        anchors.centerIn: parent
        width: avatar.side * 0.8
        height: width

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.panel
            visible: !inline.valid && avatar.remote === ""

            Symbol {
                anchors.centerIn: parent
                name: "person.fill"
                size: 28
                font.weight: Font.DemiBold
                color: Qt.alpha(Theme.accent, 0.85)
            }
        }
        InlineAvatarPicture {
            id: inline

            anchors.fill: parent
            raw: avatar.raw
            visible: inline.valid
        }
        RoundArtwork {
            anchors.fill: parent
            visible: !inline.valid && avatar.remote !== ""
            source: avatar.remote
            placeholder: "person.fill"
        }
        // Keeps the picture, or the placeholder's panel colour, apart from the card it lies on.
        Rectangle {
            objectName: "avatar.outline"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: Theme.palette.outline()
        }
    }
}
