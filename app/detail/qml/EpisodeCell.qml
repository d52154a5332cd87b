import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation

// One released episode: the title's cover with the episode's badge, a check mark once watched, and its
// name. Choosing it plays the episode.
ButtonBase {
    id: cell

    required property int number
    required property string label
    required property string badge
    required property bool watched

    objectName: "episode." + cell.number
    padding: 7
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: cell.label
    Accessible.checkable: true
    Accessible.checked: cell.watched
    opacity: cell.enabled ? 1 : 0.6

    // The cover address, from the page.
    property string cover
    // The cell's menu, whose subject is the episode's number.
    property MenuModel menu: null

    Keys.onPressed: event => event.accepted = cell.menu !== null && cell.menu.handleKey(event.key, event.modifiers, cell.mapToItem(null, cell.width / 2, cell.height / 2), String(cell.number))

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: cell.menu !== null
        onTapped: (point, button) => cell.menu.openAt(point.scenePosition.x, point.scenePosition.y, String(cell.number))
    }
    // A held press offers the menu instead of playing.
    onPressAndHold: if (cell.menu !== null) cell.menu.openAt(cell.mapToItem(null, cell.width / 2, cell.height / 2).x, cell.mapToItem(null, cell.width / 2, cell.height / 2).y, String(cell.number))

    background: Rectangle {
        radius: 15
        color: cell.down ? Qt.alpha(Theme.accent, 0.18) : Theme.panel

        FocusRing {
            visible: cell.visualFocus
            innerRadius: 15
        }
    }
    contentItem: ColumnLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 88

            AnimeArtwork {
                anchors.fill: parent
                source: cell.cover
                radius: 11
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 5
                width: badgeText.implicitWidth + 10
                height: badgeText.implicitHeight + 10
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.8)

                OText {
                    id: badgeText

                    anchors.centerIn: parent
                    text: cell.badge
                    color: StandardColors.white
                    font.pixelSize: 11
                    font.bold: true
                }
            }
            Rectangle {
                objectName: cell.objectName + ".watched"
                visible: cell.watched
                x: 5
                y: 5
                width: 26
                height: 26
                radius: 13
                color: Qt.rgba(0, 0, 0, 0.6)

                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark.circle.fill"
                    size: 16
                    color: Theme.accent
                }
            }
        }
        OText {
            Layout.fillWidth: true
            text: cell.label
            color: Qt.alpha(Theme.surfaceMark, cell.watched ? 0.55 : 1)
            font.pixelSize: TextStyles.caption
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
