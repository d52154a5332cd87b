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
    // A desktop has no lock screen behind the accessory families: they sit on a dark plate of their own,
    // made only for them (hidden, its large corners would still be drawn into a pixmap). Its component
    // reaches the view's id unqualified, as the layouts' below do.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        active: view.faces.accessory
        sourceComponent: Rectangle {
            radius: view.faces.layout === "circular" ? width / 2 : height / 4
            color: Qt.alpha(OvKit.night, 0.88)
            Accessible.ignored: true
        }
    }
    // qmllint enable unqualified
    // Only the family's own layout is made: the others would hold their items, and their place in the
    // assistive tree, for nothing. This version of Qt cannot make a loader's components bound ones when the
    // view is made inside the host's context, so the layouts below reach the view's id unqualified.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        sourceComponent: view.faces.layout === "small" ? small : view.faces.layout === "medium" ? medium
            : view.faces.layout === "large" ? large : view.faces.layout === "circular" ? circular
            : view.faces.layout === "rectangular" ? rectangular : null
    }
    Component {
        id: small

        TrendingSmall {
            faces: view.faces
        }
    }
    Component {
        id: medium

        // The layout keeps within the widget's margins whatever its texts would want.
        Item {
            TrendingMedium {
                anchors.fill: parent
                anchors.margins: 12
                faces: view.faces
            }
        }
    }
    Component {
        id: large

        // The layout keeps within the widget's margins whatever its texts would want.
        Item {
            TrendingLarge {
                anchors.fill: parent
                anchors.margins: 12
                faces: view.faces
            }
        }
    }
    Component {
        id: circular

        TrendingCircular {
            faces: view.faces
        }
    }
    Component {
        id: rectangular

        TrendingRectangular {
            faces: view.faces
        }
    }
    // qmllint enable unqualified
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
