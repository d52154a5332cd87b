import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.StatsCards

// Offers a one-line summary of the viewer's statistics to copy or save.
ButtonBase {
    id: button

    required property ProfileCards cards

    objectName: "profile.shareStats"
    implicitWidth: content.implicitWidth + 32
    implicitHeight: 44
    text: button.cards.shareLabel
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    onClicked: button.cards.shareStats()

    background: Rectangle {
        radius: 12
        color: Qt.alpha(Theme.accent, button.down ? 0.28 : 0.16)

        FocusRing {
            visible: button.visualFocus
            innerRadius: 12
        }
    }
    contentItem: Item {
        Row {
            id: content

            anchors.centerIn: parent
            spacing: 8

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "square.and.arrow.up"
                size: 18
                color: Theme.accent
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: Theme.accent
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }
    }

    ShareDialog {
        model: button.cards.share
    }
}
