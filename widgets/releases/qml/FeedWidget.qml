import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit
import Orvane.Widgets.Releases

// The two feed widgets (new releases, subtitle radar) in every family: a big card for the newest item,
// rows for the next ones, and the day's count. Every text, link and choice comes from the timeline; this
// file only lays them out.
Rectangle {
    id: root

    required property FeedTimeline timeline
    required property string family

    readonly property bool accessory: root.family === "circular" || root.family === "rectangular" || root.family === "inline"
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.6)

    objectName: "feedWidget"
    color: OvKit.night

    OvBackground {
        anchors.fill: parent
        visible: !root.accessory
        accent: OvKit.violet
    }
    // A tap outside every link opens the widget's own link, when its family has one.
    OvTapTarget {
        objectName: "feedWidget.link"
        anchors.fill: parent
        visible: root.timeline.widgetLink !== "" && root.family !== "small"
        link: root.timeline.widgetLink
        label: root.timeline.widgetLinkLabel
    }
    // This version of Qt cannot make a loader's components bound ones when the view is made inside the host's
    // context, so the layouts below reach the root's id unqualified.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        sourceComponent: root.family === "small" ? small : root.family === "medium" ? medium : root.family === "circular" ? circular : root.family === "rectangular" ? rectangular : root.family === "inline" ? inlineLine : large
    }

    Component {
        id: small

        Item {
            OvEmptyState {
                objectName: "feedWidget.empty"
                anchors.fill: parent
                visible: root.timeline.empty
                headline: root.timeline.emptyHeadline
                detail: root.timeline.emptyDetail
                link: root.timeline.widgetLink
            }
            OvHeroBanner {
                objectName: "feedWidget.hero"
                anchors.fill: parent
                visible: !root.timeline.empty
                card: root.timeline.first
                showsAction: true
            }
        }
    }

    Component {
        id: medium

        Item {
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: root.timeline.mediumFills ? parent.top : undefined
                anchors.bottom: root.timeline.mediumFills ? parent.bottom : undefined
                anchors.verticalCenter: root.timeline.mediumFills ? undefined : parent.verticalCenter
                anchors.margins: 14
                height: root.timeline.mediumFills ? undefined : parent.height - 28
                spacing: 8

                OvBrandMark {
                    Layout.fillWidth: true
                    trailing: root.timeline.brandTrailing
                }
                OvEmptyState {
                    objectName: "feedWidget.empty"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: root.timeline.empty
                    showsBrand: false
                    headline: root.timeline.emptyHeadline
                    detail: root.timeline.emptyDetail
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: !root.timeline.empty
                    spacing: 10

                    OvHeroBanner {
                        objectName: "feedWidget.hero"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        visible: root.timeline.firstHasLink
                        radius: 15
                        card: root.timeline.first
                        showsAction: false
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        spacing: 9

                        Repeater {
                            model: root.timeline.rows

                            OvMiniRow {
                                id: row

                                objectName: "feedWidget.row." + row.card.key
                                Layout.fillWidth: true
                            }
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                        RowLayout {
                            visible: root.timeline.statusLine !== ""
                            spacing: 4

                            Rectangle {
                                implicitWidth: 5
                                implicitHeight: 5
                                radius: 2.5
                                color: OvKit.mint
                            }
                            OvText {
                                text: root.timeline.statusLine
                                color: Qt.rgba(1, 1, 1, 0.6)
                                font.pointSize: OvKit.points(8)
                                font.weight: Font.ExtraBold
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: large

        ColumnLayout {
            spacing: 9

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 14

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 9

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6

                        OvBrandMark {
                            Layout.fillWidth: true
                            trailing: root.timeline.largeBrandTrailing ? root.timeline.brandTrailing : ""
                        }
                        OvInfoChip {
                            objectName: "feedWidget.countChip"
                            visible: root.timeline.countChip !== ""
                            text: root.timeline.countChip
                            tone: OvKit.mint
                        }
                    }
                    OvEmptyState {
                        objectName: "feedWidget.empty"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.timeline.empty
                        showsBrand: false
                        headline: root.timeline.emptyHeadline
                        detail: root.timeline.emptyDetail
                    }
                    // The card takes its full height where the family has room and gives some up where
                    // it has not (the extra large family is wide but low).
                    OvHeroBanner {
                        objectName: "feedWidget.hero"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: 64
                        Layout.maximumHeight: root.timeline.largeHeroHeight
                        visible: !root.timeline.empty && root.timeline.firstHasLink
                        radius: 16
                        card: root.timeline.first
                        showsAction: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: !root.timeline.empty
                        spacing: 7

                        Repeater {
                            model: root.timeline.rows

                            OvMiniRow {
                                id: row

                                objectName: "feedWidget.row." + row.card.key
                                Layout.fillWidth: true
                            }
                        }
                    }
                    Item {
                        Layout.fillHeight: !root.timeline.empty
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: root.timeline.footerStatus !== ""
                        spacing: 3

                        OvText {
                            objectName: "feedWidget.footerStatus"
                            text: root.timeline.footerStatus
                            color: root.secondary
                            font.pointSize: OvKit.points(8.5)
                        }
                        OvText {
                            text: root.timeline.footerTime
                            color: root.secondary
                            font.pointSize: OvKit.points(8.5)
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        OvText {
                            text: root.timeline.footerHost
                            color: root.secondary
                            font.pointSize: OvKit.points(8.5)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: circular

        Item {
            Accessible.role: Accessible.StaticText
            Accessible.name: root.timeline.circularLabel

            OvAccessoryBackground {
                anchors.fill: parent
            }
            Column {
                anchors.centerIn: parent
                spacing: 0

                OvText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.timeline.circularTag !== ""
                    text: root.timeline.circularTag
                    color: OvKit.violet
                    font.pointSize: OvKit.points(9)
                    font.weight: Font.ExtraBold
                    Accessible.ignored: true
                }
                OvSymbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.timeline.circularSymbol !== ""
                    name: root.timeline.circularSymbol
                    size: 13
                    font.weight: Font.DemiBold
                }
                OvText {
                    objectName: "feedWidget.circularCount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.timeline.circularCount
                    font.pointSize: OvKit.points(17)
                    font.weight: Font.ExtraBold
                    Accessible.ignored: true
                }
            }
        }
    }

    Component {
        id: rectangular

        Item {
            Accessible.role: Accessible.StaticText
            Accessible.name: root.timeline.rectangularLabel
            Accessible.ignored: root.timeline.rectangularLabel === ""

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 10
                spacing: 1

                OvText {
                    Layout.fillWidth: true
                    text: root.timeline.rectangularHeader
                    color: root.timeline.empty ? "white" : root.secondary
                    font.pointSize: OvKit.points(root.timeline.empty ? 11 : 9)
                    font.weight: Font.ExtraBold
                    Accessible.ignored: root.timeline.rectangularLabel !== ""
                }
                OvText {
                    Layout.fillWidth: true
                    visible: !root.timeline.empty
                    text: root.timeline.rectangularTitle
                    font.pointSize: OvKit.points(12)
                    font.weight: Font.Bold
                    Accessible.ignored: root.timeline.rectangularLabel !== ""
                }
                OvText {
                    objectName: "feedWidget.rectangularDetail"
                    Layout.fillWidth: true
                    text: root.timeline.rectangularDetail
                    color: root.secondary
                    font.pointSize: OvKit.points(10)
                    Accessible.ignored: root.timeline.rectangularLabel !== ""
                }
            }
        }
    }

    Component {
        id: inlineLine

        OvText {
            objectName: "feedWidget.inline"
            leftPadding: 8
            rightPadding: 8
            verticalAlignment: Text.AlignVCenter
            text: root.timeline.inlineText
            font.pointSize: OvKit.points(13)
        }
    }
}
