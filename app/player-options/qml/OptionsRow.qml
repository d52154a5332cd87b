import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A row of the options sheet: a symbol, a title with an optional detail line and a trailing view. With
// `actionable` the whole row is a button (touch, click, Space or Enter); without, it only shows.
ButtonBase {
    id: row

    property string title
    property string symbol
    property string detail
    property bool actionable: false
    default property alias trailing: trailingSlot.data

    Layout.fillWidth: true
    implicitHeight: Math.max(56, row.detail.length > 0 ? 64 : 56)
    focusPolicy: row.actionable ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: row.actionable
    Accessible.role: row.actionable ? Accessible.Button : Accessible.StaticText
    Accessible.name: row.title
    Accessible.description: row.detail

    background: Rectangle {
        radius: 20
        color: row.actionable && (row.pressed || row.hovered) ? Qt.alpha(Theme.text, 0.05) : "transparent"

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
            spacing: 12

            Rectangle {
                visible: row.symbol.length > 0
                implicitWidth: 32
                implicitHeight: 32
                radius: 9
                color: Qt.alpha(Theme.accent, 0.16)

                Symbol {
                    anchors.centerIn: parent
                    name: row.symbol
                    size: 17
                    color: Theme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                OText {
                    Layout.fillWidth: true
                    text: row.title
                    color: Theme.text
                    font.pixelSize: TextStyles.subheadline
                    font.weight: Font.DemiBold
                }
                OText {
                    Layout.fillWidth: true
                    visible: row.detail.length > 0
                    text: row.detail
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.caption
                    wrapMode: Text.Wrap
                }
            }
            Item {
                id: trailingSlot

                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
        }
    }
}
