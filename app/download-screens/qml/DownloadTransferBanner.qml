import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DownloadScreens

// The floating banner of the running transfer: the item in work, its progress and how many wait behind
// it. A tap (or Space and Enter) runs `activated`, which the root answers by showing the library.
ButtonBase {
    id: banner

    required property downloadItem item
    required property int count

    implicitHeight: 58
    objectName: "downloads.banner"
    text: DownloadScreens.bannerTitle(banner.item)
    Accessible.role: Accessible.Button
    Accessible.name: banner.text + ", " + DownloadScreens.bannerDetail(banner.item, banner.count)
    scale: banner.pressed && !Motion.reduceMotion ? 0.98 : 1

    background: Rectangle {
        radius: 16
        color: Theme.light ? Qt.rgba(1, 1, 1, 0.96) : Qt.rgba(0.1, 0.1, 0.12, 0.94)
        border.width: banner.visualFocus ? 2 : 1
        border.color: banner.visualFocus ? Theme.accent : Qt.alpha(Theme.surfaceMark, 0.12)
    }
    contentItem: RowLayout {
        spacing: 12

        Symbol {
            Layout.leftMargin: 14
            name: "arrow.down.circle.fill"
            size: 24
            color: Theme.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.rightMargin: 14
            spacing: 3

            OText {
                Layout.fillWidth: true
                text: banner.text
                color: Theme.text
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            OText {
                Layout.fillWidth: true
                text: DownloadScreens.bannerDetail(banner.item, banner.count)
                color: Qt.alpha(Theme.surfaceMark, 0.65)
                font.pixelSize: TextStyles.caption
                elide: Text.ElideRight
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 3
                radius: 1.5
                color: Qt.alpha(Theme.surfaceMark, 0.12)

                Rectangle {
                    width: parent.width * Math.min(1, Math.max(0, banner.item.progress))
                    height: parent.height
                    radius: 1.5
                    color: Theme.accent
                }
            }
        }
    }
}
