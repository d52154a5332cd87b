pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.AlertShelves

// The subtitle radar card of the home screen: the latest drop, the drops of the last seven days per
// language, and two buttons, one to the subtitle radar and one to the subtitle notification settings. Its
// backdrop is still; while it scrolls out of view it shrinks and fades a little, unless motion is reduced
// or card tilt is off.
Item {
    id: banner

    required property HomeAlertShelves shelves
    // The list the banner scrolls in.
    property Flickable view
    // Where the banner's top stands in the list's viewport: its place in the content less the scroll.
    readonly property real viewportTop: banner.view ? banner.mapToItem(banner.view.contentItem, 0, 0).y - banner.view.contentY : 0
    readonly property real phase: banner.view ? Cards.scrollPhase(banner.viewportTop, banner.height, banner.view.height) : 0
    readonly property color tint: banner.shelves.hasDrop ? banner.shelves.dropTint : Theme.accent

    implicitHeight: Math.max(176, content.implicitHeight + 32)
    scale: banner.shelves.bannerScale(banner.phase, Motion.tiltActive)
    opacity: banner.shelves.bannerOpacity(banner.phase, Motion.tiltActive)

    // The still mesh: the language's colour across the middle, the second colour glowing at the centre,
    // fading into the page's background towards the foot.
    RadarBackdrop {
        anchors.fill: parent
        radius: 26
        background: Theme.background
        tint: banner.tint
        secondary: banner.shelves.backdropSecondary
    }
    Rectangle {
        anchors.fill: parent
        radius: 26
        color: "transparent"
        border.color: Qt.alpha(StandardColors.white, 0.12)
    }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 7

            Symbol {
                name: "captions.bubble.fill"
                size: 11
                color: Qt.alpha(Theme.text, 0.85)
            }
            OText {
                Layout.fillWidth: true
                text: banner.shelves.bannerHeading
                color: Qt.alpha(Theme.text, 0.85)
                font.pixelSize: 10
                font.weight: Font.Black
                font.letterSpacing: 1.4
            }
            Pill {
                visible: banner.shelves.hasDrop
                text: banner.shelves.dropLanguage
                tint: banner.shelves.dropTint
            }
        }
        OText {
            Layout.fillWidth: true
            visible: !banner.shelves.hasDrop
            text: banner.shelves.bannerEmptyLine
            color: Theme.text
            font.pixelSize: 15
            font.weight: Font.Black
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            visible: banner.shelves.hasDrop
            spacing: 12

            AnimeArtwork {
                Layout.preferredWidth: 54
                Layout.preferredHeight: 76
                source: banner.shelves.dropCover
                radius: 12
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                OText {
                    Layout.fillWidth: true
                    text: banner.shelves.dropTitle
                    color: Theme.text
                    font.pixelSize: 15
                    font.weight: Font.Black
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                OText {
                    Layout.fillWidth: true
                    text: banner.shelves.dropLine
                    color: Qt.alpha(Theme.text, 0.65)
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
        }
        // The first of three forms that fits: counts with full buttons, counts with compact buttons, the
        // compact buttons alone. The buttons keep to the right; the counts take the rest of the line.
        Item {
            id: actions

            readonly property real gaps: 8 * 2
            readonly property int form: banner.shelves.actionForm(actions.width, counts.implicitWidth + actions.gaps + open.fullWidth + alerts.fullWidth, counts.implicitWidth + actions.gaps + open.compactWidth + alerts.compactWidth)

            Layout.fillWidth: true
            implicitHeight: Math.max(counts.implicitHeight, buttons.implicitHeight)

            OText {
                id: counts

                objectName: "home.radar.counts"
                anchors.left: parent.left
                anchors.right: buttons.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: actions.form < 2
                text: banner.shelves.countsText
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: 10
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                elide: Text.ElideRight
            }
            Row {
                id: buttons

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                BannerButton {
                    id: open

                    objectName: "home.radar.open"
                    compact: actions.form > 0
                    text: banner.shelves.openText
                    symbol: "chevron.right.circle"
                    spokenName: banner.shelves.openLabel
                    fill: Qt.alpha(Theme.surfaceMark, 0.16)
                    ink: Theme.text
                    onClicked: banner.shelves.openRadar()
                }
                BannerButton {
                    id: alerts

                    objectName: "home.radar.alerts"
                    compact: actions.form > 0
                    text: banner.shelves.alertsSummary
                    symbol: banner.shelves.alertsSymbol
                    spokenName: banner.shelves.alertsSummary
                    fill: Theme.surfaceMark
                    ink: Theme.background
                    onClicked: banner.shelves.openNotificationSettings()
                }
            }
        }
    }

    component BannerButton: ButtonBase {
        id: button

        property bool compact
        property string symbol
        property string spokenName
        property color fill
        property color ink
        readonly property real fullWidth: fullText.advanceWidth + 24
        readonly property real compactWidth: 12 + 24

        implicitWidth: button.compact ? button.compactWidth : button.fullWidth
        implicitHeight: fullText.height + 14
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: button.spokenName

        TextMetrics {
            id: fullText

            text: button.text
            font.family: "Inter"
            font.pixelSize: 11
            font.weight: Font.Black
        }
        background: Rectangle {
            radius: height / 2
            color: button.down ? Qt.alpha(button.fill, button.fill.a * 0.6) : button.fill

            FocusRing {
                visible: button.visualFocus
                innerRadius: height / 2
            }
        }
        contentItem: Item {
            OText {
                anchors.centerIn: parent
                visible: !button.compact
                text: button.text
                color: button.ink
                font.pixelSize: 11
                font.weight: Font.Black
            }
            Symbol {
                anchors.centerIn: parent
                visible: button.compact
                name: button.symbol
                size: 12
                color: button.ink
            }
        }
    }
}
