pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LabKit
import Orvane.CollectionScreens

// One list of the Collections+ room: its note, its titles (each opening the title's screen; moved by
// its grip, by the row's menu or by Alt with the arrow keys; removed by swipe or menu), the list's menu and the
// add-titles search over the catalogue.
NavigationPage {
    id: page

    readonly property CollectionDetailScreen screen: CollectionScreens.list(page, page.lifecycle)

    readonly property bool finished: page.screen.finished

    title: page.screen.heading
    onFinishedChanged: {
        if (page.finished)
            page.navigation.back();
    }
    flickable: form
    trailingItems: [
        BarButton {
            id: menuButton

            objectName: "collection.menu"
            symbol: "ellipsis.circle"
            text: page.screen.menuLabel()
            showsText: false
            onClicked: {
                const at = menuButton.mapToItem(null, menuButton.width / 2, menuButton.height);
                page.screen.menu.openAt(at.x, at.y);
            }
        }
    ]

    FormPage {
        id: form

        objectName: "collection.form"
        anchors.fill: parent
        columnTop: 12
        spacing: 24
        visible: !page.screen.missing

        LabCard {
            Layout.fillWidth: true
            title: page.screen.aboutHeading()

            FormTextField {
                objectName: "collection.note"
                Layout.fillWidth: true
                background: null
                // Its text lines up with the card's other lines.
                leftPadding: 0
                rightPadding: 0
                placeholderText: page.screen.notePlaceholder()
                text: page.screen.noteDraft
                onTextEdited: page.screen.noteDraft = text
                onAccepted: page.screen.saveNote()
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 4

                TextButton {
                    objectName: "collection.saveNote"
                    text: page.screen.saveNoteLabel()
                    font.pixelSize: TextStyles.footnote
                    font.weight: Font.Bold
                    onClicked: page.screen.saveNote()
                }
                Item {
                    Layout.fillWidth: true
                }
                OText {
                    objectName: "collection.count"
                    text: page.screen.countText
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.footnote
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            footnote: page.screen.empty ? page.screen.emptyFooter() : ""

            FormList {
                objectName: "collection.items"
                Layout.fillWidth: true
                pageFlickable: form
                model: page.screen.items

                delegate: SwipeRow {
                    id: itemRow

                    required property string animeId
                    required property string title
                    required property string cover
                    required property string tags
                    required property string rewatches
                    required property int index

                    objectName: "collection.item." + itemRow.animeId
                    width: ListView.view.width
                    surface: Theme.panel
                    inset: 6
                    menu: page.screen.itemMenu
                    subject: itemRow.animeId
                    text: itemRow.title
                    accentDetail: itemRow.tags
                    detail: itemRow.rewatches
                    // A refused or missing cover shows the placeholder.
                    leading: AnimeArtwork {
                        anchors.fill: parent
                        source: itemRow.cover
                        radius: 6
                    }
                    Keys.onPressed: event => event.accepted = page.screen.handleItemKey(itemRow.animeId, event.key, event.modifiers) || page.screen.itemMenu.handleKey(event.key, event.modifiers, itemRow.mapToItem(null, itemRow.width / 2, itemRow.height / 2), itemRow.animeId)
                    onActivated: page.screen.openItem(itemRow.animeId)
                    reorderable: true
                    reorderName: page.screen.reorderName(itemRow.title)
                    onReorderMoved: steps => page.screen.dragItem(itemRow.animeId, steps)
                    onReordered: steps => page.screen.dropItem(itemRow.animeId, steps)
                }
            }
        }
    }
    ActionMenu {
        model: page.screen.menu
    }
    ActionMenu {
        model: page.screen.itemMenu
    }
    ShareDialog {
        model: page.screen.share
    }
    CollectionPromptDialog {
        model: page.screen.renamePrompt
    }
    Sheet {
        model: page.screen.adding
        accessibleName: page.screen.addingTitle()
        fill: Theme.background

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            RowLayout {
                Layout.fillWidth: true

                TextButton {
                    objectName: "collection.addDone"
                    text: page.screen.doneLabel()
                    onClicked: page.screen.adding.dismiss()
                }
                OText {
                    Layout.fillWidth: true
                    text: page.screen.addingTitle()
                    color: Theme.text
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                }
                Item {
                    implicitWidth: 60
                }
            }
            NativeSearchField {
                objectName: "collection.search"
                Layout.fillWidth: true
                text: page.screen.query
                prompt: page.screen.searchPrompt()
                onEdited: text => page.screen.query = text
            }
            ListView {
                objectName: "collection.results"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                // Rows are made as they come into view, never ahead of it: a search that shrinks the list while a row
                // is being made ahead leaves the view cancelling a row that is gone.
                cacheBuffer: 0
                model: page.screen.results

                delegate: ButtonBase {
                    id: result

                    required property string animeId
                    required property string title
                    required property string cover
                    required property bool added

                    objectName: "collection.result." + result.animeId
                    width: ListView.view.width
                    implicitHeight: 56
                    text: result.title
                    Accessible.role: Accessible.Button
                    Accessible.name: result.added ? result.title + ", " + page.screen.addedLabel() : result.title
                    onClicked: page.screen.addResult(result.animeId)

                    contentItem: RowLayout {
                        spacing: 12

                        AnimeArtwork {
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 44
                            source: result.cover
                            radius: 6
                        }
                        OText {
                            Layout.fillWidth: true
                            text: result.title
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Symbol {
                            visible: result.added
                            name: "checkmark"
                            color: Theme.accent
                        }
                    }
                }
            }
        }
    }
}
