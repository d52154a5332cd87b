import QtQuick
import Orvane.Kit
import Orvane.Player

// The end of an episode or a failure: what happened and what can be done next.
Column {
    id: panel

    required property PlayerScreenModel model
    readonly property PlayerEpisodeEnd end: panel.model.episodeEnd

    spacing: 14
    Accessible.role: Accessible.AlertMessage
    Accessible.name: panel.end.endTitle
    Accessible.description: panel.model.playback.error

    Symbol {
        anchors.horizontalCenter: panel.horizontalCenter
        name: panel.end.endSymbol
        size: 44
        color: Theme.accent
    }
    OText {
        anchors.horizontalCenter: panel.horizontalCenter
        text: panel.end.endTitle
        color: "white"
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    OText {
        width: panel.width
        visible: panel.model.playback.error.length > 0
        text: panel.model.playback.error
        color: Qt.rgba(1, 1, 1, 0.8)
        font.pixelSize: 14
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    PlayerPanelButton {
        objectName: "player.nextEpisodeEndPanel"
        width: panel.width
        visible: panel.end.offerNext
        label: "Next episode"
        look: "prominent"
        onClicked: panel.model.playNext()
    }
    PlayerPanelButton {
        objectName: "player.repeat"
        width: panel.width
        label: panel.end.repeatLabel
        onClicked: panel.end.watchAgainOrRetry()
    }
    OText {
        width: panel.width
        visible: panel.end.repair.message.length > 0
        text: panel.end.repair.message
        color: Qt.rgba(1, 1, 1, 0.8)
        font.pixelSize: 14
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    PlayerPanelButton {
        objectName: "player.removeBrokenDownload"
        width: panel.width
        visible: panel.end.repair.offerRemove
        label: "Remove broken download"
        look: "prominent"
        onClicked: panel.end.removeBrokenDownload()
    }
    PlayerPanelButton {
        objectName: "player.downloadAgain"
        width: panel.width
        visible: panel.end.repair.offerDownloadAgain
        label: "Download again"
        onClicked: panel.end.downloadAgain()
    }
    PlayerPanelButton {
        objectName: "player.closeEndPanel"
        width: panel.width
        label: "Close player"
        look: "plain"
        onClicked: panel.model.close()
    }
}
