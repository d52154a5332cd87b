import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Detail

// The title page's way into the downloads sheet: one wide button under the actions, which opens the sheet
// on the current episode.
ButtonBase {
    id: entry

    required property DetailScreen screen

    objectName: "detail.download"
    implicitHeight: Math.max(58, row.implicitHeight + 28)
    enabled: entry.screen.canDownload
    opacity: entry.enabled ? 1 : 0.45
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: entry.screen.downloadTitle
    Accessible.description: entry.screen.downloadDetail
    onClicked: entry.screen.showDownloads()

    background: Rectangle {
        radius: 16
        color: entry.down ? Qt.alpha(Theme.accent, 0.12) : Theme.panel
        border.width: 1
        border.color: Qt.alpha(Theme.accent, 0.35)

        FocusRing {
            visible: entry.visualFocus
            innerRadius: 16
        }
    }
    contentItem: Item {
        RowLayout {
            id: row

            anchors.fill: parent
            anchors.margins: 14
            spacing: 12

            Symbol {
                name: "arrow.down.circle.fill"
                size: TextStyles.title
                color: Theme.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                OText {
                    Layout.fillWidth: true
                    text: entry.screen.downloadTitle
                    color: Theme.accent
                    font.pixelSize: TextStyles.headline
                    font.weight: Font.DemiBold
                }
                OText {
                    Layout.fillWidth: true
                    text: entry.screen.downloadDetail
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.caption
                    elide: Text.ElideRight
                }
            }
            Symbol {
                name: "chevron.right"
                size: TextStyles.caption
                color: Theme.accent
            }
        }
    }
}
