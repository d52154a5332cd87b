import QtQuick
import Orvane.Kit

// The confirmation that a room code was copied, shown while the screen holds one.
OText {
    id: notice

    required property string notice

    visible: notice.notice.length > 0
    text: notice.notice
    color: StandardColors.green
    font.pixelSize: TextStyles.caption
    font.weight: Font.DemiBold
    Accessible.role: Accessible.AlertMessage
    Accessible.name: notice.notice
}
