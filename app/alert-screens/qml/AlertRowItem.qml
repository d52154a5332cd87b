import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One row of an alert list: the cover, the title, a line, an optional third line and pill. A pressable
// row answers a tap, Space and Enter.
Rectangle {
    id: row

    required property string title
    property string lineText
    property string detailText
    property string pillText
    property color pillTint: Theme.accent
    property string coverSource
    property string spokenName: row.title
    property real coverWidth: 52
    property real coverHeight: 74
    property bool pressable: true
    // A heading drawn above the row (the day of a release list), or empty.
    property string heading

    signal activated

    implicitHeight: Math.max(row.coverHeight, texts.implicitHeight) + 20 + row.headingSpace
    readonly property real headingSpace: row.heading === "" ? 0 : headingLabel.implicitHeight + 14
    radius: 16
    color: Theme.panel
    activeFocusOnTab: row.pressable
    Accessible.role: row.pressable ? Accessible.Button : Accessible.StaticText
    Accessible.name: row.spokenName
    Keys.onPressed: event => {
        if (row.pressable && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            row.activated();
            event.accepted = true;
        }
    }

    TapHandler {
        enabled: row.pressable
        onTapped: row.activated()
    }
    SectionHeading {
        id: headingLabel

        visible: row.heading !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.top
        anchors.bottomMargin: -row.headingSpace + 4
        title: row.heading
    }
    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 10 + row.headingSpace
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 10
        spacing: 12

        AnimeArtwork {
            Layout.preferredWidth: row.coverWidth
            Layout.preferredHeight: row.coverHeight
            source: row.coverSource
        }
        ColumnLayout {
            id: texts

            Layout.fillWidth: true
            spacing: 5

            Pill {
                visible: row.pillText !== ""
                text: row.pillText
                tint: row.pillTint
            }
            OText {
                Layout.fillWidth: true
                text: row.title
                color: Theme.text
                font.pixelSize: 14
                font.bold: true
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
            OText {
                Layout.fillWidth: true
                visible: row.lineText !== ""
                text: row.lineText
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
                elide: Text.ElideRight
            }
            OText {
                Layout.fillWidth: true
                visible: row.detailText !== ""
                text: row.detailText
                color: Theme.accent
                font.pixelSize: TextStyles.caption
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
    FocusRing {
        visible: row.activeFocus
        innerRadius: row.radius
    }
}
