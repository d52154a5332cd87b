import QtQuick
import Orvane.Kit
import Orvane.PlayerOptions

// The preview card's sample caption, in the stored background style: semibold white, on a black plate for the box
// background, with the shadow of its style.
Item {
    id: caption

    required property string text
    required property real fontSize
    // The widest the caption may be.
    property real maximumWidth: 300

    readonly property bool box: PlayerSettings.boxBackground
    readonly property real horizontalPadding: caption.box ? 10 : 2
    readonly property real verticalPadding: caption.box ? 6 : 0

    implicitWidth: label.width + 2 * caption.horizontalPadding
    implicitHeight: label.implicitHeight + 2 * caption.verticalPadding

    Rectangle {
        anchors.fill: parent
        visible: caption.box
        radius: 7
        color: Qt.rgba(0, 0, 0, 0.8)
    }
    OText {
        id: label

        x: caption.horizontalPadding
        y: caption.verticalPadding
        width: Math.min(label.implicitWidth, caption.maximumWidth - 2 * caption.horizontalPadding)
        text: caption.text
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.pixelSize: caption.fontSize
        font.weight: Font.DemiBold
        style: PlayerSettings.outlineBackground ? Text.Outline : Text.Raised
        styleColor: Qt.rgba(0, 0, 0, PlayerSettings.previewShadowOpacity)
    }
}
