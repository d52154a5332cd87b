import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit

// The wordmark that heads the home-screen layouts, with an optional note at its trailing end.
RowLayout {
    id: mark

    // Empty for none.
    property string trailing
    property color ink: "white"

    spacing: 5

    OvLogo {
        side: 15
    }
    OvText {
        text: OvKit.brand
        color: mark.ink
        font.pointSize: OvKit.points(9.5)
        font.weight: Font.Black
        font.letterSpacing: 0.4
    }
    OvText {
        text: OvKit.brandAccent
        color: OvKit.violet
        font.pointSize: OvKit.points(9.5)
        font.weight: Font.Black
        font.letterSpacing: 0.4
    }
    Item {
        Layout.fillWidth: true
    }
    OvText {
        visible: mark.trailing !== ""
        text: mark.trailing
        color: Qt.alpha(mark.ink, 0.6)
        font.pointSize: OvKit.points(8)
        font.weight: Font.DemiBold
    }
}
