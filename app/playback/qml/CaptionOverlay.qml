import QtQuick
import Orvane.Kit
import Orvane.Playback

// The player's caption over the picture: at the bottom of the rectangle that the aspect-fit picture takes,
// lifted over the player's controls where they cover that edge, styled by the caption settings. The overlay
// fills the whole player area, so that the picture's rectangle is the one drawn. Draws nothing while there
// is no caption.
Item {
    id: overlay

    required property string text
    // The picture size of the current item; 0 while there is none (a 16:9 picture is assumed).
    required property real presentationWidth
    required property real presentationHeight
    required property real fontSize
    required property string background
    required property string position
    property string captionColor: "white"
    property bool captionBold: true
    property real captionPlate: 0.8
    property string captionWidth: "standard"
    // How far the player's controls reach up from the overlay's bottom while they show.
    property real lift: 0
    // 20 at the default text size; grows with the desktop's text scale.
    property real scaledBase: 20

    CaptionLayout {
        id: layout
        areaWidth: overlay.width
        areaHeight: overlay.height
        lift: overlay.lift
        presentationWidth: overlay.presentationWidth
        presentationHeight: overlay.presentationHeight
        fontSize: overlay.fontSize
        scaledBase: overlay.scaledBase
        background: overlay.background
        position: overlay.position
        captionColor: overlay.captionColor
        captionBold: overlay.captionBold
        captionPlate: overlay.captionPlate
        captionWidth: overlay.captionWidth
    }

    Item {
        id: column
        objectName: "player.captionColumn"
        x: layout.videoX
        y: layout.videoY
        width: layout.videoWidth
        height: layout.videoHeight
        visible: overlay.text.length > 0

        Item {
            id: caption
            objectName: "player.caption"
            anchors.horizontalCenter: column.horizontalCenter
            // Grows upwards from its bottom edge.
            y: layout.captionBottom - layout.videoY - caption.height
            width: label.width + 2 * layout.horizontalPadding
            height: label.implicitHeight + 2 * layout.verticalPadding
            Accessible.role: Accessible.StaticText
            Accessible.name: overlay.text
            Accessible.description: layout.accessibleValue

            // The plate's soft edge: black spreading the shadow's radius beyond it.
            Rectangle {
                anchors.fill: caption
                anchors.margins: -layout.shadowRadius
                visible: layout.plate
                radius: layout.plateRadius + layout.shadowRadius
                color: "black"
                opacity: 0.35
            }

            Rectangle {
                anchors.fill: caption
                visible: layout.plate
                radius: layout.plateRadius
                color: "black"
                opacity: layout.plateOpacity
            }

            OText {
                id: label
                x: layout.horizontalPadding
                y: layout.verticalPadding
                width: Math.min(label.implicitWidth, column.width - 2 * layout.sideMargin - 2 * layout.horizontalPadding)
                text: overlay.text
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
                color: layout.textColor
                font.pixelSize: layout.pointSize // the size is in points of the layout, which are our logical pixels
                font.weight: layout.fontWeight
                style: layout.textStyle
                styleColor: "black"
            }
        }
    }
}
