pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Navigation
import Orvane.LabKit
import Orvane.CollectionScreens

// The Collections+ room: the counters, every list in its stored order (each opening its own screen; moved
// by its grip, by the row's menu or by Alt with the arrow keys; deleted by swipe or menu), and Manage with
// "New list" and the import by paste.
NavigationPage {
    id: page

    readonly property CollectionsScreen screen: CollectionScreens.room(page, page.lifecycle)

    title: page.screen.heading
    flickable: form

    FormPage {
        id: form

        objectName: "collections.form"
        anchors.fill: parent
        columnTop: 12
        spacing: 24

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            LabStat {
                objectName: "collections.lists"
                Layout.fillWidth: true
                value: page.screen.listCount
                label: page.screen.listsLabel()
                tint: Theme.accent
            }
            LabStat {
                objectName: "collections.titles"
                Layout.fillWidth: true
                value: page.screen.titleCount
                label: page.screen.titlesLabel()
                tint: Theme.secondary
            }
            LabStat {
                objectName: "collections.hidden"
                Layout.fillWidth: true
                value: page.screen.hiddenCount
                label: page.screen.hiddenLabel()
                tint: StandardColors.orange
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.listsHeading()

            FormList {
                objectName: "collections.listRows"
                Layout.fillWidth: true
                pageFlickable: form
                model: page.screen.lists

                delegate: SwipeRow {
                    id: listRow

                    required property string listId
                    required property string name
                    required property string summary
                    required property bool pinned
                    required property int index

                    objectName: "collections.list." + listRow.index
                    width: ListView.view.width
                    surface: Theme.panel
                    inset: 6
                    menu: page.screen.rowMenu
                    subject: listRow.listId
                    text: listRow.name
                    detail: listRow.summary
                    trailingSymbol: "chevron.right"
                    leading: Symbol {
                        anchors.centerIn: parent
                        name: listRow.pinned ? "pin.fill" : "square.stack.3d.up"
                        color: listRow.pinned ? Theme.accent : Qt.alpha(Theme.text, 0.35)
                        Accessible.ignored: true
                    }
                    Accessible.description: listRow.pinned ? page.screen.pinnedDescription() : ""
                    reorderable: true
                    reorderName: page.screen.reorderName(listRow.name)
                    onReorderMoved: steps => page.screen.dragList(listRow.listId, steps)
                    onReordered: steps => page.screen.dropList(listRow.listId, steps)
                    Keys.onPressed: event => event.accepted = page.screen.handleRowKey(listRow.listId, event.key, event.modifiers) || page.screen.rowMenu.handleKey(event.key, event.modifiers, listRow.mapToItem(null, listRow.width / 2, listRow.height / 2), listRow.listId)
                    onActivated: page.screen.openList(listRow.listId)
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.manageHeading()
            footnote: page.screen.manageFooter()

            TextButton {
                objectName: "collections.new"
                Layout.fillWidth: true
                text: page.screen.newListLabel()
                symbol: "plus"
                onClicked: page.screen.createList()
            }
            LabDivider {}
            TextButton {
                objectName: "collections.import"
                Layout.fillWidth: true
                text: page.screen.importLabel()
                symbol: "square.and.arrow.down"
                onClicked: page.screen.openImport()
            }
            OText {
                objectName: "collections.message"
                visible: page.screen.message !== ""
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 10
                text: page.screen.message
                wrapMode: Text.Wrap
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.footnote
            }
        }
    }
    ActionMenu {
        model: page.screen.rowMenu
    }
    CollectionPromptDialog {
        model: page.screen.newList
    }
    Sheet {
        model: page.screen.importing
        accessibleName: page.screen.importTitle()
        fill: Theme.background

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            RowLayout {
                Layout.fillWidth: true

                TextButton {
                    objectName: "collections.importClose"
                    text: page.screen.closeLabel()
                    onClicked: page.screen.importing.dismiss()
                }
                OText {
                    objectName: "collections.importTitle"
                    Layout.fillWidth: true
                    text: page.screen.importTitle()
                    color: Theme.text
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                }
                Item {
                    implicitWidth: 60
                }
            }
            OText {
                Layout.fillWidth: true
                text: page.screen.importHelp()
                wrapMode: Text.Wrap
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.footnote
            }
            Basic.TextArea {
                objectName: "collections.importText"
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 12
                wrapMode: TextEdit.WrapAnywhere
                font.family: "monospace"
                font.pixelSize: TextStyles.footnote
                color: Theme.text
                text: page.screen.importText
                Accessible.name: page.screen.importTitle()
                onTextChanged: page.screen.importText = text
                background: Rectangle {
                    radius: 12
                    color: Theme.panel
                }
            }
            TextButton {
                objectName: "collections.importRun"
                Layout.fillWidth: true
                prominent: true
                text: page.screen.importButton()
                onClicked: page.screen.runImport()
            }
        }
    }
}
