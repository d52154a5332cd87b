import QtQuick
import Orvane.Kit
import Orvane.Navigation

// A sheet over the window: on a phone it rises from the bottom at its medium or large height and follows
// a drag on its grabber; in a wide window it is a centred card. Escape, a tap outside and a drag down ask
// the model to dismiss it. `model` holds whether it is shown and at which height.
WindowLayer {
    id: sheet

    required property PresentationModel model
    property string accessibleName: ""
    title: sheet.accessibleName
    default property alias content: body.data
    readonly property bool card: sheet.model.isCard(sheet.width)
    // A colour that the sheet lies on whole, its corners and the grabber's strip included, in place of
    // the panel's own; none while transparent.
    property color fill: "transparent"
    // What the content needs below the grabber, for a sheet of a height of its own; 0 leaves it out.
    property real neededHeight: 0
    readonly property real sheetHeight: sheet.model.sheetHeight(sheet.width, sheet.height, sheet.neededHeight > 0 ? sheet.neededHeight + body.anchors.topMargin : 0)
    // The panel's corners, which content that paints its own background rounds as well where it meets them.
    readonly property real panelRadius: 24

    shown: sheet.model.presented

    enterMotion: Transition {
        NumberAnimation {
            target: panel
            property: "slide"
            from: 1
            to: 0
            duration: 320
            easing.type: Easing.OutCubic
        }
    }
    exitMotion: Transition {
        NumberAnimation {
            target: panel
            property: "slide"
            from: 0
            to: 1
            duration: 220
            easing.type: Easing.InCubic
        }
    }

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: sheet.model.requestDismiss()

        Rectangle {
            objectName: "sheet.dim"
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, Theme.light ? 0.28 : 0.5)
            opacity: 1 - panel.slide

            OutsideTap {
                panel: panel
                onOutside: sheet.model.requestDismiss()
            }
        }
        GlassPanel {
            id: panel

            // 0 in place, 1 out of sight below (or faded, for the card).
            property real slide: 0

            objectName: "sheet.panel"
            width: sheet.model.sheetWidth(sheet.width)
            height: sheet.sheetHeight
            anchors.horizontalCenter: parent.horizontalCenter
            y: sheet.card ? (sheet.height - height) / 2 + panel.slide * 40
                          : sheet.height - height + Math.max(-40, sheet.model.dragOffset) + panel.slide * height
            opacity: sheet.card ? 1 - panel.slide : 1
            radius: sheet.panelRadius
            Accessible.role: Accessible.Dialog
            Accessible.name: sheet.accessibleName
            Behavior on height {
                enabled: !Motion.reduceMotion
                NumberAnimation {
                    duration: 260
                    easing.type: Easing.OutCubic
                }
            }
            Behavior on y {
                enabled: !Motion.reduceMotion && !sheet.model.dragging && !sheet.card
                NumberAnimation {
                    duration: 220
                    easing.type: Easing.OutCubic
                }
            }

            Rectangle {
                objectName: "sheet.fill"
                anchors.fill: parent
                radius: panel.radius
                visible: sheet.fill.a > 0
                color: sheet.fill
            }
            Item {
                id: grabber

                objectName: "sheet.grabber"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 28
                visible: !sheet.card

                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 5
                    radius: 3
                    // Light on a dark fill of the sheet's own, whatever the palette.
                    color: sheet.fill.a === 0 ? Qt.alpha(Theme.surfaceMark, 0.3) : sheet.fill.hslLightness < 0.5 ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(0, 0, 0, 0.3)
                }
                DragHandler {
                    id: drag

                    target: null
                    xAxis.enabled: false
                    // The grabber moves with the sheet: the finger is measured in the window.
                    property real grabY: 0

                    onCentroidChanged: if (drag.active) sheet.model.dragOffset = drag.centroid.scenePosition.y - drag.grabY
                    onActiveChanged: {
                        if (drag.active)
                            drag.grabY = drag.centroid.scenePosition.y;
                        else
                            sheet.model.releaseDrag(drag.centroid.velocity.y, panel.height);
                    }
                }
            }
            Item {
                id: body

                anchors.fill: parent
                anchors.topMargin: sheet.card ? 8 : 28
                clip: true
            }
        }
    }
}
