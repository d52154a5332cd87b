import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit
import Orvane.Widgets.Activity

// The downloads activity in its four forms, one above the other: the lock screen banner, the expanded
// island, the compact island and the minimal gauge. Each opens the downloads screen of the app.
ColumnLayout {
    id: view

    required property ActivityFollower follower
    readonly property activityFaces faces: view.follower.faces
    readonly property color accent: view.faces.accent
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.6)

    spacing: 8

    // Lock screen and banner.
    OvTapTarget {
        id: lockScreen

        objectName: "activity.lockScreen"
        Layout.fillWidth: true
        implicitHeight: banner.implicitHeight + 32
        link: view.faces.link
        label: view.faces.accessibleName

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "black"
            Accessible.ignored: true
        }
        ColumnLayout {
            id: banner

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 10

            RowLayout {
                Layout.fillWidth: true

                OvSymbol {
                    name: view.faces.headerSymbol
                    size: 12
                    color: view.accent
                }
                OvText {
                    text: view.faces.header
                    color: view.accent
                    font.pointSize: OvKit.points(12)
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
                Item {
                    Layout.fillWidth: true
                }
                OvText {
                    objectName: "activity.counts"
                    text: view.faces.counts
                    font.pointSize: OvKit.points(12)
                    Accessible.ignored: true
                }
            }
            OvText {
                objectName: "activity.title"
                Layout.fillWidth: true
                text: view.faces.title
                font.pointSize: OvKit.points(17)
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: episode.implicitHeight

                OvText {
                    id: episode

                    objectName: "activity.episode"
                    anchors.left: parent.left
                    text: view.faces.episodeLine
                    color: view.secondary
                    font.pointSize: OvKit.points(12)
                    Accessible.ignored: true
                }
                OvText {
                    objectName: "activity.phase"
                    anchors.left: episode.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    horizontalAlignment: Text.AlignRight
                    text: view.faces.phaseLine
                    color: view.secondary
                    font.pointSize: OvKit.points(12)
                    Accessible.ignored: true
                }
            }
            ActivityBar {
                Layout.fillWidth: true
                progress: view.faces.progress
                tint: view.accent
                label: view.faces.percent
            }
            OvText {
                objectName: "activity.attention"
                visible: view.faces.attention !== ""
                Layout.fillWidth: true
                text: view.faces.attention
                color: view.faces.attentionColor
                font.pointSize: OvKit.points(11)
                Accessible.ignored: true
            }
        }
    }

    // The expanded island.
    OvTapTarget {
        objectName: "activity.expanded"
        Layout.fillWidth: true
        implicitHeight: expanded.implicitHeight + 24
        link: view.faces.link
        label: view.faces.accessibleName

        Rectangle {
            anchors.fill: parent
            radius: 28
            color: "black"
            border.width: 1
            border.color: Qt.alpha(view.accent, 0.5)
            Accessible.ignored: true
        }
        ColumnLayout {
            id: expanded

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.topMargin: 12
            spacing: 7

            RowLayout {
                Layout.fillWidth: true

                OvSymbol {
                    name: view.faces.headerSymbol
                    size: 12
                    color: view.accent
                }
                OvText {
                    text: view.faces.shortHeader
                    color: view.accent
                    font.pointSize: OvKit.points(12)
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
                Item {
                    Layout.fillWidth: true
                }
                OvText {
                    text: view.faces.compactCounts
                    font.pointSize: OvKit.points(12)
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
            }
            OvText {
                Layout.fillWidth: true
                text: view.faces.title
                font.pointSize: OvKit.points(15)
                font.weight: Font.Bold
                Accessible.ignored: true
            }
            RowLayout {
                Layout.fillWidth: true

                OvText {
                    objectName: "activity.expandedLine"
                    Layout.fillWidth: true
                    text: view.faces.expandedLine
                    font.pointSize: OvKit.points(12)
                    Accessible.ignored: true
                }
                OvText {
                    text: view.faces.percent
                    font.pointSize: OvKit.points(12)
                    Accessible.ignored: true
                }
            }
            ActivityBar {
                Layout.fillWidth: true
                progress: view.faces.progress
                tint: view.accent
                label: view.faces.percent
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        // The compact island: the symbol at its leading end, the percentage at its trailing end.
        OvTapTarget {
            objectName: "activity.compact"
            Layout.fillWidth: true
            implicitHeight: 36
            link: view.faces.link
            label: view.faces.accessibleName

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "black"
                Accessible.ignored: true
            }
            OvSymbol {
                objectName: "activity.compactSymbol"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                name: view.faces.compactSymbol
                size: 16
                color: view.accent
            }
            OvText {
                objectName: "activity.percent"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: view.faces.percent
                color: view.accent
                font.pointSize: OvKit.points(11)
                font.weight: Font.Bold
                Accessible.ignored: true
            }
        }

        // The minimal form: a ring of the batch's progress around a down arrow.
        OvTapTarget {
            objectName: "activity.minimal"
            implicitWidth: 36
            implicitHeight: 36
            link: view.faces.link
            label: view.faces.accessibleName

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "black"
                Accessible.ignored: true
            }
            ActivityGauge {
                anchors.fill: parent
                anchors.margins: 4
                progress: view.faces.progress
                tint: view.accent
            }
            OvSymbol {
                anchors.centerIn: parent
                name: view.faces.minimalSymbol
                size: 13
                color: view.accent
            }
        }
    }
}
