import QtQuick
import Orvane.Kit

// The title over a section of a list, in the small capitals of the app's grouped lists.
OText {
    leftPadding: 16
    rightPadding: 16
    bottomPadding: 4
    color: Qt.alpha(Theme.text, 0.55)
    font.pixelSize: TextStyles.footnote
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.6
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
