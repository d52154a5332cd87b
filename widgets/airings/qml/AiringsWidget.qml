import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Airings
import Orvane.Widgets.Kit

// The latest airings widget in every family, from the view kit. The texts, cards and links come from the
// timeline; this file only lays them out.
Item {
    id: root

    required property AiringsTimeline timeline
    required property string family

    readonly property bool homeScreen: root.family === "small" || root.family === "medium"
        || root.family === "large" || root.family === "extraLarge"

    objectName: "airingsWidget"

    OvBackground {
        anchors.fill: parent
        visible: root.homeScreen
        accent: OvKit.indigo
        radius: 22
    }
    // A desktop has no lock screen behind the accessory families: they sit on a dark plate of their own,
    // made only for them (hidden, its large corners would still be drawn into a pixmap). Its component
    // reaches the view's id unqualified, as the layouts' below do.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        active: !root.homeScreen
        sourceComponent: Rectangle {
            radius: root.family === "circular" ? width / 2 : height / 4
            color: Qt.alpha(OvKit.night, 0.88)
            Accessible.ignored: true
        }
    }
    // qmllint enable unqualified

    // The link of the whole widget where its family has one (large: Home; rectangular: the first title).
    OvTapTarget {
        anchors.fill: parent
        visible: root.family === "large" || root.family === "extraLarge" || root.family === "rectangular"
        link: root.timeline.widgetLink
        label: root.timeline.circularLabel
    }

    // Only the family's own layout is made: the others would hold their items, and their place in the
    // assistive tree, for nothing. This version of Qt cannot make a loader's components bound ones when the
    // view is made inside the host's context, so the layouts below reach the root's id unqualified.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        sourceComponent: root.family === "small" ? small : root.homeScreen ? home : root.family === "circular"
            ? circular : root.family === "rectangular" ? rectangular : root.family === "inline" ? inlineLine : null
    }

    // Small: the next episode as one big card, or the empty state that opens the app.
    Component {
        id: small

        Item {
            OvEmptyState {
                anchors.fill: parent
                visible: root.timeline.empty
                headline: root.timeline.emptyHeadline
                detail: root.timeline.emptyDetail
                link: root.timeline.homeLink
            }
            OvHeroBanner {
                anchors.fill: parent
                visible: !root.timeline.empty
                radius: 22
                card: root.timeline.first
            }
        }
    }

    // Medium, large and extra large: the wordmark, the next episode's card and rows for the ones after.
    Component {
        id: home

        // The layout keeps within the widget's margins whatever its texts would want.
        Item {
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 14
                spacing: root.family === "medium" ? 8 : 9

                OvBrandMark {
                    Layout.fillWidth: true
                    trailing: root.timeline.brandTrailing
                }
                OvEmptyState {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: root.timeline.empty
                    showsBrand: false
                    headline: root.timeline.emptyHeadline
                    detail: root.timeline.emptyDetail
                }
                GridLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: root.family === "medium"
                    visible: !root.timeline.empty
                    flow: root.family === "medium" ? GridLayout.LeftToRight : GridLayout.TopToBottom
                    columnSpacing: 10
                    rowSpacing: 7

                    OvHeroBanner {
                        Layout.preferredWidth: root.family === "medium" ? 150 : -1
                        Layout.fillWidth: root.family !== "medium"
                        Layout.fillHeight: root.family === "medium"
                        Layout.preferredHeight: root.family === "medium" ? -1 : 112
                        visible: root.timeline.firstHasLink
                        radius: root.family === "medium" ? 15 : 16
                        card: root.timeline.first
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: root.family === "medium" ? 9 : 7
                        Repeater {
                            model: root.timeline.rows
                            // The row's required card comes from the model's role of that name.
                            delegate: OvMiniRow {
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
                Item {
                    Layout.fillHeight: true
                    visible: root.family !== "medium" && !root.timeline.empty
                }
            }
        }
    }

    // Circular: how many come next, read out as one sentence.
    Component {
        id: circular

        Item {
            anchors.fill: parent
            Accessible.role: Accessible.StaticText
            Accessible.name: root.timeline.circularLabel
            OvAccessoryBackground {
                anchors.fill: parent
            }
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 0
                OvSymbol {
                    Layout.alignment: Qt.AlignHCenter
                    name: "tv.fill"
                    size: 13
                    Accessible.ignored: true
                }
                OvText {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.timeline.count
                    font.pointSize: OvKit.points(17)
                    font.weight: Font.Black
                    Accessible.ignored: true
                }
            }
        }
    }

    // Rectangular: the next title with its episode and countdown.
    Component {
        id: rectangular

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 6
            spacing: 1
            OvText {
                text: root.timeline.rectangularHeading
                opacity: 0.7
                font.pointSize: OvKit.points(root.timeline.empty ? 11 : 9)
                font.weight: Font.Black
            }
            OvText {
                Layout.fillWidth: true
                visible: !root.timeline.empty
                text: root.timeline.first.title
                font.pointSize: OvKit.points(12)
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            OvText {
                text: root.timeline.rectangularDetail
                opacity: 0.7
                font.pointSize: OvKit.points(10)
            }
        }
    }

    // Inline: one line.
    Component {
        id: inlineLine

        OvText {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            text: root.timeline.inlineText
            font.pointSize: OvKit.points(12)
            elide: Text.ElideRight
        }
    }
    // qmllint enable unqualified
}
