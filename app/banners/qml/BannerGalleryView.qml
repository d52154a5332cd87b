pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Banners

// Every banner look on one sheet: the sixteen presets, the fallback, a path on the service and the same
// picture inline, and two profile cards over them.
Flickable {
    id: view

    readonly property BannerGallery gallery: Banners.gallery(view)
    readonly property int columns: Math.max(1, Math.min(4, Math.floor((view.width - 16) / 186)))
    readonly property real tileWidth: (view.width - 32 - (view.columns - 1) * 16) / view.columns
    readonly property real cardWidth: Math.min(360, view.width - 32)

    objectName: "banners.gallery"
    contentHeight: sheet.implicitHeight + 32
    clip: true

    Column {
        id: sheet

        x: 16
        y: 16
        width: view.width - 32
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

                    width: view.tileWidth
                    bannerHeight: 58
                    label: modelData.name
                    raw: Banners.presetBanner(modelData.id)
                }
            }
            BannerTile {
                width: view.tileWidth
                bannerHeight: 58
                label: "Fallback"
                raw: ""
            }
            BannerTile {
                width: view.tileWidth
                bannerHeight: 58
                label: "Address"
                raw: view.gallery.addressBanner
            }
            BannerTile {
                width: view.tileWidth
                bannerHeight: 58
                label: "Inline picture"
                raw: view.gallery.dataBanner
            }
        }
        Row {
            spacing: 12
            visible: view.gallery.error !== ""

            ErrorNotice {
                anchors.verticalCenter: parent.verticalCenter
                width: sheet.width - retry.width - 12
                text: view.gallery.error
            }
            KitButton {
                id: retry

                objectName: "banners.retry"
                text: "Retry"
                onClicked: view.gallery.retry()
            }
        }
        Flow {
            width: sheet.width
            spacing: 16

            ProfileCard {
                objectName: "banners.card.full"
                width: view.cardWidth
                name: "Mira"
                avatar: view.gallery.addressBanner
                banner: "preset:drift"
                status: "Watching anime"
                bio: "Slice of life, mecha and anything with a good soundtrack."
                decoration: "frame_cosmic"
                accent: StandardColors.pink
                friends: 12
            }
            ProfileCard {
                objectName: "banners.card.bare"
                width: view.cardWidth
                name: "Your name"
                avatar: ""
                banner: view.gallery.dataBanner
                status: ""
                bio: ""
                decoration: "none"
                accent: Theme.accent
            }
        }
    }
}
