import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit

// What a widget shows with nothing to list: the brand, a headline, a short line and the way into the app.
// Read by assistive tools as one element.
OvTapTarget {
    id: empty

    required property string headline
    required property string detail
    // Off where the layout already heads the widget with the wordmark.
    property bool showsBrand: true

    label: OvKit.emptyLabel(empty.headline, empty.detail)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        RowLayout {
            visible: empty.showsBrand
            spacing: 5

            OvLogo {
                side: 17
            }
            OvText {
                text: OvKit.brand
                font.pointSize: OvKit.points(10)
                font.weight: Font.Black
                Accessible.ignored: true
            }
            OvText {
                text: OvKit.brandAccent
                color: OvKit.violet
                font.pointSize: OvKit.points(10)
                font.weight: Font.Black
                Accessible.ignored: true
            }
        }
        OvText {
            Layout.fillWidth: true
            text: empty.headline
            font.pointSize: OvKit.points(13)
            font.weight: Font.ExtraBold
            Accessible.ignored: true
        }
        OvText {
            Layout.fillWidth: true
            text: empty.detail
            color: Qt.rgba(1, 1, 1, 0.72)
            font.pointSize: OvKit.points(9.5)
            wrapMode: Text.Wrap
            maximumLineCount: 3
            Accessible.ignored: true
        }
        Item {
            Layout.fillHeight: true
        }
        OvText {
            text: OvKit.openApp
            color: OvKit.violet
            font.pointSize: OvKit.points(9)
            font.weight: Font.Bold
            Accessible.ignored: true
        }
    }
}
