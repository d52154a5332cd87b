import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.PlayerOptions

// The player's options sheet alone over a playback of the catalogue's first title, on the tab the launch
// names. On a wide window the sheet is a centred card. It draws no bar of its own.
NavigationPage {
    id: page

    readonly property ShareModel share: ShareModel {}

    barHidden: true

    PlayerOptionsSheet {
        x: (page.width - width) / 2
        width: Math.min(page.width, 620)
        height: page.height
        visible: OptionsPreview.playback !== null
        playback: OptionsPreview.playback
        share: page.share
        serviceBase: OptionsPreview.serviceBase
        sheetTab: OptionsPreview.tab
    }
    OText {
        anchors.centerIn: parent
        visible: OptionsPreview.error.length > 0
        text: OptionsPreview.error
        color: Qt.alpha(Theme.text, 0.6)
    }
    ShareDialog {
        model: page.share
    }
}
