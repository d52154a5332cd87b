import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.StatsCards

// The celebration of a new level over the whole window: a medal with the level, a line about the reward
// and "Nice". The card springs in when it appears; "Nice", Escape or a tap on the backdrop closes it.
Item {
    id: overlay

    required property LevelUpOverlayModel model

    objectName: "levelup.overlay"
    focus: overlay.visible
    // A modal dialog for assistive tools: named by its title, and what lies under it is not read meanwhile.
    Accessible.role: Accessible.Dialog
    Accessible.name: overlay.model.title
    Keys.onEscapePressed: overlay.model.dismiss()
    // Springs in each time it comes on screen.
    Component.onCompleted: if (overlay.visible) overlay.model.appear()
    onVisibleChanged: if (overlay.visible) overlay.model.appear()

    AssistiveCover {
        item: overlay
        active: overlay.visible
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(StandardColors.black, 0.65)

        MouseArea {
            objectName: "levelup.backdrop"
            anchors.fill: parent
            onClicked: overlay.model.dismiss()
        }
    }
    Rectangle {
        id: card

        anchors.centerIn: parent
        width: Math.min(parent.width - 60, 340)
        implicitHeight: column.implicitHeight + 52
        radius: 26
        color: Theme.panel
        border.width: 1
        border.color: Qt.alpha(Theme.accent, 0.4)
        scale: overlay.model.shown ? 1 : 0.92
        opacity: overlay.model.shown ? 1 : 0
        Behavior on scale {
            enabled: !Motion.reduceMotion
            SpringAnimation {
                spring: 4
                damping: 0.35
            }
        }
        Behavior on opacity {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                duration: 180
                easing.type: Easing.OutQuad
            }
        }

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: 26
            spacing: 14

            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 92
                Layout.preferredHeight: 92

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    scale: overlay.model.shown ? 1 : 0.6
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop {
                            position: 0
                            color: Theme.accent
                        }
                        GradientStop {
                            position: 1
                            color: StandardColors.cyan
                        }
                    }
                    Behavior on scale {
                        enabled: !Motion.reduceMotion
                        SpringAnimation {
                            spring: 4
                            damping: 0.35
                        }
                    }
                }
                OText {
                    anchors.centerIn: parent
                    text: String(overlay.model.level)
                    color: StandardColors.white
                    font.pixelSize: 40
                    font.weight: Font.Black
                }
            }
            OText {
                Layout.alignment: Qt.AlignHCenter
                text: overlay.model.title
                color: Theme.text
                font.pixelSize: 26
                font.weight: Font.Black
                Accessible.role: Accessible.Heading
                Accessible.name: overlay.model.title
            }
            OText {
                Layout.fillWidth: true
                text: overlay.model.message
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.subheadline
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            PrimaryButton {
                objectName: "levelup.nice"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 220
                Layout.fillWidth: true
                text: overlay.model.buttonText
                symbol: "sparkles"
                focus: overlay.visible
                onClicked: overlay.model.dismiss()
            }
        }
    }
}
