pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation

// A list row with trailing swipe actions: swiping left reveals the actions' buttons, a full swipe performs
// the row's swipe action. A right click, a long press, the Menu key or Shift+F10 offer the same actions as
// a menu. A tap, Enter or Space `activated` the row.
ContextMenuArea {
    id: row

    required property string text
    property string detail: ""
    // A bar of this share (0 to 1) under the detail; none while it is below 0.
    property real progress: -1
    // A cover before the texts, by its https address; none while empty.
    property string artwork: ""
    // What stands before the texts in place of a cover (a person's avatar), filling 38 pixels square.
    property alias leading: lead.data
    // A symbol after the texts, in the accent; none while empty.
    property string trailingSymbol: ""
    readonly property real revealedWidth: 84 * row.menu.actions.length

    implicitHeight: 64
    accessibleName: row.text
    washTarget: face
    clip: true

    Rectangle {
        anchors.fill: parent
        color: StandardColors.red
        // Hidden, not only clear: a button under the face would take the clicks meant for the row.
        visible: swipe.offset > 0

        RowLayout {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.max(row.revealedWidth, swipe.offset)
            spacing: 0

            Repeater {
                model: row.menu.actions

                delegate: ButtonBase {
                    id: button

                    required property menuAction modelData

                    objectName: "swipe." + button.modelData.key
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: button.modelData.text
                    // The keyboard reaches these actions through the row's menu.
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: button.text
                    onClicked: row.menu.trigger(button.modelData.key, row.subject)

                    background: Rectangle {
                        color: button.modelData.destructive ? StandardColors.red : Theme.accent
                        opacity: button.down ? 0.8 : 1
                    }
                    contentItem: ColumnLayout {
                        spacing: 2

                        Symbol {
                            Layout.fillWidth: true
                            name: button.modelData.symbol
                            size: 18
                            color: StandardColors.white
                        }
                        OText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: button.text
                            color: StandardColors.white
                            font.pixelSize: TextStyles.caption
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        id: face

        width: parent.width
        height: parent.height
        x: -swipe.offset
        color: Theme.background
        Behavior on x {
            enabled: !Motion.reduceMotion && !drag.active
            NumberAnimation {
                duration: 220
                easing.type: Easing.OutCubic
            }
        }

        RoundArtwork {
            id: cover

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 20
            width: 40
            height: 58
            radius: 8
            placeholder: "photo"
            visible: row.artwork !== ""
            source: row.artwork
        }
        Item {
            id: lead

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 20
            width: 38
            height: 38
            visible: lead.children.length > 0 && !cover.visible
        }
        Symbol {
            id: trail

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.rightMargin: 20
            visible: row.trailingSymbol !== ""
            // Hidden, the mark still looks its name up: it takes one that has a glyph.
            name: row.trailingSymbol !== "" ? row.trailingSymbol : "play.fill"
            size: 13
            color: Theme.accent
        }
        ColumnLayout {
            anchors.left: cover.visible ? cover.right : lead.visible ? lead.right : parent.left
            anchors.right: trail.visible ? trail.left : parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: cover.visible || lead.visible ? 12 : 20
            anchors.rightMargin: trail.visible ? 10 : 20
            spacing: 2

            OText {
                Layout.fillWidth: true
                text: row.text
                color: Theme.text
                font.pixelSize: TextStyles.body
                font.weight: Font.DemiBold
            }
            OText {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.detail
                color: Qt.alpha(Theme.surfaceMark, 0.6)
                font.pixelSize: TextStyles.footnote
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 5
                visible: row.progress >= 0
                implicitHeight: 4
                radius: 2
                color: Qt.alpha(Theme.surfaceMark, 0.12)
                Accessible.role: Accessible.ProgressBar
                Accessible.name: row.detail

                Rectangle {
                    width: parent.width * Math.min(1, Math.max(0, row.progress))
                    height: parent.height
                    radius: 2
                    color: Theme.accent
                }
            }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 20
            height: 1
            color: Qt.alpha(Theme.surfaceMark, 0.08)
        }
    }
    // The drag is the row's own, not the moving face's, so it measures the finger, not the face.
    DragHandler {
        id: drag

        target: null
        yAxis.enabled: false
        onCentroidChanged: if (drag.active) swipe.offset = Math.max(0, swipe.start + swipe.grabX - drag.centroid.scenePosition.x)
        onActiveChanged: {
            if (drag.active) {
                swipe.start = swipe.offset;
                swipe.grabX = drag.centroid.scenePosition.x;
                return;
            }
            swipe.settle(row.menu.outcomeOfSwipe(swipe.offset, row.width, row.revealedWidth, -drag.centroid.velocity.x));
        }
    }
    // How far the row is pulled open, as the finger and the outcome of a release leave it.
    QtObject {
        id: swipe

        property real offset: 0
        property real start: 0
        // Where the finger was when the drag took hold, in the window.
        property real grabX: 0

        function settle(outcome: int) {
            swipe.offset = outcome === MenuModel.Reveal ? row.revealedWidth : 0;
            if (outcome === MenuModel.Perform)
                row.menu.trigger(row.menu.swipeAction, row.subject);
        }
    }
}
