import QtQuick
import Orvane.Widgets.Kit
import Orvane.Widgets.Trending

// The trending widget in one family. The whole widget opens the first title (or Home); the columns, the
// hero, the rows and the rectangular block open their own titles on top of that.
OvTapTarget {
    id: view

    required property TrendingTimeline timeline
    required property string family
    readonly property trendingFaces faces: view.timeline.faces

    objectName: "trending." + view.family
    link: view.faces.widgetLink
    label: view.faces.lockLabel

    OvBackground {
        anchors.fill: parent
        visible: !view.faces.accessory
        accent: OvKit.mint
        radius: 22
    }
    // A desktop has no lock screen behind the accessory families: they sit on a dark plate of their own.
    Rectangle {
        anchors.fill: parent
        visible: view.faces.accessory
        radius: view.faces.layout === "circular" ? width / 2 : height / 4
        color: Qt.alpha(OvKit.night, 0.88)
        Accessible.ignored: true
    }
    // Only the family's own layout is shown; the others stay hidden, out of the assistive tree too.
    TrendingSmall {
        anchors.fill: parent
        visible: view.faces.layout === "small"
        faces: view.faces
    }
    TrendingMedium {
        visible: view.faces.layout === "medium"
        faces: view.faces
    }
    TrendingLarge {
        visible: view.faces.layout === "large"
        faces: view.faces
    }
    TrendingCircular {
        anchors.fill: parent
        visible: view.faces.layout === "circular"
        faces: view.faces
    }
    TrendingRectangular {
        visible: view.faces.layout === "rectangular"
        faces: view.faces
    }
    OvText {
        anchors.fill: parent
        anchors.margins: 6
        visible: view.faces.layout === "inline"
        verticalAlignment: Text.AlignVCenter
        text: view.faces.lockLabel
        font.pointSize: OvKit.points(12)
        font.weight: Font.DemiBold
    }
}
