import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.AppearanceSettings
import Orvane.StatsCards
import Orvane.Settings

// The app's settings in one form: appearance, the app language, the player, the catalogue, what this
// device stores, the watch history kept here and a note on the build. Every switch applies at once.
NavigationPage {
    id: page

    readonly property SettingsScreen screen: SettingsScreens.screen(page)
    readonly property StorageSectionModel storage: StatsCards.storage(page)

    title: page.screen.title
    flickable: form
    FormPage {
        id: form

        objectName: "settings.form"
        anchors.fill: parent
        columnTop: 8

        AppearanceSection {
            Layout.fillWidth: true
        }
        CustomPaletteSection {
            Layout.fillWidth: true
        }
        AppIconSection {
            Layout.fillWidth: true
        }
        FormSection {
            Layout.fillWidth: true
            title: page.screen.languageHeader
            footer: page.screen.languageNote

            FormRow {
                title: page.screen.appLanguageTitle

                MenuPicker {
                    objectName: "settings.language"
                    title: page.screen.appLanguageTitle
                    model: page.screen.languageLabels
                    currentIndex: page.screen.languageIndex
                    onActivated: index => page.screen.chooseLanguage(index)
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: page.screen.playerHeader
            footer: page.screen.playerNote

            FormRow {
                FormSwitch {
                    objectName: "settings.skipIntro"
                    Layout.fillWidth: true
                    text: page.screen.skipTitle
                    checked: page.screen.skip
                    onToggled: page.screen.skip = checked
                }
            }
            FormRow {
                FormSwitch {
                    objectName: "settings.skipOutro"
                    Layout.fillWidth: true
                    text: page.screen.skipOutroTitle
                    checked: page.screen.skipOutro
                    onToggled: page.screen.skipOutro = checked
                }
            }
            FormRow {
                FormSwitch {
                    objectName: "settings.autoNext"
                    Layout.fillWidth: true
                    text: page.screen.autoNextTitle
                    checked: page.screen.autoNext
                    onToggled: page.screen.autoNext = checked
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: page.screen.catalogHeader

            FormRow {
                FormSwitch {
                    objectName: "settings.adult"
                    Layout.fillWidth: true
                    text: page.screen.adultTitle
                    checked: page.screen.adult
                    onToggled: page.screen.adult = checked
                }
            }
        }
        StorageSection {
            Layout.fillWidth: true
            model: page.storage
        }
        FormSection {
            Layout.fillWidth: true
            title: page.screen.historyHeader
            footer: page.screen.historyNote

            FormRow {
                DestructiveButton {
                    objectName: "settings.clearHistory"
                    text: page.screen.clearTitle
                    onClicked: page.screen.askToClearHistory()
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: page.screen.buildHeader

            FormRow {
                OText {
                    objectName: "settings.buildNote"
                    Layout.fillWidth: true
                    text: page.screen.buildNote
                    color: Qt.alpha(Theme.text, 0.62)
                    font.pixelSize: TextStyles.caption
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    AlertDialog {
        model: page.screen.clearQuestion
    }
    ResetColorsDialog {}
}
