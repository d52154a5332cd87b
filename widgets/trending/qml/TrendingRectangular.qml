import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit
import Orvane.Widgets.Trending

// Three lines on the first title: the kicker, its title and its score (or format, or "Top 1"); without a
// ranking, the brand and a line saying it is unavailable.
OvTapTarget {
    id: rectangular

    required property trendingFaces faces

    objectName: "trending.block"
    anchors.fill: parent
    anchors.margins: 8
    link: rectangular.faces.first.link
    label: rectangular.faces.hasItems ? rectangular.faces.lockLabel : rectangular.faces.rectangularTitle

    ColumnLayout {
        anchors.fill: parent
        spacing: 1

        OvText {
            Layout.fillWidth: true
            text: rectangular.faces.rectangularKicker
            color: rectangular.faces.hasItems ? Qt.rgba(1, 1, 1, 0.6) : "white"
            font.pointSize: OvKit.points(rectangular.faces.hasItems ? 9 : 11)
            font.weight: Font.ExtraBold
        }
        OvText {
            Layout.fillWidth: true
            text: rectangular.faces.rectangularTitle
            color: rectangular.faces.hasItems ? "white" : Qt.rgba(1, 1, 1, 0.6)
            font.pointSize: OvKit.points(rectangular.faces.hasItems ? 12 : 10)
            font.weight: rectangular.faces.hasItems ? Font.Bold : Font.Normal
        }
        OvText {
            visible: rectangular.faces.hasItems
            Layout.fillWidth: true
            text: rectangular.faces.rectangularDetail
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pointSize: OvKit.points(10)
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
