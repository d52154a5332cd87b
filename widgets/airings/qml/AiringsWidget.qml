import QtQuick
import Orvane.Widgets.Airings

// The latest airings widget in every family. The texts and links come from the timeline; this file only
// lays them out.
Rectangle {
    id: root

    required property AiringsTimeline timeline
    required property string family

    readonly property bool accessory: family === "circular" || family === "rectangular" || family === "inline"
    readonly property color heroTint: root.timeline.first.accent >= 0
        ? Qt.rgba(((root.timeline.first.accent >> 16) & 255) / 255, ((root.timeline.first.accent >> 8) & 255) / 255,
                  (root.timeline.first.accent & 255) / 255, 1)
        : "#4b3fc4"

    objectName: "airingsWidget"
    radius: root.accessory ? height / 2 : 22
    color: root.accessory ? "#2c2c30" : "#17142e"
    clip: true
    Accessible.role: Accessible.Grouping
    Accessible.name: root.timeline.circularLabel

    TapHandler {
        onTapped: root.timeline.open(root.timeline.widgetLink)
    }

    // Circular: a count of what comes next.
    Column {
        anchors.centerIn: parent
        visible: root.family === "circular"
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "TV"
            color: "white"
            font.pixelSize: 13
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.timeline.count
            color: "white"
            font.pixelSize: 17
            font.weight: Font.Black
            textFormat: Text.PlainText
        }
    }

    Text {
        anchors.fill: parent
        anchors.leftMargin: 10
        visible: root.family === "inline"
        verticalAlignment: Text.AlignVCenter
        text: root.timeline.inlineText
        color: "white"
        font.pixelSize: 13
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    Column {
        anchors.fill: parent
        anchors.margins: 10
        visible: root.family === "rectangular"
        spacing: 1
        Text {
            text: root.timeline.empty ? "ORVANE ANIME" : "ORVANE · NEXT"
            color: "#b8b8c0"
            font.pixelSize: root.timeline.empty ? 11 : 9
            font.weight: Font.Black
            textFormat: Text.PlainText
        }
        Text {
            width: parent.width
            visible: !root.timeline.empty
            text: root.timeline.first.title
            color: "white"
            font.pixelSize: 12
            font.bold: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            text: root.timeline.rectangularDetail
            color: "#b8b8c0"
            font.pixelSize: 10
            textFormat: Text.PlainText
        }
    }

    // The home-screen families: the brand line, the card of the next episode and rows for the ones after.
    Column {
        anchors.fill: parent
        anchors.margins: 14
        visible: !root.accessory
        spacing: 8

        Text {
            visible: root.family !== "small"
            text: "ORVANE  " + root.timeline.brandTrailing
            color: "white"
            font.pixelSize: 11
            font.weight: Font.Black
            textFormat: Text.PlainText
        }

        Column {
            visible: root.timeline.empty
            width: parent.width
            spacing: 4
            Text {
                text: root.timeline.emptyHeadline
                color: "white"
                font.pixelSize: 15
                font.bold: true
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                text: root.timeline.emptyDetail
                color: "#c8c4e8"
                font.pixelSize: 12
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        Rectangle {
            id: hero
            visible: !root.timeline.empty && (root.family === "small" || root.timeline.firstHasLink)
            width: root.family === "medium" ? parent.width * 0.5 : parent.width
            height: root.family === "small" ? parent.height : (root.family === "medium" ? parent.height - 28 : 112)
            radius: 15
            color: root.heroTint
            clip: true
            Image {
                anchors.fill: parent
                source: root.timeline.first.artwork
                fillMode: Image.PreserveAspectCrop
                asynchronous: false
                opacity: 0.55
            }
            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10
                Text {
                    text: root.family === "medium" ? "NEXT" : root.timeline.first.badge
                    color: "white"
                    font.pixelSize: 9
                    font.weight: Font.Black
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    text: root.timeline.first.title
                    color: "white"
                    font.pixelSize: 14
                    font.bold: true
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    text: root.timeline.first.episodeText + " · " + root.timeline.first.caption
                    color: "#e8e6f6"
                    font.pixelSize: 11
                    textFormat: Text.PlainText
                }
            }
            TapHandler {
                onTapped: root.timeline.open(root.timeline.first.link)
            }
        }

        Repeater {
            model: root.timeline.rows
            delegate: Rectangle {
                id: rowItem
                required property airingRow row
                width: root.family === "medium" ? root.width * 0.42 : root.width - 28 // qmllint disable unqualified
                height: 36
                radius: 10
                color: "#26224a"
                Accessible.role: Accessible.Link
                Accessible.name: rowItem.row.title + ", " + rowItem.row.caption
                Text {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: rowItem.row.title + "\n" + rowItem.row.episodeText + " · " + rowItem.row.caption
                    color: "white"
                    font.pixelSize: 11
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                TapHandler {
                    onTapped: root.timeline.open(rowItem.row.link) // qmllint disable unqualified
                }
            }
        }
    }
}
