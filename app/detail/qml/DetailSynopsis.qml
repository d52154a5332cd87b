import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Detail

// The cleaned synopsis, five lines until "More" shows it whole.
ColumnLayout {
    id: synopsis

    required property DetailScreen screen

    spacing: 10

    SectionHeading {
        Layout.fillWidth: true
        title: synopsis.screen.synopsisTitle
    }
    OText {
        objectName: "detail.synopsis"
        Layout.fillWidth: true
        text: synopsis.screen.synopsis
        color: Qt.alpha(Theme.text, 0.6)
        font.pixelSize: TextStyles.subheadline
        lineHeight: 1.3
        wrapMode: Text.Wrap
        maximumLineCount: synopsis.screen.fullSynopsis ? 100000 : 5
        elide: Text.ElideRight
    }
    TextButton {
        objectName: "detail.synopsisToggle"
        centred: true
        horizontalPadding: 8
        font.pixelSize: TextStyles.caption
        font.weight: Font.Bold
        // The word lines up with the text above it.
        Layout.leftMargin: -8
        text: synopsis.screen.synopsisToggleLabel
        onClicked: synopsis.screen.toggleSynopsis()
    }
}
