pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// A row that opens a menu of choices: a symbol (or a plain title), a flexible space and the current value.
// Touch, click, Space or Enter opens the menu; Up and Down move in it, Enter picks, Escape closes. Menu
// rows are named "<objectName>.<index>".
ButtonBase {
    id: row

    property string title
    property string symbol
    property string value
    property real valueOpacity: 0.5
    property string extra
    required property list<string> choices

    signal chosen(int index)

    Layout.fillWidth: true
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    accessibleRole: Accessible.ButtonMenu
    Accessible.name: row.title
    Accessible.description: row.value
    onClicked: menu.open()

    background: Rectangle {
        radius: 20
        color: row.pressed || row.hovered ? Qt.alpha(Theme.text, 0.05) : "transparent"

        FocusRing {
            visible: row.visualFocus
            innerRadius: 14
            spread: -2
        }
    }
    contentItem: Item {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 8

            Symbol {
                visible: row.symbol.length > 0
                name: row.symbol
                size: 16
                color: Theme.text
            }
            OText {
                text: row.title
                color: Theme.text
                font.pixelSize: TextStyles.footnote
                font.weight: Font.DemiBold
            }
            Item {
                Layout.fillWidth: true
            }
            OText {
                text: row.value
                color: Qt.alpha(Theme.text, row.valueOpacity)
                font.pixelSize: TextStyles.footnote
                font.weight: Font.DemiBold
            }
            OText {
                visible: row.extra.length > 0
                text: row.extra
                color: Qt.alpha(Theme.text, 0.35)
                font.pixelSize: TextStyles.footnote
                font.weight: Font.DemiBold
            }
            Symbol {
                name: "chevron.up.chevron.down"
                size: 12
                color: Qt.alpha(Theme.text, 0.4)
            }
        }
    }

    Basic.Popup {
        id: menu

        objectName: row.objectName + ".menu"
        x: row.width - width - 8
        y: row.height - 4
        width: Math.min(280, row.width - 16)
        implicitHeight: list.contentHeight + menu.topPadding + menu.bottomPadding
        // Kept inside the window: a row near its bottom opens its menu as far up as it needs.
        margins: 8
        padding: 6
        focus: true
        onOpened: list.forceActiveFocus()

        background: Rectangle {
            radius: 14
            color: Theme.panel
            border.width: 1
            border.color: Qt.alpha(Theme.text, 0.12)
        }
        ListView {
            id: list

            anchors.fill: parent
            clip: true
            interactive: false
            implicitHeight: contentHeight
            keyNavigationEnabled: true
            model: row.choices
            Accessible.role: Accessible.List
            Accessible.name: row.title
            Keys.onReturnPressed: row.pick(list.currentIndex)
            Keys.onSpacePressed: row.pick(list.currentIndex)

            // A menu item to assistive tools: an item delegate would take back its list-item role once they
            // connect, whatever role it is given.
            delegate: Basic.MenuItem {
                id: choice

                required property string modelData
                required property int index

                objectName: row.objectName + "." + choice.index
                width: ListView.view.width
                implicitHeight: 40
                text: choice.modelData
                highlighted: ListView.isCurrentItem
                Accessible.name: choice.text
                indicator: null
                arrow: null
                horizontalPadding: 12
                onClicked: row.pick(choice.index)

                contentItem: OText {
                    text: choice.text
                    font.pixelSize: TextStyles.subheadline
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8
                    color: choice.highlighted || choice.pressed ? Qt.alpha(Theme.text, 0.08) : "transparent"
                }
            }
        }
    }

    function pick(index: int) {
        menu.close();
        row.chosen(index);
    }
}
