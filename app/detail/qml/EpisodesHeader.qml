import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Detail

// The top of the episode block: the heading with the continue and latest shortcuts, then either the
// episode field with Jump or, without released episodes, the empty state.
ColumnLayout {
    id: block

    required property DetailScreen screen

    spacing: 13

    RowLayout {
        Layout.fillWidth: true
        spacing: 4

        SectionHeading {
            Layout.fillWidth: true
            title: block.screen.episodesTitle
        }
        TextButton {
            objectName: "detail.continue"
            centred: true
            horizontalPadding: 8
            font.pixelSize: TextStyles.caption
            font.weight: Font.Bold
            visible: block.screen.continueEpisode > 0
            text: block.screen.continueLabel
            onClicked: block.screen.playContinue()
        }
        TextButton {
            objectName: "detail.latest"
            centred: true
            horizontalPadding: 8
            font.pixelSize: TextStyles.caption
            font.weight: Font.Bold
            visible: block.screen.hasEpisodes
            text: block.screen.latestLabel
            onClicked: block.screen.playLatest()
        }
    }
    NativeEmpty {
        objectName: "detail.noEpisodes"
        Layout.fillWidth: true
        visible: !block.screen.hasEpisodes
        title: block.screen.noEpisodesTitle
        detail: block.screen.noEpisodesDetail
        icon: "calendar"
    }
    RowLayout {
        Layout.fillWidth: true
        visible: block.screen.hasEpisodes
        spacing: 10

        FormTextField {
            id: field

            objectName: "detail.jumpField"
            Layout.fillWidth: true
            placeholderText: block.screen.jumpPlaceholder
            text: block.screen.jump
            inputMethodHints: Qt.ImhDigitsOnly
            onTextEdited: block.screen.jump = field.text
            onAccepted: block.screen.jumpToEpisode()
        }
        KitButton {
            objectName: "detail.jump"
            Layout.minimumHeight: 44
            text: block.screen.jumpLabel
            onClicked: block.screen.jumpToEpisode()
        }
    }
}
