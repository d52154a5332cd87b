import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The brand header at the top of a screen: the mark, the wordmark, the charity badge and a sparkle that
// only adorns it.
RowLayout {
    id: header

    spacing: 8
    Accessible.role: Accessible.Heading
    Accessible.name: "ORVANE ANIME"

    OrvaneLogo {
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        radius: 16
    }
    Row {
        OText {
            text: "ORVANE"
            color: Theme.text
            font.pixelSize: 16
            font.weight: Font.Black
        }
        OText {
            text: " ANIME"
            color: Theme.accent
            font.pixelSize: 16
            font.weight: Font.Black
        }
    }
    Rectangle {
        implicitWidth: badge.implicitWidth + 10
        implicitHeight: badge.implicitHeight + 10
        radius: height / 2
        color: Qt.alpha(StandardColors.pink, 0.1)

        OText {
            id: badge

            anchors.centerIn: parent
            text: "CHARITY"
            color: StandardColors.pink
            font.pixelSize: 8
            font.weight: Font.Black
            font.letterSpacing: 1
        }
    }
    Item {
        Layout.fillWidth: true
    }
    // An ornament, not a control: small and soft, so that it does not pass for a toolbar button.
    Symbol {
        objectName: "header.sparkle"
        name: "sparkle"
        size: 12
        color: Theme.accent
        opacity: 0.55
    }
}
