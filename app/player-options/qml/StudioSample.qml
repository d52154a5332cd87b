import QtQuick
import Orvane.Kit
import Orvane.PlayerOptions

// The studio's live sample: a dark frame with the Hungarian sample caption in every stored style but the
// position (colour, weight, size, line width, background and plate).
Rectangle {
    id: sample

    implicitHeight: 150
    radius: 14
    clip: true
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.rgba(0.1, 0.11, 0.16, 1)
        }
        GradientStop {
            position: 1
            color: "black"
        }
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: PlayerTexts.liveSample
    Accessible.description: PlayerTexts.studioSample

    Item {
        id: caption

        objectName: "caption8.sample"
        readonly property real horizontalPadding: PlayerSettings.boxBackground ? 10 : 2
        readonly property real verticalPadding: PlayerSettings.boxBackground ? 6 : 0

        anchors.horizontalCenter: sample.horizontalCenter
        anchors.bottom: sample.bottom
        anchors.bottomMargin: 18
        width: label.width + 2 * caption.horizontalPadding
        height: label.implicitHeight + 2 * caption.verticalPadding

        Rectangle {
            anchors.fill: parent
            visible: PlayerSettings.boxBackground
            radius: 7
            color: "black"
            opacity: PlayerSettings.captionPlate
        }
        OText {
            id: label

            objectName: "caption8.sampleText"
            x: caption.horizontalPadding
            y: caption.verticalPadding
            width: Math.min(label.implicitWidth, sample.width - 2 * PlayerSettings.sideMargin - 2 * caption.horizontalPadding)
            text: PlayerTexts.studioSample
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: PlayerSettings.textColor
            font.pixelSize: PlayerSettings.effectiveSize
            font.weight: PlayerSettings.captionBold ? Font.Bold : Font.DemiBold
            style: Text.Raised
            styleColor: "black"
        }
    }
}
