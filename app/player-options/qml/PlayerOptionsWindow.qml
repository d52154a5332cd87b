import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.PlayerOptions

// A window with the player's options sheet alone over a playback of the catalogue's first title
// ("--player-options"), for screenshots and flows. On a wide window the sheet is a centred card.
Window {
    id: window

    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    readonly property ShareModel share: ShareModel {}

    PlayerOptionsSheet {
        x: (window.width - width) / 2
        width: Math.min(window.width, 620)
        height: window.height
        visible: OptionsPreview.playback !== null
        playback: OptionsPreview.playback
        share: window.share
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
        model: window.share
    }
}
