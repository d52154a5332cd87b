import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation as Navigation
import Orvane.Playback
import Orvane.PlayerOptions

// The player's options sheet, the content of a navigation `Sheet`: a title bar with Done, the tab picker
// and the selected tab's cards. The player screen keeps the tab and the session speed, opens the sheet
// and closes it on `done`; the Episode tab's cards come from the player screen through `episodeCards`.
Rectangle {
    id: sheet

    required property Playback playback
    required property Navigation.ShareModel share
    // 0 Episode, 1 Subtitles, any other value Playback.
    property int sheetTab: 0
    // The service's address, whose host the episode's share link names.
    property url serviceBase
    // The session speed of the player screen.
    property alias rate: model.rate
    default property alias episodeCards: episodeTab.data

    signal done

    color: Theme.background
    Accessible.role: Accessible.Dialog
    Accessible.name: PlayerTexts.sheetTitle

    PlayerOptionsModel {
        id: model

        playback: sheet.playback
        settings: PlayerSettings
        serviceBase: sheet.serviceBase
    }

    Item {
        id: bar

        width: sheet.width
        height: 52

        OText {
            anchors.centerIn: parent
            text: PlayerTexts.sheetTitle
            color: Theme.text
            font.pixelSize: TextStyles.headline
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: PlayerTexts.sheetTitle
        }
        Navigation.BarButton {
            objectName: "player.settingsDone"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: PlayerTexts.done
            onClicked: sheet.done()
        }
    }

    FormPage {
        id: page

        objectName: "player.optionsPage"
        anchors.top: bar.bottom
        anchors.left: sheet.left
        anchors.right: sheet.right
        anchors.bottom: sheet.bottom
        clip: true
        maximumWidth: 640
        sideMargin: 0
        columnTop: 12
        endSpace: 24
        spacing: 14

        SegmentedPicker {
            objectName: "player.sheetTab"
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            title: PlayerTexts.tab
            labels: PlayerTexts.tabLabels // qmllint disable type
            currentIndex: Math.max(0, Math.min(sheet.sheetTab, 2))
            onActivated: index => sheet.sheetTab = index
        }
        ColumnLayout {
            id: episodeTab

            objectName: "player.episodeTab"
            Layout.fillWidth: true
            visible: sheet.sheetTab === 0
            spacing: 14
        }
        SubtitlesTab {
            objectName: "player.subtitlesTab"
            Layout.fillWidth: true
            visible: sheet.sheetTab === 1
            options: model
            share: sheet.share
        }
        PlaybackTab {
            objectName: "player.playbackTab"
            Layout.fillWidth: true
            visible: sheet.sheetTab !== 0 && sheet.sheetTab !== 1
            options: model
            share: sheet.share
        }
    }
    FocusScroller {
        flickable: page
    }
}
