import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.PartyViews

// The watch-party screen: its title and "Done" over the backdrop, the lobby until the model is in a room
// and the room from then on, and the reaction that flies across the screen after a tap. "Done" only
// closes the screen: the room and its polling go on. A page of a stack leaves out the view's own title
// and "Done", which its title bar holds.
Item {
    id: view

    required property PartyScreen screen
    property bool barShown: true
    // The sheet's own corners; a page has none.
    property real corners: 24

    signal done

    PartyBackdrop {
        anchors.fill: parent
        radius: view.corners
    }

    RowLayout {
        id: bar

        visible: view.barShown
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        height: 44

        Item {
            Layout.preferredWidth: doneButton.implicitWidth
        }
        OText {
            objectName: "party.title"
            Layout.fillWidth: true
            text: view.screen.title
            color: Theme.text
            font.pixelSize: TextStyles.headline
            font.weight: Font.Bold
            // The title carries the room's code: unshaped, so that the font's contextual alternates never
            // draw an x between digits as a times sign.
            font.preferShaping: false
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }
        ButtonBase {
            id: doneButton

            objectName: "party.done"
            implicitHeight: 44
            leftPadding: 12
            rightPadding: 12
            text: view.screen.done
            focusPolicy: Qt.StrongFocus
            onClicked: view.done()

            background: Rectangle {
                radius: 12
                color: "transparent"

                FocusRing {
                    visible: doneButton.visualFocus
                    innerRadius: 12
                }
            }
            contentItem: OText {
                text: doneButton.text
                color: Theme.accent
                font.pixelSize: TextStyles.body
                font.weight: Font.Bold
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }

    Flickable {
        id: scroller

        objectName: "party.page"
        anchors.top: view.barShown ? bar.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.implicitHeight + 36
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Basic.ScrollBar.vertical: Basic.ScrollBar {}

        ColumnLayout {
            id: content

            x: 18
            y: 18
            width: scroller.width - 36
            spacing: 18

            PartyLobby {
                visible: !view.screen.inRoom
                Layout.fillWidth: true
                screen: view.screen
            }
            PartyRoom {
                visible: view.screen.inRoom
                Layout.fillWidth: true
                screen: view.screen
            }
        }
    }

    // The reaction just tapped, rising into place below the middle and falling away when it lands.
    Item {
        anchors.fill: parent

        Symbol {
            id: flyer

            objectName: "party.flying"
            readonly property bool flying: view.screen.flyingSymbol.length > 0

            anchors.horizontalCenter: parent.horizontalCenter
            y: flyer.flying ? parent.height / 2 + 90 - height / 2 : parent.height
            opacity: flyer.flying ? 1 : 0
            name: flyer.flying ? view.screen.flyingSymbol : "heart.fill"
            size: 42
            color: StandardColors.pink
            Accessible.ignored: true
            Behavior on y {
                enabled: !Motion.reduceMotion
                SpringAnimation {
                    spring: 3
                    damping: 0.3
                }
            }
            Behavior on opacity {
                enabled: !Motion.reduceMotion
                NumberAnimation {
                    duration: 300
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
