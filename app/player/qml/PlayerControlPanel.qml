import QtQuick
import Orvane.Kit
import Orvane.Player

// The bottom of the player: the next-episode card, the scrubber with its times and chapter, the transport
// row and, where there is room, the shortcuts row.
Column {
    id: panel

    required property PlayerScreenModel model
    required property bool compact

    signal audioRoutesRequested(Item button)

    spacing: panel.compact ? 6 : 12

    PlayerQueueCard {
        objectName: "player.queueCard"
        x: 14
        width: panel.width - 28
        visible: !panel.compact && panel.model.hasNext
        title: panel.model.playback.title
        episodeLabel: panel.model.playback.episodeLabel
        nextLabel: panel.model.nextLabel
        hasNext: panel.model.hasNext
        onNext: panel.model.playNext()
    }
    Column {
        x: 18
        width: panel.width - 36
        spacing: 8

        PlayerScrubber {
            objectName: "player.seek"
            width: parent.width
            enabled: panel.model.scrubberEnabled
            value: panel.model.scrub
            duration: panel.model.playback.duration
            chapters: panel.model.chapterStarts
            valueText: panel.model.scrubberValueText
            onMoved: value => panel.model.setScrub(value)
            onEditingChanged: editing => panel.model.scrubEditingChanged(editing)
        }
        Item {
            width: parent.width
            height: 18

            OText {
                objectName: "player.currentTime"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: panel.model.currentTimeText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            Rectangle {
                anchors.centerIn: parent
                visible: panel.model.chapterPill.length > 0
                width: pill.implicitWidth + 16
                height: pill.implicitHeight + 6
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.12)

                OText {
                    id: pill

                    objectName: "player.chapterPill"
                    anchors.centerIn: parent
                    text: panel.model.chapterPill
                    color: Qt.rgba(1, 1, 1, 0.75)
                    font.pixelSize: 9
                    font.weight: Font.Black
                    font.letterSpacing: 1
                }
            }
            OText {
                objectName: "player.duration"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: panel.model.durationText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
        }
    }
    // Mute, back, play or pause, forward and picture in picture, the four gaps between them shared
    // equally, at least 4 points each.
    Item {
        id: transport

        readonly property real gap: Math.max(4, (transport.width - 86 - 2 * 40 - 2 * 46) / 4)

        x: panel.compact ? 12 : 18
        width: panel.width - 2 * x
        height: 86 + (panel.compact ? 2 : 6)

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: play.verticalCenter
            PlayerCircleButton {
                objectName: "player.mute"
                symbol: panel.model.muted ? "speaker.slash.fill" : "speaker.wave.2.fill"
                label: "Toggle mute"
                onClicked: panel.model.toggleMute()
            }
        }
        PlayerCircleButton {
            objectName: "player.back10"
            anchors.right: play.left
            anchors.rightMargin: transport.gap
            anchors.verticalCenter: play.verticalCenter
            size: 46
            symbol: "gobackward.10"
            label: panel.model.backLabel
            onClicked: panel.model.jump(false)
        }
        PlayerPlayButton {
            id: play

            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            enabled: panel.model.playEnabled
            playing: panel.model.playing
            name: panel.model.playButtonName
            onClicked: panel.model.togglePlayPause()
        }
        PlayerCircleButton {
            objectName: "player.forward"
            anchors.left: play.right
            anchors.leftMargin: transport.gap
            anchors.verticalCenter: play.verticalCenter
            size: 46
            symbol: "goforward.10"
            label: panel.model.forwardLabel
            onClicked: panel.model.jump(true)
        }
        PlayerCircleButton {
            objectName: "player.pip"
            anchors.right: parent.right
            anchors.verticalCenter: play.verticalCenter
            symbol: "pip"
            label: panel.model.pictureInPictureLabel
            onClicked: panel.model.togglePictureInPicture()
        }
    }
    Row {
        anchors.horizontalCenter: panel.horizontalCenter
        visible: !panel.compact
        spacing: 22
        bottomPadding: 4
        opacity: 0.95

        PlayerCircleButton {
            id: routeButton

            objectName: "player.audioRoute"
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            symbol: "hifispeaker.fill"
            label: "Sound output"
            onClicked: panel.audioRoutesRequested(routeButton)
        }
        SubtitlesShortcut {
            objectName: "player.subtitlesShortcut"
            anchors.verticalCenter: parent.verticalCenter
            onClicked: panel.model.requestOptions()
        }
        PlayerCircleButton {
            objectName: "player.sleep"
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            symbol: "moon.zzz.fill"
            label: panel.model.sleepLabel
            onClicked: panel.model.toggleSleepTimer()
        }
    }
}
