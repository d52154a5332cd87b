pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Call

// A voice note in a message row: the round play/stop button, a waveform that fills in as the note plays,
// and "Voice", or "Can't play" once the note has failed. A row that carries no note gives it none, and
// it is not shown.
Rectangle {
    id: bubble

    property VoiceNote note: null
    property string key: ""
    readonly property bool playing: bubble.note?.playing ?? false
    readonly property real progress: bubble.note?.progress ?? 0

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 16
    radius: 18
    color: Theme.panel
    visible: bubble.note !== null

    Row {
        id: row

        x: 10
        y: 8
        spacing: 10

        PressButton {
            id: button

            objectName: "voice.play." + bubble.key
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 38
            implicitHeight: 38
            text: bubble.note?.buttonName ?? ""
            Accessible.description: bubble.note?.spoken ?? ""
            onClicked: bubble.note?.toggle()

            Rectangle {
                anchors.fill: parent
                radius: 19
                color: Theme.accent

                Symbol {
                    anchors.centerIn: parent
                    name: bubble.note?.symbol ?? "play.fill"
                    size: 15
                    font.weight: Font.Black
                    color: Theme.text
                }
            }
        }
        Row {
            id: bars

            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            Repeater {
                model: bubble.note?.barCount ?? 0

                Rectangle {
                    id: bar

                    required property int index
                    // Bars behind the playing position are drawn full: the note's progress.
                    readonly property bool reached: bubble.playing && (bar.index + 0.5) / (bubble.note?.barCount ?? 1) <= bubble.progress

                    // Centred by the row's id, not by `parent`: a bar the repeater takes away (its note
                    // gone with its message) has no parent while its bindings still run.
                    y: (bars.height - bar.height) / 2
                    width: 3
                    height: bubble.note?.barHeight(bar.index) ?? 0
                    radius: 1
                    color: Qt.alpha(Theme.accent, bar.reached ? 0.95 : 0.4)
                }
            }
        }
        OText {
            objectName: "voice.label." + bubble.key
            anchors.verticalCenter: parent.verticalCenter
            text: bubble.note?.label ?? ""
            font.pixelSize: 11
            font.bold: true
            color: (bubble.note?.failed ?? false) ? StandardColors.orange : Qt.alpha(Theme.text, 0.55)
        }
    }
}
