import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.DecorationViews

// One cell of the picker's grid: the decoration on an empty avatar, its name, the worn check, the lock
// with the price or "FREE", and a star for a favourite. It shrinks while pressed and stands a little
// larger while worn. A tap, Enter or Space `activated` it; a right click, a long press or the Menu key
// open `menu` for it.
ContextMenuArea {
    id: tile

    required property string decorationId
    required property string name
    required property bool selected
    required property bool owned
    required property bool favourite
    required property int price
    required property color rarityColor

    subject: tile.decorationId
    washTarget: box
    washRadius: 16
    implicitWidth: 96
    implicitHeight: 74 + 7 + 26
    accessibleName: tile.name + " decoration"
    scale: tile.pressed ? 0.94 : tile.selected ? 1.02 : 1

    Behavior on scale {
        enabled: !Motion.reduceMotion
        SpringAnimation {
            spring: 5
            damping: 0.4
        }
    }

    Rectangle {
        id: box

        width: parent.width
        height: 74
        radius: 16
        color: Qt.alpha(Theme.surfaceMark, tile.selected ? 0.10 : 0.05)
        border.width: tile.selected ? 2 : 1
        border.color: tile.selected ? Theme.accent : Qt.alpha(tile.rarityColor, tile.owned ? 0.25 : 0.12)

        NativeAvatar {
            anchors.centerIn: parent
            width: 62
            height: 62
            decoration: tile.decorationId
            animated: false
        }
        // The worn mark in its two colours: the check in the text colour on an accent disc.
        Rectangle {
            objectName: "decoration.tile.check"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
            visible: tile.selected
            width: 15
            height: 15
            radius: 7.5
            color: Theme.accent

            Symbol {
                anchors.centerIn: parent
                name: "checkmark"
                size: 9
                font.bold: true
                color: Theme.text
            }
        }
        Rectangle {
            id: priceBadge

            readonly property color ink: Theme.palette.badgeInk(tile.rarityColor)

            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
            visible: !tile.selected && !tile.owned
            width: lockRow.implicitWidth + 10
            height: lockRow.implicitHeight + 6
            radius: height / 2
            color: Theme.palette.badgeGround(tile.rarityColor, 0.5)

            Row {
                id: lockRow

                anchors.centerIn: parent
                spacing: 2

                Symbol {
                    name: "lock.fill"
                    size: 8
                    color: priceBadge.ink
                }
                OText {
                    text: String(tile.price)
                    color: priceBadge.ink
                    font.pixelSize: 9
                    font.weight: Font.Black
                }
            }
        }
        Rectangle {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
            visible: !tile.selected && tile.owned && tile.price < 1
            width: freeText.implicitWidth + 10
            height: freeText.implicitHeight + 6
            radius: height / 2
            color: Theme.palette.badgeGround(StandardColors.mint, 0.45)

            OText {
                id: freeText

                anchors.centerIn: parent
                text: "FREE"
                color: Theme.palette.badgeInk(StandardColors.mint)
                font.pixelSize: 8
                font.weight: Font.Black
                font.letterSpacing: 0.6
            }
        }
        Symbol {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 5
            visible: tile.favourite
            name: "star.fill"
            size: 9
            color: StandardColors.yellow
        }
    }
    OText {
        anchors.top: box.bottom
        anchors.topMargin: 7
        width: parent.width
        height: 26
        text: tile.name
        color: Qt.alpha(Theme.surfaceMark, tile.selected ? 1 : 0.75)
        font.pixelSize: 11
        font.weight: tile.selected ? Font.Bold : Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
    }
}
