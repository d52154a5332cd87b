pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation

// A list row with swipe actions: swiping left reveals the buttons of `menu`, swiping right those of
// `leadingMenu` (when it is given), and a full swipe performs that side's swipe action. A right click, a
// long press, the Menu key or Shift+F10 offer the actions of `menu` as a menu. A tap, Enter or Space
// `activated` the row. A row that is `reorderable` shows a grip at its end: dragged by it, the row follows
// the pointer, says each time it passes another row by how many rows it has gone (so that the list can
// make room for it) and, let go, says by how many rows it moved.
ContextMenuArea {
    id: row

    required property string text
    property string detail: ""
    // A line between the text and the detail in the accent colour; none while empty.
    property string accentDetail: ""
    // A bar of this share (0 to 1) under the detail; none while it is below 0.
    property real progress: -1
    // A cover before the texts, by its https address; none while empty.
    property string artwork: ""
    // What stands before the texts in place of a cover (a person's avatar), filling 38 pixels square.
    property alias leading: lead.data
    // A symbol after the texts, in the accent; none while empty.
    property string trailingSymbol: ""
    // What the row's face is drawn in: the page's background in a list of its own, the panel's on a card.
    property color surface: Theme.background
    // How far its contents stand in from its ends: less on a card, whose panel has a margin of its own.
    property real inset: 20
    // The actions a swipe from the leading edge reveals, in this colour unless destructive; none while null.
    property MenuModel leadingMenu: null
    property color leadingTint: StandardColors.green
    property bool reorderable: false
    // What assistive tools call the grip.
    property string reorderName: ""
    // Whether the row itself follows the grip; an owner that wraps the row in more moves its own item by
    // `reorderTravel` instead.
    property bool followsReorder: true
    // What the list places: the row, or the owner that follows the grip in its stead.
    readonly property Item placed: row.followsReorder ? row : row.parent
    readonly property bool reordering: grip.pressed
    // The pointer's travel less what the list has moved the row by since the press, as it made room.
    readonly property real reorderTravel: grip.pressed ? grip.travel - (row.placed.y - grip.placedY) : 0
    readonly property real revealedWidth: row.buttonWidth * row.menu.actions.length
    readonly property real leadingRevealedWidth: row.leadingMenu ? row.buttonWidth * row.leadingMenu.actions.length : 0
    readonly property real buttonWidth: 84

    // While dragged by its grip, now `steps` rows down (negative: up) from where it was; 0 again when the
    // drag is given up.
    signal reorderMoved(int steps)
    // Let go after a drag by its grip, `steps` rows down (negative: up) from where it was.
    signal reordered(int steps)

    implicitHeight: 64
    accessibleName: row.text
    washTarget: face
    clip: true
    z: row.followsReorder && row.reordering ? 2 : 0
    transform: Translate {
        y: row.followsReorder ? row.reorderTravel : 0
    }

    // One revealed action of `model`; pressing it closes the row and performs the action for the row.
    component SwipeButton: ButtonBase {
        id: button

        required property menuAction modelData
        required property MenuModel model
        required property color tint

        objectName: "swipe." + button.modelData.key
        text: button.modelData.text
        // The keyboard reaches these actions through the row's menu.
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.Button
        Accessible.name: button.text
        onClicked: {
            swipe.offset = 0;
            button.model.trigger(button.modelData.key, row.subject);
        }

        background: Rectangle {
            color: button.modelData.destructive ? StandardColors.red : button.tint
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

    Rectangle {
        anchors.fill: parent
        color: StandardColors.red
        // Hidden, not only clear: a button under the face would take the clicks meant for the row.
        visible: swipe.offset > 0

        // A row, not a row layout: the buttons come and go with the actions of the row being swiped, and
        // a layout of this Qt version, stretched by the finger right after, could still reach a button
        // that had gone.
        Row {
            id: trailingButtons

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.max(row.revealedWidth, swipe.offset)

            Repeater {
                model: row.menu.actions

                delegate: SwipeButton {
                    width: trailingButtons.width / Math.max(1, row.menu.actions.length)
                    height: trailingButtons.height
                    model: row.menu
                    tint: Theme.accent
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: row.leadingTint
        visible: swipe.offset < 0 && row.leadingMenu !== null

        Row {
            id: leadingButtons

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.max(row.leadingRevealedWidth, -swipe.offset)

            Repeater {
                model: row.leadingMenu?.actions ?? []

                delegate: SwipeButton {
                    width: leadingButtons.width / Math.max(1, row.leadingMenu?.actions.length ?? 1)
                    height: leadingButtons.height
                    model: row.leadingMenu
                    tint: row.leadingTint
                }
            }
        }
    }
    Rectangle {
        id: face

        width: parent.width
        height: parent.height
        x: -swipe.offset
        color: row.surface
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
            anchors.leftMargin: row.inset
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
            anchors.leftMargin: row.inset
            width: 38
            height: 38
            visible: lead.children.length > 0 && !cover.visible
        }
        Symbol {
            id: gripMark

            objectName: row.objectName !== "" ? row.objectName + ".grip" : ""
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.rightMargin: Math.min(14, row.inset)
            visible: row.reorderable
            name: "line.3.horizontal"
            size: 20
            color: Qt.alpha(Theme.text, grip.pressed ? 0.8 : 0.5)
            Accessible.role: Accessible.Grip
            Accessible.name: row.reorderName
            Accessible.ignored: !row.reorderable

            // A mouse area rather than a drag handler: it keeps the list's flick and the row's swipe from
            // taking the drag over.
            MouseArea {
                id: grip

                // How far the pointer has gone since the press, in the window, where the row's own moving
                // does not shift it.
                property real travel: 0
                property real grabY: 0
                property real placedY: 0
                property int steps: 0

                function follow(steps: int) {
                    if (steps === grip.steps)
                        return;
                    grip.steps = steps;
                    row.reorderMoved(steps);
                }

                anchors.fill: parent
                anchors.margins: -12
                enabled: row.reorderable
                preventStealing: true
                cursorShape: Qt.SizeVerCursor
                onPressed: mouse => {
                    grip.grabY = grip.mapToItem(null, mouse.x, mouse.y).y;
                    grip.placedY = row.placed.y;
                    grip.travel = 0;
                    grip.steps = 0;
                }
                onPositionChanged: mouse => {
                    grip.travel = grip.mapToItem(null, mouse.x, mouse.y).y - grip.grabY;
                    grip.follow(Math.round(grip.travel / row.height));
                }
                onReleased: {
                    const steps = grip.steps;
                    grip.travel = 0;
                    grip.steps = 0;
                    if (steps !== 0)
                        row.reordered(steps);
                }
                onCanceled: {
                    grip.travel = 0;
                    grip.follow(0);
                }
            }
        }
        Symbol {
            id: trail

            anchors.right: gripMark.visible ? gripMark.left : parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.rightMargin: gripMark.visible ? 14 : row.inset
            visible: row.trailingSymbol !== ""
            // Hidden, the mark still looks its name up: it takes one that has a glyph.
            name: row.trailingSymbol !== "" ? row.trailingSymbol : "play.fill"
            size: 13
            color: Theme.accent
        }
        ColumnLayout {
            anchors.left: cover.visible ? cover.right : lead.visible ? lead.right : parent.left
            // Short of the mark or the grip, so that a long title ends before them.
            anchors.right: trail.visible ? trail.left : gripMark.visible ? gripMark.left : parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: cover.visible || lead.visible ? 12 : row.inset
            anchors.rightMargin: trail.visible || gripMark.visible ? 10 : row.inset
            spacing: 2

            OText {
                Layout.fillWidth: true
                text: row.text
                color: Theme.text
                font.pixelSize: TextStyles.body
                font.weight: Font.DemiBold
            }
            OText {
                objectName: "swipeRow.accentDetail"
                Layout.fillWidth: true
                visible: text !== ""
                text: row.accentDetail
                color: Theme.accent
                font.pixelSize: TextStyles.footnote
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
            anchors.leftMargin: row.inset
            height: 1
            color: Qt.alpha(Theme.surfaceMark, 0.08)
        }
    }
    // The drag is the row's own, not the moving face's, so it measures the finger, not the face.
    DragHandler {
        id: drag

        target: null
        yAxis.enabled: false
        enabled: !row.reordering
        onCentroidChanged: if (drag.active) swipe.offset = swipe.bounded(swipe.start + swipe.grabX - drag.centroid.scenePosition.x)
        onActiveChanged: {
            if (drag.active) {
                row.menu.beginSwipe(row.subject);
                row.leadingMenu?.beginSwipe(row.subject);
                swipe.start = swipe.offset;
                swipe.grabX = drag.centroid.scenePosition.x;
                return;
            }
            swipe.settle(-drag.centroid.velocity.x);
        }
    }
    // Another row of the same menu swiped open: this one closes, as the buttons now are that row's.
    Connections {
        target: row.menu

        function onSwipeSubjectChanged() {
            if (row.menu.swipeSubject !== row.subject)
                swipe.offset = 0;
        }
    }
    // How far the row is pulled open, as the finger and the outcome of a release leave it: above 0 its
    // trailing actions show, below 0 its leading ones.
    QtObject {
        id: swipe

        property real offset: 0
        property real start: 0
        // Where the finger was when the drag took hold, in the window.
        property real grabX: 0

        function bounded(offset: real): real {
            return Math.max(row.leadingMenu ? -row.width : 0, offset);
        }
        // `velocity`: how fast the finger went left when it let go.
        function settle(velocity: real) {
            if (swipe.offset >= 0) {
                const outcome = row.menu.outcomeOfSwipe(swipe.offset, row.width, row.revealedWidth, velocity);
                swipe.offset = outcome === MenuModel.Reveal ? row.revealedWidth : 0;
                // Later, not inside the drag's own signal: the action may take this row away.
                if (outcome === MenuModel.Perform)
                    Qt.callLater(row.menu.trigger, row.menu.swipeAction, row.subject);
                return;
            }
            const leading = row.leadingMenu as MenuModel;
            const outcome = leading.outcomeOfSwipe(-swipe.offset, row.width, row.leadingRevealedWidth, -velocity);
            swipe.offset = outcome === MenuModel.Reveal ? -row.leadingRevealedWidth : 0;
            if (outcome === MenuModel.Perform)
                Qt.callLater(leading.trigger, leading.swipeAction, row.subject);
        }
    }
}
