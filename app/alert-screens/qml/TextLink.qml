import QtQuick
import Orvane.Kit
import Orvane.Controls

// A short accent word that leads to another screen ("Manage", "All").
ButtonBase {
    id: link

    implicitWidth: metrics.advanceWidth + 16
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus // qmllint disable
    Accessible.role: Accessible.Link
    Accessible.name: link.text
    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()

    TextMetrics {
        id: metrics

        text: link.text
        font.family: "Inter"
        font.pixelSize: 11
        font.bold: true
    }
    background: FocusRing {
        visible: link.visualFocus
        innerRadius: 8
    }
    contentItem: OText {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: link.text
        color: Theme.accent
        font.pixelSize: 11
        font.bold: true
    }
}
