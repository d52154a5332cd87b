import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.AppearanceSettings

// The appearance settings: themes, display mode and motion, the custom palette, the app icon. One column,
// at most a comfortable reading width, centred on wide windows.
Rectangle {
    id: screen

    color: Theme.background

    FormPage {
        id: page

        objectName: "appearance.page"
        anchors.fill: parent

        OText {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            text: AppearanceScreen.heading
            color: Theme.text
            font.pixelSize: TextStyles.largeTitle
            font.weight: Font.Black
            Accessible.role: Accessible.Heading
            Accessible.name: AppearanceScreen.heading
        }
        AppearanceSection {
            Layout.fillWidth: true
        }
        CustomPaletteSection {
            Layout.fillWidth: true
        }
        AppIconSection {
            Layout.fillWidth: true
        }
    }
    FocusScroller {
        flickable: page
    }
    ResetColorsDialog {}
}
