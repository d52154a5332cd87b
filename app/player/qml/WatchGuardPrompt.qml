import QtQuick
import Orvane.Kit
import Orvane.Playback
import Orvane.Player

// "Are you still watching?", with its 30-second countdown and the two answers.
Rectangle {
    id: prompt

    required property WatchGuard guard

    signal continueWatching
    signal stopWatching

    objectName: "player.watchGuard"
    color: Qt.rgba(0, 0, 0, 0.88)
    Accessible.role: Accessible.Dialog
    Accessible.name: "Are you still watching?"

    // The keyboard goes to the first answer while the prompt asks.
    onVisibleChanged: {
        if (prompt.visible)
            continueButton.forceActiveFocus()
    }

    // Nothing under the prompt takes a tap while it asks.
    MouseArea {
        anchors.fill: prompt
    }
    PlayerGlass {
        anchors.centerIn: prompt
        width: Math.min(prompt.width - 36, 380)
        height: content.implicitHeight + 48

        Column {
            id: content

            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 16

            Symbol {
                anchors.horizontalCenter: content.horizontalCenter
                name: "moon.zzz.fill"
                size: 38
                color: Theme.accent
            }
            OText {
                width: content.width
                text: "Are you still watching?"
                color: "white"
                font.pixelSize: 20
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
            }
            OText {
                width: content.width
                text: prompt.guard.message
                color: Qt.rgba(1, 1, 1, 0.75)
                font.pixelSize: 14
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                anchors.horizontalCenter: content.horizontalCenter
                width: Math.min(240, content.width)
                height: 4
                radius: 2
                color: Qt.rgba(1, 1, 1, 0.18)
                Accessible.role: Accessible.ProgressBar
                Accessible.name: prompt.guard.countdownText

                Rectangle {
                    width: parent.width * prompt.guard.progress
                    height: parent.height
                    radius: 2
                    color: Theme.accent
                }
            }
            OText {
                anchors.horizontalCenter: content.horizontalCenter
                text: prompt.guard.countdownText
                color: Qt.rgba(1, 1, 1, 0.65)
                font.pixelSize: 13
            }
            PlayerPanelButton {
                id: continueButton

                objectName: "player.watchGuardContinue"
                anchors.horizontalCenter: content.horizontalCenter
                width: Math.min(content.width, 320)
                height: 50
                label: "Yes, I'm still watching"
                look: "prominent"
                onClicked: prompt.continueWatching()
            }
            PlayerPanelButton {
                objectName: "player.watchGuardStop"
                anchors.horizontalCenter: content.horizontalCenter
                width: Math.min(content.width, 320)
                height: 48
                label: "Stop here"
                onClicked: prompt.stopWatching()
            }
        }
    }
}
