pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// A choice from a longer list, shown as its current value in the accent; touch, click, Space or Enter
// opens the menu, the up and down arrows change the choice without opening it. The user binds
// `currentIndex` and answers `activated`. Menu rows are named "<objectName>.<index>".
Basic.ComboBox {
    id: box

    hoverEnabled: true
    // What assistive tools call the picker.
    property string title

    implicitHeight: 36
    leftPadding: 12
    rightPadding: 30
    font.family: "Inter"
    font.pixelSize: TextStyles.subheadline
    font.weight: Font.DemiBold
    opacity: box.enabled ? 1 : 0.45
    Accessible.role: Accessible.ComboBox
    Accessible.name: box.title
    Accessible.description: box.displayText

    contentItem: OText {
        text: box.displayText
        font: box.font
        color: Theme.accent
        verticalAlignment: Text.AlignVCenter
    }
    indicator: Symbol {
        x: box.width - width - 10
        y: (box.height - height) / 2
        name: "chevron.down"
        size: 16
        color: Theme.accent
        rotation: box.popup.visible ? 180 : 0
    }
    background: Rectangle {
        implicitWidth: 120
        radius: 10
        color: Qt.alpha(Theme.accent, box.pressed ? 0.22 : (box.hovered ? 0.17 : 0.12))

        FocusRing {
            visible: box.visualFocus
            innerRadius: parent.radius
        }
    }
    // A menu item to assistive tools: an item delegate would take back its list-item role once they
    // connect, whatever role it is given.
    delegate: Basic.MenuItem {
        id: row

        required property string modelData
        required property int index

        objectName: box.objectName + "." + row.index
        width: ListView.view.width
        implicitHeight: 40
        text: row.modelData
        highlighted: box.highlightedIndex === row.index
        Accessible.name: row.text
        indicator: null
        arrow: null
        horizontalPadding: 12

        contentItem: OText {
            text: row.text
            font.pixelSize: TextStyles.subheadline
            font.weight: row.index === box.currentIndex ? Font.DemiBold : Font.Normal
            color: row.index === box.currentIndex ? Theme.accent : Theme.text
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: row.highlighted || row.pressed || row.hovered ? Qt.alpha(Theme.text, 0.08) : "transparent"
        }
    }
    popup: Basic.Popup {
        y: box.height + 6
        width: Math.max(box.width, 200)
        implicitHeight: Math.min(implicitContentHeight + topPadding + bottomPadding, 360)
        padding: 6

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }
        background: Rectangle {
            radius: 14
            color: Theme.panel
            border.width: 1
            border.color: Qt.alpha(Theme.text, 0.12)
        }
    }
}
