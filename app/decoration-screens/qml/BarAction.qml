import QtQuick
import Orvane.Kit

// A button of the picker's bottom bar: a text, with a symbol before it, on a rounded rectangle.
Rectangle {
    id: action

    required property string title
    property string symbol
    property color ink: Theme.text
    property color fill: Qt.alpha(Theme.surfaceMark, 0.1)

    signal activated

    implicitWidth: row.implicitWidth + 28
    implicitHeight: 42
    radius: 12
    color: action.fill
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: action.title
    Keys.onReturnPressed: action.activated()
    Keys.onEnterPressed: action.activated()
    Keys.onSpacePressed: action.activated()
    Accessible.onPressAction: action.activated()

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Symbol {
            visible: action.symbol !== ""
            name: action.symbol !== "" ? action.symbol : "circle.fill" // hidden without a symbol
            size: 14
            color: action.ink
            anchors.verticalCenter: parent.verticalCenter
        }
        OText {
            text: action.title
            color: action.ink
            font.pixelSize: 13
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    FocusRing {
        visible: action.activeFocus
        innerRadius: action.radius
    }
    TapHandler {
        onTapped: action.activated()
    }
}
