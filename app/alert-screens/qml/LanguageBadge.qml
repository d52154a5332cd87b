import QtQuick
import Orvane.Kit
import Orvane.AlertScreens

// A small capsule naming a subtitle language in its colour: the two-letter code, or its name when verbose.
Rectangle {
    id: badge

    // "hu" or "en".
    required property string code
    property bool verbose: false
    readonly property color tint: AlertScreens.languageColor(badge.code)

    implicitWidth: row.implicitWidth + 14
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Qt.alpha(badge.tint, 0.16)
    border.width: 1
    border.color: Qt.alpha(badge.tint, 0.34)
    Accessible.role: Accessible.StaticText
    Accessible.name: AlertScreens.languageSpokenName(badge.code)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: AlertScreens.languageSymbol(badge.code)
            size: 9
            color: badge.tint
        }
        OText {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.verbose ? AlertScreens.languageName(badge.code) : badge.code.toUpperCase()
            color: badge.tint
            font.pixelSize: 9
            font.weight: Font.Black
            font.letterSpacing: 0.4
        }
    }
}
