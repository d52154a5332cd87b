import QtQuick
import QtQuick.Templates as T

// The base of the app's own buttons: pressed by touch, click, Space or Enter, as large as its background
// or its content with the padding, whichever is larger. Each button draws its own background and content.
T.AbstractButton {
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
}
