import QtQuick
import Orvane.Kit

// One line of help in a section: a caption in the secondary colour unless the page asks for more.
OText {
    x: 16
    width: parent ? parent.width - 32 : implicitWidth
    topPadding: 8
    bottomPadding: 8
    color: Qt.alpha(Theme.text, 0.55)
    font.pixelSize: TextStyles.caption
    wrapMode: Text.Wrap
}
