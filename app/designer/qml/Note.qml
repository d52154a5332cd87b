import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A short explanation under a designer control.
OText {
    Layout.fillWidth: true
    color: Qt.alpha(Theme.text, 0.6)
    font.pixelSize: TextStyles.caption
    wrapMode: Text.Wrap
    elide: Text.ElideNone
}
