import QtQuick
import Orvane.Navigation
import Orvane.Profile

// The hub's decoration sheet: the picker, made afresh at each opening so that it starts from what is
// equipped. Its selection is the hub's draft; its "Done" and "Keep" close the sheet.
Sheet {
    id: sheet

    required property ProfileScreen hub

    model: sheet.hub.decorationSheet
    accessibleName: "Avatar decorations"

    Loader {
        anchors.fill: parent
        active: sheet.hub.decorationSheet.presented
        sourceComponent: DecorationStack {}
    }
}
