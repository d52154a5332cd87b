import QtQuick
import Orvane.Kit
import Orvane.Player

// The bar over the top of the picture: close, what is playing, and the player's options.
Item {
    id: bar

    required property string title
    required property string episodeLabel

    signal closeClicked
    signal optionsClicked
    signal touched

    implicitHeight: 64

    Rectangle {
        anchors.fill: bar
        anchors.bottomMargin: -24
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(0, 0, 0, 0.82)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0, 0, 0, 0)
            }
        }
    }
    TapHandler {
        onTapped: bar.touched()
    }
    PlayerCircleButton {
        id: closeButton

        objectName: "player.close"
        x: 14
        y: 6
        symbol: "chevron.left"
        label: "Close player"
        onClicked: bar.closeClicked()
    }
    Column {
        anchors.left: closeButton.right
        anchors.leftMargin: 10
        anchors.right: optionsButton.left
        anchors.rightMargin: 6
        anchors.verticalCenter: closeButton.verticalCenter
        spacing: 2

        OText {
            text: "NOW PLAYING"
            color: Theme.accent
            font.pixelSize: 9
            font.weight: Font.Black
            font.letterSpacing: 1.6
        }
        OText {
            width: parent.width
            text: bar.title
            color: "white"
            font.pixelSize: 13
            font.weight: Font.Bold
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.5)
        }
        OText {
            width: parent.width
            visible: bar.episodeLabel.length > 0
            text: bar.episodeLabel
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 10
        }
    }
    PlayerCircleButton {
        id: optionsButton

        objectName: "player.options"
        anchors.right: bar.right
        anchors.rightMargin: 14
        y: 6
        symbol: "slider.horizontal.3"
        label: "Player options"
        onClicked: bar.optionsClicked()
    }
}
