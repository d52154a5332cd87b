pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation

// The hidden gallery of the navigation and overlay components ("--kit-gallery"): two tabs, each a stack,
// and every overlay with sample content.
Item {
    id: gallery

    NavigationStack {
        id: libraryStack

        objectName: "gallery.libraryStack"
        anchors.fill: parent
        anchors.bottomMargin: tabs.height
        visible: KitGallery.tab === 0
        focus: visible
        rootPage: Component {
            NavigationPage {
                id: libraryPage

                title: KitGallery.text("library")
                Component.onCompleted: if (KitGallery.opensDetail) libraryPage.navigation.push(detailPage, KitGallery.makePage(KitGallery.rows[0]))
                flickable: rows
                trailingItems: [
                    BarButton {
                        objectName: "gallery.more"
                        symbol: "ellipsis"
                        text: KitGallery.text("menu")
                        onClicked: KitGallery.menu.openAt(mapToItem(null, 0, height).x, mapToItem(null, 0, height).y)
                    }
                ]

                RefreshableList {
                    id: rows

                    objectName: "gallery.rows"
                    anchors.fill: parent
                    focus: true
                    refresher: KitGallery.refresher
                    model: KitGallery.rows
                    delegate: SwipeRow {
                        required property string modelData
                        required property int index

                        objectName: "gallery.row." + index
                        width: rows.width
                        text: modelData
                        detail: KitGallery.text("pull")
                        subject: modelData
                        menu: KitGallery.rowActions
                        onActivated: libraryPage.navigation.push(detailPage, KitGallery.makePage(modelData))
                    }
                }
            }
        }
    }
    Component {
        id: detailPage

        NavigationPage {
            id: detail

            readonly property GalleryPageModel sample: detail.lifecycle as GalleryPageModel

            trailingItems: [
                BarButton {
                    objectName: "gallery.share"
                    symbol: "square.and.arrow.up"
                    text: KitGallery.text("share")
                    onClicked: KitGallery.shareRow(detail.lifecycle.title)
                }
            ]

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 20
                spacing: 16

                OText {
                    objectName: "gallery.status"
                    Layout.fillWidth: true
                    text: detail.sample ? detail.sample.status : ""
                    color: Qt.alpha(Theme.surfaceMark, 0.75)
                    font.pixelSize: TextStyles.body
                    wrapMode: Text.WordWrap
                }
                KitButton {
                    objectName: "gallery.next"
                    text: KitGallery.text("next")
                    onClicked: detail.navigation.push(detailPage, KitGallery.makePage(KitGallery.text("episode") + " " + (detail.lifecycle.index + 1)))
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }
    NavigationStack {
        id: overlayStack

        objectName: "gallery.overlayStack"
        anchors.fill: parent
        anchors.bottomMargin: tabs.height
        visible: KitGallery.tab === 1
        focus: visible
        rootPage: Component {
            NavigationPage {
                id: overlayPage

                title: KitGallery.text("overlays")
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 12

                    KitButton {
                        objectName: "gallery.sheet"
                        Layout.fillWidth: true
                        focus: true
                        text: KitGallery.text("sheet")
                        onClicked: KitGallery.sheet.present()
                    }
                    KitButton {
                        objectName: "gallery.cover"
                        Layout.fillWidth: true
                        text: KitGallery.text("cover")
                        onClicked: KitGallery.cover.present()
                    }
                    KitButton {
                        objectName: "gallery.alert"
                        Layout.fillWidth: true
                        text: KitGallery.text("alert")
                        onClicked: KitGallery.alert.present()
                    }
                    KitButton {
                        objectName: "gallery.confirmation"
                        Layout.fillWidth: true
                        text: KitGallery.text("confirmation")
                        onClicked: KitGallery.confirmation.present()
                    }
                    KitButton {
                        objectName: "gallery.shareSample"
                        Layout.fillWidth: true
                        text: KitGallery.text("shareSample")
                        onClicked: KitGallery.shareRow(KitGallery.text("gallery"))
                    }
                    ContextMenuArea {
                        objectName: "gallery.context"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 96
                        menu: KitGallery.menu
                        subject: KitGallery.text("gallery")
                        accessibleName: KitGallery.text("context")

                        GlassPanel {
                            anchors.fill: parent
                            radius: 18

                            OText {
                                anchors.fill: parent
                                anchors.margins: 16
                                text: KitGallery.text("context")
                                color: Qt.alpha(Theme.surfaceMark, 0.8)
                                wrapMode: Text.WordWrap
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                    OText {
                        objectName: "gallery.lastAction"
                        Layout.fillWidth: true
                        text: KitGallery.lastAction
                        color: Theme.accent
                        font.pixelSize: TextStyles.subheadline
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
    Rectangle {
        id: tabs

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 60
        color: Qt.alpha(Theme.panel, 0.96)

        RowLayout {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8

            Repeater {
                model: ["library", "overlays"]

                delegate: BarButton {
                    id: tab

                    required property string modelData
                    required property int index

                    objectName: "gallery.tab." + tab.index
                    Layout.fillWidth: true
                    text: KitGallery.text(tab.modelData)
                    prominent: KitGallery.tab === tab.index
                    Accessible.role: Accessible.PageTab
                    onClicked: KitGallery.tab = tab.index
                }
            }
        }
    }
    Sheet {
        model: KitGallery.sheet
        accessibleName: KitGallery.text("sheet")

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 20

            OText {
                objectName: "gallery.sheetBody"
                Layout.fillWidth: true
                text: KitGallery.text("sheet.body")
                color: Theme.text
                font.pixelSize: TextStyles.body
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }
            KitButton {
                objectName: "gallery.closeSheet"
                Layout.fillWidth: true
                focus: true
                text: KitGallery.text("close")
                onClicked: KitGallery.sheet.dismiss()
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }
    FullScreenCover {
        model: KitGallery.cover
        accessibleName: KitGallery.text("cover")

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 20

            OText {
                Layout.fillWidth: true
                text: KitGallery.text("cover.body")
                color: Theme.text
                font.pixelSize: TextStyles.title
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            KitButton {
                Layout.fillWidth: true
                objectName: "gallery.closeCover"
                focus: true
                text: KitGallery.text("close")
                onClicked: KitGallery.cover.dismiss()
            }
        }
    }
    AlertDialog {
        model: KitGallery.alert
    }
    AlertDialog {
        model: KitGallery.confirmation
    }
    ActionMenu {
        model: KitGallery.menu
    }
    ActionMenu {
        model: KitGallery.rowActions
    }
    ShareDialog {
        model: KitGallery.share
    }
}
