import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation as Navigation
import Orvane.PlayerOptions

// The Playback tab: speeds and the quality ceiling; auto-next, progress sync and the sleep timer; the
// "still watching?" guard; and the episode's share link when there is one.
ColumnLayout {
    id: tab

    required property PlayerOptionsModel options
    required property Navigation.ShareModel share

    spacing: 14

    OptionsCard {
        OptionsRow {
            title: PlayerTexts.speed
            symbol: "gauge.with.needle"
            detail: PlayerTexts.speedDetail

            OText {
                objectName: "player.speedValue"
                text: tab.options.rateLabel
                color: Theme.accent
                font.pixelSize: TextStyles.footnote
                font.weight: Font.Bold
            }
        }
        SpeedChips {
            objectName: "player.speed"
            title: PlayerTexts.speed
            labels: tab.options.speedLabels // qmllint disable type
            currentIndex: tab.options.rateIndex
            onChosen: index => tab.options.chooseSpeed(index)
        }
        CardDivider {}
        OptionsRow {
            title: PlayerTexts.defaultSpeed
            symbol: "play.circle"
            detail: PlayerTexts.defaultSpeedDetail

            OText {
                text: PlayerSettings.defaultSpeedLabel
                color: Theme.accent
                font.pixelSize: TextStyles.footnote
                font.weight: Font.Bold
            }
        }
        SpeedChips {
            objectName: "player.defaultSpeed"
            title: PlayerTexts.defaultSpeed
            labels: tab.options.defaultSpeedLabels // qmllint disable type
            currentIndex: PlayerSettings.defaultSpeedIndex
            onChosen: index => tab.options.chooseDefaultSpeed(index)
        }
        CardDivider {}
        ChoiceRow {
            objectName: "player.quality"
            title: PlayerTexts.qualityLimit
            symbol: "4k.tv"
            value: PlayerTexts.sourceDependent
            choices: tab.options.qualityChoices // qmllint disable type
            onChosen: index => tab.options.chooseQuality(index)
        }
    }

    OptionsCard {
        OptionsRow {
            title: PlayerTexts.autoNext
            symbol: "arrow.triangle.2.circlepath"
            detail: PlayerTexts.autoNextDetail

            FormSwitch {
                objectName: "player.autoNext"
                Accessible.name: PlayerTexts.autoNext
                checked: PlayerSettings.autoNext
                onToggled: PlayerSettings.autoNext = checked
            }
        }
        CardDivider {}
        OptionsRow {
            title: PlayerTexts.syncProgress
            symbol: "icloud.and.arrow.up"
            detail: PlayerTexts.syncProgressDetail

            FormSwitch {
                objectName: "player.syncProgress"
                Accessible.name: PlayerTexts.syncProgress
                checked: PlayerSettings.syncProgress
                onToggled: PlayerSettings.syncProgress = checked
            }
        }
        CardDivider {}
        ChoiceRow {
            objectName: "player.sleepTimer"
            title: PlayerTexts.sleepTimer
            symbol: "moon.zzz"
            value: tab.options.sleepText
            choices: tab.options.sleepChoices // qmllint disable type
            onChosen: index => tab.options.chooseSleep(index)
        }
    }

    OptionsCard {
        OptionsRow {
            title: PlayerTexts.guard
            symbol: "eye.slash"
            detail: PlayerTexts.guardDetail

            FormSwitch {
                objectName: "player.watchGuard"
                Accessible.name: PlayerTexts.guard
                checked: PlayerSettings.guardEnabled
                onToggled: PlayerSettings.guardEnabled = checked
            }
        }
        CardDivider {
            visible: PlayerSettings.guardEnabled
        }
        ChoiceRow {
            objectName: "player.guardEpisodes"
            visible: PlayerSettings.guardEnabled
            title: PlayerTexts.askAfter
            value: PlayerSettings.guardEpisodesText
            choices: PlayerSettings.guardEpisodeChoices // qmllint disable type
            onChosen: index => PlayerSettings.chooseGuardEpisodes(index)
        }
        CardDivider {
            visible: PlayerSettings.guardEnabled
        }
        ChoiceRow {
            objectName: "player.guardMinutes"
            visible: PlayerSettings.guardEnabled
            title: PlayerTexts.longPlayback
            value: PlayerSettings.guardMinutesText
            choices: PlayerSettings.guardMinuteChoices // qmllint disable type
            onChosen: index => PlayerSettings.chooseGuardMinutes(index)
        }
    }

    OptionsCard {
        visible: tab.options.shareLink.length > 0

        OptionsRow {
            objectName: "player.share"
            title: PlayerTexts.shareEpisode
            symbol: "square.and.arrow.up"
            actionable: true
            onClicked: tab.options.shareEpisode(tab.share)
        }
    }
}
