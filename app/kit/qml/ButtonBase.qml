import QtQuick
import QtQuick.Templates as T
import Orvane.Kit

// The base of the app's own buttons: pressed by touch, click, Space, Return or Enter and by an assistive
// tool's press, as large as its background or its content with the padding, whichever is larger. Each button draws its own background and content;
// the base adds what the mouse sees on every button: the pointing hand, a wash over the background in its
// own corners while the mouse is on it, and, for a button that shows only a symbol (its content is a
// Symbol, or it says `display: AbstractButton.IconOnly`), a tip with its accessible name.
T.AbstractButton {
    id: control

    readonly property real hoverRadius: (control.background as Rectangle)?.radius ?? 0
    readonly property bool showsOnlySymbol: control.display === T.AbstractButton.IconOnly || (control.contentItem as Symbol) !== null
    // What assistive tools are told the button is (a swatch among others is a radio button). Qt's buttons
    // write their own role over a role given outright; given through this binding it holds.
    property int accessibleRole: Accessible.Button

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    Accessible.role: control.accessibleRole
    Accessible.name: control.text
    // The template answers Space by itself; the keys that confirm a form and an assistive tool's press
    // click the button too, unless it is disabled (a tool may still ask a disabled button to press).
    Keys.onReturnPressed: if (control.enabled) control.clicked()
    Keys.onEnterPressed: if (control.enabled) control.clicked()
    Accessible.onPressAction: if (control.enabled) control.clicked()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    HoverWash {
        parent: control.background
        radius: control.hoverRadius
        visible: control.background !== null && control.hovered && control.enabled && !control.down
    }
    // Made only while the mouse is on such a button and it takes clicks: a layer raised over the button
    // disables it without taking the mouse's hover from it. Not a bound component: buttons are made in the
    // contexts of the files that use them, where a bound one could not be made.
    Loader {
        active: control.hovered && control.enabled && control.showsOnlySymbol && control.Accessible.name !== ""
        sourceComponent: HoverTip {
            parent: control // qmllint disable unqualified
            text: control.Accessible.name // qmllint disable unqualified
            visible: true
        }
    }
}
