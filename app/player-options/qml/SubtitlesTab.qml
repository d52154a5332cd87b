import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation as Navigation
import Orvane.PlayerOptions

// The Subtitles tab: the caption size, its look with a live preview, the timing offset and the track.
ColumnLayout {
    id: tab

    required property PlayerOptionsModel options
    required property Navigation.ShareModel share

    spacing: 14

    OptionsCard {
        OptionsRow {
            title: PlayerTexts.subtitleSize
            symbol: "textformat.size"
            detail: PlayerSettings.sizeDetail
        }
        FormSlider {
            objectName: "player.subtitleSize"
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.bottomMargin: 6
            title: PlayerTexts.subtitleSize
            from: 14
            to: 40
            stepSize: 1
            value: PlayerSettings.effectiveSize
            onMoved: PlayerSettings.setSubtitleSize(value)
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.bottomMargin: 10
            implicitHeight: sizePreview.implicitHeight + 20
            radius: 7
            color: "black"

            OText {
                id: sizePreview

                objectName: "player.subtitlePreview"
                anchors.fill: parent
                anchors.margins: 10
                text: PlayerTexts.subtitlePreview
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                color: "white"
                font.pixelSize: PlayerSettings.effectiveSize
                font.weight: Font.DemiBold
            }
        }
        CardDivider {}
        OptionsRow {
            objectName: "player.resetSubtitleSize"
            title: PlayerTexts.resetSize
            symbol: "arrow.counterclockwise"
            actionable: true
            onClicked: PlayerSettings.resetSubtitleSize()
        }
    }

    OptionsCard {
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 14
            spacing: 8

            OText {
                text: PlayerTexts.backgroundCaption
                color: Qt.alpha(Theme.text, 0.45)
                font.pixelSize: 10
                font.weight: Font.Black
                font.letterSpacing: 1.2
            }
            SegmentedPicker {
                objectName: "player.captionBackground"
                Layout.fillWidth: true
                title: PlayerTexts.background
                labels: PlayerSettings.backgroundLabels // qmllint disable type
                currentIndex: PlayerSettings.backgroundIndex
                onActivated: index => PlayerSettings.chooseBackground(index)
            }
            OText {
                Layout.topMargin: 4
                text: PlayerTexts.positionCaption
                color: Qt.alpha(Theme.text, 0.45)
                font.pixelSize: 10
                font.weight: Font.Black
                font.letterSpacing: 1.2
            }
            SegmentedPicker {
                objectName: "player.captionPosition"
                Layout.fillWidth: true
                title: PlayerTexts.position
                labels: PlayerSettings.positionLabels // qmllint disable type
                currentIndex: PlayerSettings.positionIndex
                onActivated: index => PlayerSettings.choosePosition(index)
            }
            CaptionStylePreview {
                objectName: "player.captionPreview"
                Layout.topMargin: 4
            }
        }
    }

    OptionsCard {
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 12

            OText {
                Layout.fillWidth: true
                text: PlayerTexts.timingOffset
                color: Theme.text
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.DemiBold
            }
            OText {
                objectName: "player.subtitleDelayValue"
                text: tab.options.delayText
                color: tab.options.delayShifted ? Theme.accent : Qt.alpha(Theme.text, 0.5)
                font.pixelSize: TextStyles.footnote
                font.weight: Font.Bold
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            spacing: 10

            OffsetButton {
                objectName: "player.subtitleEarlier"
                text: PlayerTexts.earlier
                symbol: "minus"
                onClicked: tab.options.earlier()
            }
            OffsetButton {
                objectName: "player.subtitleLater"
                text: PlayerTexts.later
                symbol: "plus"
                onClicked: tab.options.later()
            }
        }
        ChoiceRow {
            objectName: "player.track"
            title: PlayerTexts.track
            symbol: "captions.bubble"
            value: tab.options.trackValue
            valueOpacity: 0.55
            extra: tab.options.cueText
            choices: tab.options.trackChoices // qmllint disable type
            onChosen: index => tab.options.chooseTrack(index)
        }
        CardDivider {
            visible: tab.options.hasSavedCaptions
        }
        OptionsRow {
            objectName: "player.saveSubtitles"
            visible: tab.options.hasSavedCaptions
            title: PlayerTexts.saveSubtitles
            symbol: "square.and.arrow.up"
            actionable: true
            onClicked: tab.options.shareCaptions(tab.share)
        }
    }

    component OffsetButton: ButtonBase {
        id: button

        property string symbol

        Layout.fillWidth: true
        Layout.preferredWidth: 10
        implicitHeight: 40
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: button.text

        background: Rectangle {
            radius: height / 2
            color: Qt.alpha(Theme.text, button.pressed ? 0.16 : 0.08)

            FocusRing {
                visible: button.visualFocus
                innerRadius: parent.radius
            }
        }
        contentItem: RowLayout {
            spacing: 6

            Item {
                Layout.fillWidth: true
            }
            Symbol {
                name: button.symbol
                size: 15
                color: Theme.text
            }
            OText {
                text: button.text
                color: Theme.text
                font.pixelSize: TextStyles.footnote
                font.weight: Font.DemiBold
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}
