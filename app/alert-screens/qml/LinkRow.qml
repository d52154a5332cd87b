import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A row that leads to another screen: a symbol, a title over a detail line, and a chevron, on a panel.
ButtonBase {
    id: row

    required property string symbol
    required property string title
    property string detail

    implicitHeight: Math.max(44, titleMetrics.height + (row.detail === "" ? 0 : detailMetrics.height + 2) + 24)
    padding: 12
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Link
    Accessible.name: row.title
    Accessible.description: row.detail

    TextMetrics {
        id: titleMetrics

        text: row.title
        font.family: "Inter"
        font.pixelSize: TextStyles.caption
        font.bold: true
    }
    TextMetrics {
        id: detailMetrics

        text: row.detail
        font.family: "Inter"
        font.pixelSize: 9
    }
    background: Rectangle {
        radius: 14
        color: row.down ? Qt.alpha(Theme.accent, 0.12) : Theme.panel
        border.color: Qt.alpha(Theme.accent, 0.28)

        FocusRing {
            visible: row.visualFocus
            innerRadius: 14
        }
    }
    contentItem: RowLayout {
        spacing: 10

        Symbol {
            name: row.symbol
            size: 18
            color: Theme.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            OText {
                Layout.fillWidth: true
                text: row.title
                color: Theme.text
                font.pixelSize: TextStyles.caption
                font.bold: true
                elide: Text.ElideRight
            }
            OText {
                Layout.fillWidth: true
                visible: row.detail !== ""
                text: row.detail
                color: Qt.alpha(Theme.text, 0.45)
                font.pixelSize: 9
                elide: Text.ElideRight
            }
        }
        Symbol {
            name: "chevron.right"
            size: 12
            color: Qt.alpha(Theme.text, 0.35)
        }
    }
}
