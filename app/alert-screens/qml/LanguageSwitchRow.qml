import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.AlertScreens

// One language of the subtitle alerts: its symbol on a tinted tile, its name and the drops of the last week,
// and its switch, in the language's colour.
RowLayout {
    id: row

    // "hu" or "en".
    required property string code
    required property string countText
    required property bool checked
    readonly property color tint: AlertScreens.languageColor(row.code)

    signal toggled(bool on)

    spacing: 12

    Rectangle {
        Layout.preferredWidth: 28
        Layout.preferredHeight: 28
        radius: 9
        color: Qt.alpha(row.tint, 0.14)

        Symbol {
            anchors.centerIn: parent
            name: AlertScreens.languageSymbol(row.code)
            size: 15
            color: row.tint
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        OText {
            text: AlertScreens.languageName(row.code)
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
            font.bold: true
        }
        OText {
            objectName: "notify.count." + row.code
            Layout.fillWidth: true
            text: row.countText
            color: Qt.alpha(Theme.text, 0.5)
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }
    }
    FormSwitch {
        objectName: "notify.lang." + row.code
        checked: row.checked
        Accessible.name: AlertScreens.languageSwitchName(row.code)
        onToggled: row.toggled(checked)
    }
}
