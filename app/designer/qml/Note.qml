import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A short explanation under a designer control.
OText {
    Layout.fillWidth: true
    color: Theme.secondary
    font.pixelSize: TextStyles.caption
    wrapMode: Text.Wrap
    elide: Text.ElideNone
}
