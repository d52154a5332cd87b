import QtQuick
import Orvane.Kit
import Orvane.Player

// What plays now and what comes next, with a button that goes on to the next episode.
PlayerGlass {
    id: card

    required property string title
    required property string episodeLabel
    required property string nextLabel
    required property bool hasNext

    signal next

    radius: 18
    stroke: 0.08
    implicitHeight: 62

    Column {
        anchors.left: card.left
        anchors.leftMargin: 12
        anchors.right: nextButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: card.verticalCenter
        spacing: 3

        OText {
            width: parent.width
            text: card.title
            color: "white"
            font.pixelSize: 13
            font.weight: Font.Bold
        }
        OText {
            width: parent.width
            text: card.episodeLabel.length > 0 ? card.episodeLabel : "Now playing"
            color: Theme.accent
            font.pixelSize: 10
            font.weight: Font.DemiBold
        }
        OText {
            width: parent.width
            visible: card.nextLabel.length > 0
            text: "Next · " + card.nextLabel
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: 10
        }
    }
    PlayerCircleButton {
        id: nextButton

        objectName: "player.nextEpisode"
        anchors.right: card.right
        anchors.rightMargin: 12
        anchors.verticalCenter: card.verticalCenter
        symbol: "forward.end.fill"
        label: "Next episode"
        size: 38
        enabled: card.hasNext
        onClicked: card.next()
    }
}
