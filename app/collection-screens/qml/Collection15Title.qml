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
            title: page.screen.tagsHeading()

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
                        text: page.screen.removeTagLabel(tagRow.modelData)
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
                    placeholderText: page.screen.tagPlaceholder()
                    text: page.screen.tagDraft
                    onTextEdited: page.screen.tagDraft = text
                }
                TextButton {
                    objectName: "collectionTitle.addTag"
                    Layout.rightMargin: 8
                    text: page.screen.addTagLabel()
                    enabled: page.screen.canAddTag
                    onClicked: page.screen.addTag()
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: page.screen.noteHeading()

            Basic.TextArea {
                objectName: "collectionTitle.note"
                width: parent?.width ?? 0
                implicitHeight: Math.max(110, contentHeight + topPadding + bottomPadding)
                padding: 14
                wrapMode: TextEdit.Wrap
                font.family: "Inter"
                font.pixelSize: TextStyles.body
                color: Theme.text
                placeholderText: page.screen.noteHeading()
                placeholderTextColor: Qt.alpha(Theme.text, 0.4)
                background: null
                text: page.screen.noteDraft
                Accessible.name: page.screen.noteHeading()
                onTextChanged: page.screen.noteDraft = text
            }
            TextButton {
                objectName: "collectionTitle.saveNote"
                leftPadding: 14
                text: page.screen.saveNoteLabel()
                onClicked: page.screen.saveNote()
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: page.screen.rewatchesHeading()

            FormRow {
                width: parent?.width ?? 0
                title: page.screen.countLabel()

                RowLayout {
                    spacing: 4

                    OText {
                        objectName: "collectionTitle.count"
                        text: page.screen.rewatchText
                        color: Theme.accent
                        font.weight: Font.DemiBold
                        Accessible.name: page.screen.countDescription()
                    }
                    BarButton {
                        objectName: "collectionTitle.addRewatch"
                        symbol: "plus.circle.fill"
                        text: page.screen.addRewatchLabel()
                        showsText: false
                        onClicked: page.screen.addRewatch()
                    }
                    BarButton {
                        objectName: "collectionTitle.resetRewatches"
                        symbol: "arrow.counterclockwise"
                        text: page.screen.resetRewatchesLabel()
                        showsText: false
                        onClicked: page.screen.resetRewatches()
                    }
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            footer: page.screen.hideFooter()

            FormRow {
                width: parent?.width ?? 0
                title: page.screen.hideLabel()

                FormSwitch {
                    objectName: "collectionTitle.hidden"
                    Accessible.name: page.screen.hideLabel()
                    checked: page.screen.hidden
                    onToggled: page.screen.setHidden(checked)
                }
            }
        }
    }
}
