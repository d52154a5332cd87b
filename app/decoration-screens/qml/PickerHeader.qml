import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationViews
import Orvane.DecorationScreens

// The picker's header card: the preview avatar (the tapped decoration alone, else the worn pair), the
// worn frame's or aura's name, the collection count, the two layer pills, the last message and the
// collection bar.
Rectangle {
    id: header

    required property DecorationPickerModel picker

    implicitHeight: column.implicitHeight + 28
    radius: 20
    border.width: 1
    border.color: Qt.alpha(header.picker.cardTint, 0.35)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: Qt.alpha(header.picker.cardTint, 0.22)
        }
        GradientStop {
            position: 1
            color: Theme.panel
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            spacing: 14

            NativeAvatar {
                objectName: "decoration.preview"
                Layout.preferredWidth: 112
                Layout.preferredHeight: 112
                decoration: header.picker.previewEquipped
                animated: true
                scale: header.picker.bounce ? 1.04 : 1

                Behavior on scale {
                    enabled: !Motion.reduceMotion
                    SpringAnimation {
                        spring: 4
                        damping: 0.3
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                OText {
                    objectName: "decoration.title"
                    Layout.fillWidth: true
                    text: header.picker.headerTitle
                    color: Theme.text
                    font.pixelSize: 17
                    font.weight: Font.Black
                }
                OText {
                    Layout.fillWidth: true
                    text: header.picker.collectionText
                    color: header.picker.cardTint
                    font.pixelSize: 10
                    font.weight: Font.ExtraBold
                    font.letterSpacing: 0.6
                }
                Row {
                    spacing: 6

                    LayerPill {
                        objectName: "decoration.pill.frame"
                        layerWord: "FRAME"
                        wornName: header.picker.frameName
                        browsed: header.picker.slot === 0
                        onClicked: header.picker.slot = 0
                    }
                    LayerPill {
                        objectName: "decoration.pill.aura"
                        layerWord: "AURA"
                        wornName: header.picker.auraName
                        browsed: header.picker.slot === 1
                        onClicked: header.picker.slot = 1
                    }
                }
                OText {
                    objectName: "decoration.message"
                    Layout.fillWidth: true
                    visible: header.picker.message !== ""
                    text: header.picker.message
                    color: StandardColors.orange
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                }
            }
        }
        Item {
            id: bar

            Layout.fillWidth: true
            Layout.preferredHeight: 6

            Rectangle {
                anchors.fill: parent
                radius: 3
                color: Qt.alpha(Theme.surfaceMark, 0.08)
            }
            Rectangle {
                width: Math.max(6, bar.width * header.picker.collectionFraction)
                height: 6
                radius: 3
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        position: 0
                        color: Theme.accent
                    }
                    GradientStop {
                        position: 1
                        color: header.picker.cardTint
                    }
                }
            }
        }
    }
}
