import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Orvane.Kit
import Orvane.LabScreens

// The room's preview page: the sample title and body set with the current settings on the canvas's page.
// With the spoiler blur on, the text is blurred under a veil whose tap turns the blur off.
Rectangle {
    id: preview

    required property ReadingScreen screen
    readonly property bool veiled: preview.screen.blurSpoilers

    objectName: "reading.preview"
    implicitHeight: column.implicitHeight + 36
    radius: 16
    color: preview.screen.pageColor
    border.width: 1
    border.color: preview.screen.canvasLight ? Qt.alpha(Theme.text, 0.05) : Qt.alpha(Theme.text, 0.08)

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 18
        spacing: 10
        layer.enabled: preview.veiled
        layer.effect: FastBlur {
            radius: 24 // enough to hide the words, as a 7-point Gaussian blur does
        }

        OText {
            objectName: "reading.sampleTitle"
            Layout.fillWidth: true
            text: preview.screen.sampleTitle
            color: preview.screen.inkColor
            font.family: preview.screen.fontFamily
            font.pixelSize: preview.screen.size + 4
            font.bold: true
            wrapMode: Text.Wrap
        }
        OText {
            objectName: "reading.sampleBody"
            Layout.fillWidth: true
            Layout.maximumWidth: preview.screen.narrow ? 300 : -1
            text: preview.screen.sampleBody
            color: preview.screen.bodyColor
            font.family: preview.screen.fontFamily
            font.pixelSize: preview.screen.size
            font.weight: preview.screen.bold ? Font.DemiBold : Font.Normal
            lineHeightMode: Text.FixedHeight
            lineHeight: bodyMetrics.height + preview.screen.spacing
            wrapMode: Text.Wrap
        }
    }
    FontMetrics {
        id: bodyMetrics

        font.family: preview.screen.fontFamily
        font.pixelSize: preview.screen.size
    }
    ButtonBase {
        objectName: "reading.veil"
        visible: preview.veiled
        anchors.fill: parent
        text: preview.screen.texts.reveal
        onClicked: preview.screen.reveal()

        background: Item {}
        contentItem: Item {
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 6

                Symbol {
                    Layout.alignment: Qt.AlignHCenter
                    name: "eye.slash.fill"
                    size: 24
                    color: Qt.alpha(preview.screen.inkColor, 0.7)
                }
                OText {
                    Layout.alignment: Qt.AlignHCenter
                    text: preview.screen.texts.reveal
                    color: Qt.alpha(preview.screen.inkColor, 0.7)
                    font.pixelSize: TextStyles.subheadline
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
