import QtQuick
import Orvane.Kit
import Orvane.Player

// The countdown to the next episode, with Play now, Cancel and Watch again.
Column {
    id: panel

    required property PlayerEpisodeEnd end

    spacing: 14

    OText {
        objectName: "player.autoNextTitle"
        anchors.horizontalCenter: panel.horizontalCenter
        text: panel.end.panelTitle
        color: "white"
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    OText {
        objectName: "player.autoNextLine"
        anchors.horizontalCenter: panel.horizontalCenter
        text: panel.end.autoNextLine
        color: Qt.rgba(1, 1, 1, 0.75)
        font.pixelSize: 14
        Accessible.role: Accessible.StaticText
        Accessible.name: panel.end.autoNextLine
    }
    Rectangle {
        objectName: "player.autoNextProgress"
        anchors.horizontalCenter: panel.horizontalCenter
        width: Math.min(240, panel.width)
        height: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.18)
        Accessible.role: Accessible.ProgressBar
        Accessible.name: panel.end.autoNextLine

        Rectangle {
            width: parent.width * panel.end.autoNextProgress
            height: parent.height
            radius: 2
            color: Theme.accent

            Behavior on width {
                enabled: !Motion.reduceMotion
                NumberAnimation {
                    duration: 900
                }
            }
        }
    }
    Row {
        anchors.horizontalCenter: panel.horizontalCenter
        spacing: 10

        PlayerPanelButton {
            objectName: "player.autoNextPlayNow"
            width: (panel.width - 10) / 2
            label: "Play now"
            look: "prominent"
            onClicked: panel.end.autoNextPlayNow()
        }
        PlayerPanelButton {
            objectName: "player.autoNextCancel"
            width: (panel.width - 10) / 2
            label: "Cancel"
            onClicked: panel.end.autoNextCancel()
        }
    }
    PlayerPanelButton {
        objectName: "player.autoNextWatchAgain"
        width: panel.width
        label: "Watch again"
        look: "plain"
        onClicked: panel.end.autoNextWatchAgain()
    }
}
