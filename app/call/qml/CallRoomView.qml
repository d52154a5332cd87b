import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.Call

// The call room: the other person's avatar ringed while recording, the time since the room opened, the
// status line, the talk button, Mute, Deafen and Camera, and Hang up. The talk button takes a click, a tap, Space
// or Return: one starts a note, the next sends it. It lies on the palette's background, which the sheet
// that holds it fills in.
Item {
    id: view

    required property CallRoom room

    implicitHeight: column.implicitHeight + 48

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 26

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 118
                height: 118

                Rectangle {
                    anchors.fill: parent
                    radius: 59
                    color: Qt.alpha(Theme.accent, 0.18)
                }
                Rectangle {
                    objectName: "call.ring"
                    anchors.fill: parent
                    radius: 59
                    color: "transparent"
                    border.width: 2
                    border.color: Qt.alpha(Theme.accent, view.room.recording ? 0.9 : 0.35)
                    scale: view.room.recording ? 1.06 : 1

                    Behavior on scale {
                        enabled: !Motion.reduceMotion
                        SpringAnimation {
                            spring: 5
                            damping: 0.3
                        }
                    }
                }
                Symbol {
                    anchors.centerIn: parent
                    name: "person.fill"
                    size: 42
                    color: Theme.accent
                }
            }
            OText {
                objectName: "call.name"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.room.username
                font.pixelSize: 20
                font.bold: true
                color: Theme.text
            }
            OText {
                objectName: "call.elapsed"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.room.elapsedText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Qt.alpha(Theme.text, 0.55)
                Accessible.role: Accessible.StaticText
                Accessible.name: view.room.elapsedText
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            OText {
                objectName: "call.status"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.room.statusText
                font.pixelSize: TextStyles.caption
                color: Qt.alpha(Theme.text, 0.55)
                Accessible.role: Accessible.StaticText
                Accessible.name: view.room.statusText
            }
            OText {
                objectName: "call.sendError"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, view.width - 48)
                visible: view.room.sendError !== ""
                text: view.room.sendError
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: TextStyles.caption
                color: StandardColors.orange
                Accessible.role: Accessible.StaticText
                Accessible.name: view.room.sendError
            }
        }
        PressButton {
            id: talk

            objectName: "call.talk"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 108
            implicitHeight: 108
            enabled: !view.room.muted
            text: view.room.talkName
            focus: true
            onClicked: view.room.toggleTalk()

            // The glow in the button's own colour.
            Rectangle {
                anchors.centerIn: parent
                width: parent.width + 24
                height: parent.height + 24
                radius: width / 2
                color: Qt.alpha(talkFace.color, 0.22)
            }
            Rectangle {
                id: talkFace

                anchors.fill: parent
                radius: 54
                color: view.room.recording ? StandardColors.red : Theme.accent

                Symbol {
                    anchors.centerIn: parent
                    name: view.room.talkSymbol
                    size: 34
                    font.bold: true
                    color: Theme.text
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            CallControl {
                objectName: "call.mute"
                text: view.room.muteText
                symbol: "mic.slash"
                on: view.room.muted
                onClicked: view.room.muted = !view.room.muted
            }
            CallControl {
                objectName: "call.deafen"
                text: view.room.deafenText
                symbol: "speaker.slash"
                on: view.room.deafened
                onClicked: view.room.deafened = !view.room.deafened
            }
            CallControl {
                objectName: "call.camera"
                text: view.room.cameraText
                symbol: "camera.fill"
                toggles: false
                onClicked: photoPicker.open()
            }
        }
        PressButton {
            id: hangUp

            objectName: "call.hangUp"
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.room.hangUpText
            implicitWidth: hangUpRow.implicitWidth + 60
            implicitHeight: hangUpRow.implicitHeight + 26
            onClicked: view.room.hangUp()

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: StandardColors.red
            }
            Row {
                id: hangUpRow

                anchors.centerIn: parent
                spacing: 8

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "phone.down.fill"
                    size: TextStyles.headline
                    color: Theme.text
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: hangUp.text
                    font.pixelSize: TextStyles.headline
                    font.bold: true
                    color: Theme.text
                }
            }
        }
    }
    FilePicker {
        id: photoPicker

        title: view.room.photoPickerTitle
        onPicked: file => view.room.sendPhoto(file)
    }
}
