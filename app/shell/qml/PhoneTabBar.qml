pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Shell

// The phone's bottom tab bar: five buttons over a gradient strip, a selection pill that glides and tilts
// between them, and a horizontal scrub along the bar that selects the tab under the finger on release.
Item {
    id: bar

    property real scrubX: NaN
    readonly property bool scrubbing: !isNaN(bar.scrubX)
    readonly property real position: bar.scrubbing ? strip.positionAt(bar.scrubX) : PhoneRoot.tab
    readonly property int highlighted: strip.highlighted(bar.position)

    implicitHeight: 60
    objectName: "navigation.bottom"
    Accessible.role: Accessible.PageTabList
    Accessible.name: "Tabs"

    TabStrip {
        id: strip

        width: bar.width
        position: bar.position
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.panel
            }
            GradientStop {
                position: 1
                color: Theme.background
            }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1.5
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 0.4
                color: Qt.alpha(Theme.accent, 0.55)
            }
            GradientStop {
                position: 0.7
                color: Qt.alpha(StandardColors.cyan, 0.3)
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }

    Rectangle {
        id: pill

        x: strip.pillOffset
        y: 7
        width: strip.pillWidth
        height: 46
        radius: 14
        border.width: 1
        border.color: Qt.alpha(Theme.accent, 0.4)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(Theme.accent, 0.24)
            }
            GradientStop {
                position: 1
                color: Qt.alpha(Theme.accent, 0.1)
            }
        }
        transform: Rotation {
            origin.x: pill.width / 2
            origin.y: pill.height / 2
            axis {
                x: 0
                y: 1
                z: 0
            }
            angle: Motion.reduceMotion ? 0 : strip.pillTilt(bar.position)
        }
        Behavior on x {
            enabled: !bar.scrubbing && !Motion.reduceMotion
            SpringAnimation {
                spring: 4
                damping: 0.35
            }
        }
    }

    Row {
        x: strip.inset + 8
        width: strip.barWidth - 16
        height: bar.height

        Repeater {
            model: PhoneRoot.tabs

            delegate: TabButton {
                id: tabButton

                required property int tabIndex
                required property string title
                required property string symbol
                required property string selectedSymbol

                width: strip.slotWidth
                height: bar.height
                objectName: "tab." + tabButton.tabIndex
                label: tabButton.title
                glyph: tabButton.tabIndex === bar.highlighted ? tabButton.selectedSymbol : tabButton.symbol
                highlighted: tabButton.tabIndex === bar.highlighted
                selected: tabButton.tabIndex === PhoneRoot.tab
                onClicked: PhoneRoot.select(tabButton.tabIndex)
            }
        }
    }

    DragHandler {
        id: scrub

        target: null
        xAxis.enabled: true
        yAxis.enabled: true
        dragThreshold: 12
        onTranslationChanged: {
            if (strip.isScrub(scrub.translation.x, scrub.translation.y))
                bar.scrubX = scrub.centroid.position.x;
        }
        onActiveChanged: {
            if (!scrub.active) {
                if (bar.scrubbing)
                    PhoneRoot.select(strip.highlighted(strip.positionAt(bar.scrubX)));
                bar.scrubX = NaN;
            }
        }
    }
}
