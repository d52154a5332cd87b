import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.PlayerOptions

// A sketch of a player frame with a sample caption in the chosen size, background and position, and a
// mock control row; one element for assistive tools.
Rectangle {
    id: preview

    Layout.fillWidth: true
    implicitHeight: 158
    radius: 14
    clip: true
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.panel
        }
        GradientStop {
            position: 1
            color: "black"
        }
    }
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)
    Accessible.role: Accessible.Graphic
    Accessible.name: PlayerSettings.previewDescription

    RowLayout {
        anchors.left: preview.left
        anchors.right: preview.right
        anchors.bottom: preview.bottom
        anchors.leftMargin: 26
        anchors.rightMargin: 26
        anchors.bottomMargin: 8

        Symbol {
            name: "gobackward.10"
            size: 15
            color: Qt.alpha(Theme.text, 0.5)
        }
        Item {
            Layout.fillWidth: true
        }
        Symbol {
            name: "pause.fill"
            size: 15
            color: Qt.alpha(Theme.text, 0.5)
        }
        Item {
            Layout.fillWidth: true
        }
        Symbol {
            name: "goforward.10"
            size: 15
            color: Qt.alpha(Theme.text, 0.5)
        }
    }
    StyledCaptionText {
        objectName: "player.captionPreviewSample"
        anchors.horizontalCenter: preview.horizontalCenter
        anchors.bottom: preview.bottom
        anchors.bottomMargin: PlayerSettings.previewBottom
        maximumWidth: preview.width - 24
        text: PlayerSettings.previewSample
        fontSize: PlayerSettings.effectiveSize
        Accessible.ignored: true
    }
}
