import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import QtQuick.Templates as T
import Orvane.Kit
import Orvane.Controls

// The chooser of a colour, over the window: a plane of saturation (across) and brightness (up) in the
// current hue, a hue strip and, where asked, an opacity strip. Pointer and touch drag on the plane and
// the strips; the arrow keys move whichever has focus, Tab goes between them, Escape or Done closes.
// Every change is announced through `picked` at once.
Basic.Popup {
    id: chooser

    property string title
    // The colour the chooser opens on.
    property color initialColor
    property bool showsOpacity: false
    readonly property alias summary: chosen.summary

    signal picked(color color)

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(320, (parent ? parent.width : 320) - 32)
    modal: true
    focus: true
    padding: 18
    onAboutToShow: chosen.color = chooser.initialColor
    onOpened: plane.forceActiveFocus()

    ColorChooserModel {
        id: chosen

        showsOpacity: chooser.showsOpacity
        onEdited: chooser.picked(chosen.color)
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    background: Rectangle {
        radius: 22
        color: Theme.panel
        border.width: 1
        border.color: Qt.alpha(Theme.text, 0.12)
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        RowLayout {
            spacing: 12

            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: 18
                color: chosen.color
                border.width: 2
                border.color: Qt.alpha(Theme.text, 0.22)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                OText {
                    Layout.fillWidth: true
                    text: chooser.title
                    color: Theme.text
                    font.pixelSize: TextStyles.headline
                    font.weight: Font.DemiBold
                }
                OText {
                    Layout.fillWidth: true
                    text: chosen.summary
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.footnote
                    font.family: "monospace"
                }
            }
        }
        Item {
            id: plane

            objectName: chooser.objectName + ".plane"
            Layout.fillWidth: true
            Layout.preferredHeight: 180
            activeFocusOnTab: true
            Accessible.role: Accessible.Slider
            Accessible.name: chosen.planeLabel
            Accessible.description: chosen.planeDescription
            Keys.onLeftPressed: chosen.nudge(-1, 0)
            Keys.onRightPressed: chosen.nudge(1, 0)
            Keys.onUpPressed: chosen.nudge(0, 1)
            Keys.onDownPressed: chosen.nudge(0, -1)

            Rectangle {
                id: ground

                anchors.fill: parent
                radius: 14
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        position: 0
                        color: StandardColors.white
                    }
                    GradientStop {
                        position: 1
                        color: chosen.hueColor
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 14
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: "transparent"
                    }
                    GradientStop {
                        position: 1
                        color: StandardColors.black
                    }
                }
            }
            Rectangle {
                x: chosen.saturation * plane.width - width / 2
                y: (1 - chosen.brightness) * plane.height - height / 2
                width: 22
                height: 22
                radius: 11
                color: chosen.color
                border.width: 3
                border.color: StandardColors.white
            }
            FocusRing {
                visible: plane.activeFocus
                innerRadius: 14
            }
            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => chosen.pickOnPlane(mouse.x, mouse.y, plane.width, plane.height)
                onPositionChanged: mouse => chosen.pickOnPlane(mouse.x, mouse.y, plane.width, plane.height)
            }
        }
        FormSlider {
            objectName: chooser.objectName + ".hue"
            Layout.fillWidth: true
            title: chosen.hueLabel
            from: 0
            to: 1
            stepSize: chosen.keyStep
            value: chosen.hue
            onMoved: chosen.hue = value
            trackGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: "#ff0000"
                }
                GradientStop {
                    position: 0.167
                    color: "#ffff00"
                }
                GradientStop {
                    position: 0.333
                    color: "#00ff00"
                }
                GradientStop {
                    position: 0.5
                    color: "#00ffff"
                }
                GradientStop {
                    position: 0.667
                    color: "#0000ff"
                }
                GradientStop {
                    position: 0.833
                    color: "#ff00ff"
                }
                GradientStop {
                    position: 1
                    color: "#ff0000"
                }
            }
        }
        FormSlider {
            objectName: chooser.objectName + ".opacity"
            visible: chooser.showsOpacity
            Layout.fillWidth: true
            title: chosen.opacityLabel
            from: 0
            to: 1
            stepSize: chosen.keyStep
            value: chosen.opacity
            onMoved: chosen.opacity = value
            trackGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: "transparent"
                }
                GradientStop {
                    position: 1
                    color: Qt.alpha(chosen.color, 1)
                }
            }
        }
        KitButton {
            objectName: chooser.objectName + ".done"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            text: chosen.doneLabel
            onClicked: chooser.close()
        }
    }
}
