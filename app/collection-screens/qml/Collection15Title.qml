pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.CollectionScreens

// One title of the Collections+ room: its tags, its private note, its rewatch count and whether it is
// hidden from the room, the same in every list that holds it.
NavigationPage {
    id: page

    readonly property CollectionTitleScreen screen: CollectionScreens.title(page, page.lifecycle)

    title: page.screen.heading
    flickable: form

    FormPage {
        id: form

        objectName: "collectionTitle.form"
        anchors.fill: parent
        columnTop: 12
        spacing: 24

        FormSection {
            Layout.fillWidth: true
            title: "Tags"

            Repeater {
                model: page.screen.tags

                delegate: FormRow {
                    id: tagRow

                    required property string modelData

                    objectName: "collectionTitle.tag." + tagRow.modelData
                    width: parent?.width ?? 0
                    title: tagRow.modelData

                    BarButton {
                        objectName: "collectionTitle.removeTag"
                        symbol: "xmark.circle.fill"
                        text: "Remove the tag " + tagRow.modelData
                        showsText: false
                        onClicked: page.screen.removeTag(tagRow.modelData)
                    }
                }
            }
            RowLayout {
                width: parent?.width ?? 0
                spacing: 8

                FormTextField {
                    objectName: "collectionTitle.tagField"
                    Layout.fillWidth: true
                    Layout.margins: 8
                    placeholderText: "Add a tag"
                    text: page.screen.tagDraft
                    onTextEdited: page.screen.tagDraft = text
                }
                TextButton {
                    objectName: "collectionTitle.addTag"
                    Layout.rightMargin: 8
                    text: "Add"
                    enabled: page.screen.canAddTag
                    onClicked: page.screen.addTag()
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: "Private note"

            Basic.TextArea {
                objectName: "collectionTitle.note"
                width: parent?.width ?? 0
                implicitHeight: Math.max(110, contentHeight + topPadding + bottomPadding)
                padding: 14
                wrapMode: TextEdit.Wrap
                font.family: "Inter"
                font.pixelSize: TextStyles.body
                color: Theme.text
                placeholderText: "Private note"
                placeholderTextColor: Qt.alpha(Theme.text, 0.4)
                background: null
                text: page.screen.noteDraft
                Accessible.name: "Private note"
                onTextChanged: page.screen.noteDraft = text
            }
            TextButton {
                objectName: "collectionTitle.saveNote"
                leftPadding: 14
                text: "Save note"
                onClicked: page.screen.saveNote()
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: "Rewatches"

            FormRow {
                width: parent?.width ?? 0
                title: "Count"

                RowLayout {
                    spacing: 4

                    OText {
                        objectName: "collectionTitle.count"
                        text: page.screen.rewatchText
                        color: Theme.accent
                        font.weight: Font.DemiBold
                        Accessible.name: "Rewatches: " + page.screen.rewatchText
                    }
                    BarButton {
                        objectName: "collectionTitle.addRewatch"
                        symbol: "plus.circle.fill"
                        text: "Add a rewatch"
                        showsText: false
                        onClicked: page.screen.addRewatch()
                    }
                    BarButton {
                        objectName: "collectionTitle.resetRewatches"
                        symbol: "arrow.counterclockwise"
                        text: "Reset the rewatch count"
                        showsText: false
                        onClicked: page.screen.resetRewatches()
                    }
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            footer: "Hidden titles disappear from Collection lists, search in Collections+ and the Taste Engine."

            FormRow {
                width: parent?.width ?? 0
                title: "Hide this title everywhere"

                FormSwitch {
                    objectName: "collectionTitle.hidden"
                    Accessible.name: "Hide this title everywhere"
                    checked: page.screen.hidden
                    onToggled: page.screen.setHidden(checked)
                }
            }
        }
    }
}
