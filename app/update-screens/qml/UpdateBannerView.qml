import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.UpdateScreens

// The strip at the top of every root that announces a newer build; a tap opens the update sheet. It takes
// no room while there is nothing to announce.
Item {
    id: banner

    readonly property UpdateSheetModel model: UpdateScreens.model

    implicitHeight: banner.model.bannerShown ? button.implicitHeight : 0
    clip: true
    visible: banner.implicitHeight > 0
    Behavior on implicitHeight {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            duration: 220
            easing.type: Easing.InOutQuad
        }
    }

    ButtonBase {
        id: button

        objectName: "update.banner"
        width: banner.width
        anchors.bottom: parent.bottom
        horizontalPadding: 14
        verticalPadding: 9
        text: banner.model.bannerName
        enabled: banner.model.bannerShown
        onClicked: banner.model.openSheet()

        background: Rectangle {
            color: Theme.panel

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 0.5
                color: Qt.alpha(Theme.accent, 0.35)
            }
            FocusRing {
                visible: button.visualFocus
                innerRadius: 0
            }
        }
        contentItem: RowLayout {
            spacing: 10

            Symbol {
                name: "arrow.down.circle.fill"
                size: 17
                color: Theme.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                OText {
                    objectName: "update.banner.title"
                    Layout.fillWidth: true
                    text: banner.model.bannerTitle
                    color: Theme.text
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                OText {
                    objectName: "update.banner.detail"
                    Layout.fillWidth: true
                    text: banner.model.bannerDetail
                    color: Qt.alpha(Theme.text, 0.6)
                    font.pixelSize: 11
                }
            }
            OText {
                Layout.leftMargin: 6
                text: banner.model.bannerAction
                color: Theme.accent
                font.pixelSize: 12
                font.weight: Font.Bold
            }
        }
    }
}
