import QtQuick
import QtQuick.Templates as T
import Orvane.Kit

// The tip under a button that shows only a symbol: its name, once the mouse has rested on it a moment.
T.ToolTip {
    id: tip

    objectName: "hover.tip"
    delay: 600
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    x: Math.round((tip.parent ? tip.parent.width - tip.width : 0) / 2)
    y: tip.parent ? tip.parent.height + 6 : 0
    margins: 6
    padding: 6
    horizontalPadding: 10
    closePolicy: T.Popup.NoAutoClose

    contentItem: OText {
        objectName: "hover.tip.text"
        text: tip.text
        color: Theme.text
        font.pixelSize: TextStyles.footnote
        font.weight: Font.DemiBold
    }
    background: Rectangle {
        radius: 8
        color: Theme.panel
        border.width: 1
        border.color: Qt.alpha(Theme.text, 0.14)
    }
}
