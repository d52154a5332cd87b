import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.AppearanceSettings

// The five stored custom colours at work on a small card, whether or not they are in use.
Rectangle {
    id: preview

    implicitHeight: column.implicitHeight + 32
    radius: 18
    color: AppearanceScreen.previewBackground
    border.width: 1
    border.color: Qt.alpha(Theme.text, 0.08)
    Accessible.role: Accessible.Grouping
    Accessible.name: AppearanceScreen.previewButton

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 10

        OText {
            Layout.fillWidth: true
            text: AppearanceScreen.previewTitle
            color: AppearanceScreen.previewText
            font.pixelSize: TextStyles.headline
            font.weight: Font.DemiBold
        }
        OText {
            Layout.fillWidth: true
            text: AppearanceScreen.previewLine
            color: Qt.alpha(AppearanceScreen.previewText, 0.8)
            font.pixelSize: TextStyles.body
            wrapMode: Text.Wrap
        }
        Rectangle {
            implicitWidth: label.implicitWidth + 24
            implicitHeight: label.implicitHeight + 24
            radius: 12
            color: AppearanceScreen.previewPanel

            RowLayout {
                id: label

                anchors.centerIn: parent
                spacing: 6

                Symbol {
                    name: "play.fill"
                    size: 17
                    color: AppearanceScreen.previewAccent
                }
                OText {
                    text: AppearanceScreen.previewButton
                    color: AppearanceScreen.previewAccent
                    font.pixelSize: TextStyles.body
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
