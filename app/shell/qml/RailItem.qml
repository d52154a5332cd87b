import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One section of the wide-phone rail: its symbol over its label, on an accent plate when selected.
ButtonBase {
    id: item

    required property string rawValue
    required property string label
    required property string symbol
    required property bool selected

    objectName: "rail." + item.rawValue
    Accessible.role: Accessible.PageTab
    Accessible.name: item.label
    Accessible.selected: item.selected

    background: Rectangle {
        radius: 12
        visible: item.selected || item.visualFocus
        border.width: item.visualFocus ? 2 : 0
        border.color: Theme.accent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: item.selected ? Qt.alpha(Theme.accent, 0.85) : "transparent"
            }
            GradientStop {
                position: 1
                color: item.selected ? Qt.alpha(Theme.accent, 0.42) : "transparent"
            }
        }
        Rectangle {
            visible: item.selected
            x: -1
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: 18
            radius: 1.5
            color: StandardColors.white
        }
    }
    contentItem: ColumnLayout {
        spacing: 3

        Symbol {
            Layout.fillWidth: true
            name: item.symbol
            size: 19
            // White on the accent plate; off it, the palette's text colour, so a light palette stays readable.
            color: item.selected ? StandardColors.white : Qt.alpha(Theme.surfaceMark, 0.52)
        }
        OText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: item.label
            color: item.selected ? StandardColors.white : Qt.alpha(Theme.surfaceMark, 0.52)
            font.pixelSize: 9
            font.weight: Font.ExtraBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
        }
    }
}
