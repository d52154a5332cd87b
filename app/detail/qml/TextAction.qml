import QtQuick
import Orvane.Kit
import Orvane.Navigation

// A tappable text of the title page, in the accent, at least 44 tall whatever its font.
ButtonBase {
    id: button

    implicitWidth: button.implicitContentWidth + 16
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus // qmllint disable
    opacity: button.enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: OText {
        text: button.text
        color: Theme.accent
        font.pixelSize: TextStyles.caption
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 10
        color: button.down ? Qt.alpha(Theme.accent, 0.16) : "transparent"

        FocusRing {
            shown: button.visualFocus
            radius: 13
        }
    }
}
