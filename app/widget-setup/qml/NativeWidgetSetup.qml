pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.WidgetSetup

// Help for the desktop widgets: what each one shows, how to add one from the widget program's gallery, and
// whether the widget program is installed beside the app, looked at again each time the page shows.
NavigationPage {
    id: page

    readonly property WidgetSetupScreen screen: WidgetSetup.screen(page, page.lifecycle)

    title: page.screen.pageTitle
    flickable: form

    FormPage {
        id: form

        objectName: "widgetSetup.list"
        anchors.fill: parent
        columnTop: 8
        spacing: 24

        FormSection {
            Layout.fillWidth: true

            HelpText {
                text: page.screen.intro
                font.pixelSize: TextStyles.subheadline
                color: Theme.text
            }
        }
        Repeater {
            model: page.screen.entries

            FormSection {
                id: entrySection

                required property widgetSetupEntry modelData

                Layout.fillWidth: true
                title: entrySection.modelData.name

                HelpLabel {
                    symbol: entrySection.modelData.symbol
                    text: entrySection.modelData.summary
                    color: Theme.accent
                }
                Repeater {
                    model: entrySection.modelData.bullets

                    HelpText {
                        required property string modelData

                        text: modelData
                    }
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: page.screen.stepsHeader

            Repeater {
                model: page.screen.steps

                HelpText {
                    required property string modelData

                    text: modelData
                    font.pixelSize: TextStyles.subheadline
                    color: Theme.text
                }
            }
            HelpText {
                text: page.screen.stepsNote
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: page.screen.packageHeader

            HelpLabel {
                objectName: "widgetSetup.package"
                symbol: page.screen.packageSymbol
                text: page.screen.packageText
                color: page.screen.installed ? StandardColors.green : StandardColors.orange
            }
            HelpText {
                text: page.screen.packageNote
            }
        }
        FormSection {
            Layout.fillWidth: true

            HelpText {
                text: page.screen.privacyNote
            }
        }
    }
}
