import QtQuick
import Orvane.Kit
import Orvane.Controls
import Orvane.StatsCards

// What this device keeps: the cached subtitle files and the downloaded episodes, measured when the
// section comes on screen, and a button that empties the subtitle cache.
FormSection {
    id: section

    required property StorageSectionModel model

    objectName: "storage.section"
    title: section.model.header
    footer: section.model.note
    Component.onCompleted: section.model.scan()

    FormRow {
        title: section.model.captionsLabel

        OText {
            objectName: "storage.captions"
            text: section.model.captionsText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.subheadline
        }
    }
    FormRow {
        title: section.model.mediaLabel

        OText {
            objectName: "storage.media"
            text: section.model.mediaText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.subheadline
        }
    }
    FormRow {
        ButtonBase {
            id: clear

            objectName: "storage.clearCaptions"
            implicitWidth: label.implicitWidth + 24
            implicitHeight: 44
            Accessible.role: Accessible.Button
            Accessible.name: section.model.clearLabel
            onClicked: section.model.clearCaptions()

            contentItem: OText {
                id: label

                text: section.model.clearLabel
                color: StandardColors.red
                font.pixelSize: TextStyles.body
                font.weight: Font.DemiBold
                verticalAlignment: Text.AlignVCenter
            }
            background: Item {
                FocusRing {
                    visible: clear.visualFocus
                    innerRadius: 8
                }
            }
        }
    }
    FormRow {
        visible: section.model.cleared !== ""

        OText {
            objectName: "storage.cleared"
            text: section.model.cleared
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
        }
    }
}
