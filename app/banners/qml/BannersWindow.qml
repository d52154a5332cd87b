pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Banners

// Every banner look in one window, opened by a launch switch: the sixteen presets, the fallback, a path
// on the service and the same picture inline, and two profile cards over them.
Window {
    id: window

    readonly property BannerGallery gallery: Banners.gallery(window)
    readonly property int columns: Math.max(1, Math.min(4, Math.floor((window.width - 16) / 186)))
    readonly property real tileWidth: (window.width - 32 - (window.columns - 1) * 16) / window.columns
    readonly property real cardWidth: Math.min(360, window.width - 32)

    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    Flickable {
        objectName: "banners.gallery"
        anchors.fill: parent
        contentHeight: sheet.implicitHeight + 32
        clip: true

        Column {
            id: sheet

            x: 16
            y: 16
            width: window.width - 32
            spacing: 20

            OText {
                text: "Banners"
                font.pixelSize: TextStyles.title
                font.bold: true
                color: Theme.text
            }
            Flow {
                width: sheet.width
                spacing: 16

                Repeater {
                    model: Banners.presets

                    BannerTile {
                        required property bannerPreset modelData

                        width: window.tileWidth
                        bannerHeight: 58
                        label: modelData.name
                        raw: Banners.presetBanner(modelData.id)
                    }
                }
                BannerTile {
                    width: window.tileWidth
                    bannerHeight: 58
                    label: "Fallback"
                    raw: ""
                }
                BannerTile {
                    width: window.tileWidth
                    bannerHeight: 58
                    label: "Address"
                    raw: window.gallery.addressBanner
                }
                BannerTile {
                    width: window.tileWidth
                    bannerHeight: 58
                    label: "Inline picture"
                    raw: window.gallery.dataBanner
                }
            }
            Row {
                spacing: 12
                visible: window.gallery.error !== ""

                ErrorNotice {
                    anchors.verticalCenter: parent.verticalCenter
                    width: sheet.width - retry.width - 12
                    text: window.gallery.error
                }
                KitButton {
                    id: retry

                    objectName: "banners.retry"
                    text: "Retry"
                    onClicked: window.gallery.retry()
                }
            }
            Flow {
                width: sheet.width
                spacing: 16

                ProfileCard {
                    objectName: "banners.card.full"
                    width: window.cardWidth
                    name: "Mira"
                    avatar: window.gallery.addressBanner
                    banner: "preset:drift"
                    status: "Watching anime"
                    bio: "Slice of life, mecha and anything with a good soundtrack."
                    decoration: "frame_cosmic"
                    accent: StandardColors.pink
                    friends: 12
                }
                ProfileCard {
                    objectName: "banners.card.bare"
                    width: window.cardWidth
                    name: "Your name"
                    avatar: ""
                    banner: window.gallery.dataBanner
                    status: ""
                    bio: ""
                    decoration: "none"
                    accent: Theme.accent
                }
            }
        }
    }
}
