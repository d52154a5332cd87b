pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// A choice of a few options side by side, the chosen one on a sliding accent pill. Touch or click picks a
// segment; with the focus on the picker (Tab), the left and right arrows move the choice. The user binds
// `currentIndex` and answers `activated`. Segments are radio buttons named "<objectName>.<index>".
Item {
    id: picker

    // The segments' texts, in order.
    required property list<string> labels
    // A symbol before each text, by index; none where it is missing or empty.
    property list<string> symbols
    required property int currentIndex
    // What assistive tools call the picker.
    property string title
    readonly property real segmentWidth: picker.labels.length > 0 ? (picker.width - 4) / picker.labels.length : 0

    signal activated(int index)

    implicitWidth: 320
    implicitHeight: 36
    activeFocusOnTab: true
    opacity: picker.enabled ? 1 : 0.45
    Accessible.role: Accessible.Grouping
    Accessible.name: picker.title
    Accessible.description: picker.currentIndex >= 0 ? picker.labels[picker.currentIndex] : ""

    Keys.onLeftPressed: picker.activated(Math.max(0, picker.currentIndex - 1))
    Keys.onRightPressed: picker.activated(Math.min(picker.labels.length - 1, picker.currentIndex + 1))

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(Theme.text, 0.08)

        FocusRing {
            visible: picker.activeFocus
            innerRadius: parent.radius
        }
    }
    Rectangle {
        visible: picker.currentIndex >= 0
        x: 2 + Math.max(0, picker.currentIndex) * picker.segmentWidth
        y: 2
        width: picker.segmentWidth
        height: picker.height - 4
        radius: height / 2
        color: Theme.accent
        Behavior on x {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                duration: 220
            }
        }
    }
    Row {
        x: 2
        y: 2

        Repeater {
            model: picker.labels

            delegate: Basic.RadioButton {
                id: segment

                required property string modelData
                required property int index

                objectName: picker.objectName + "." + segment.index
                width: picker.segmentWidth
                height: picker.height - 4
                padding: 0
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                autoExclusive: false
                text: segment.modelData
                checked: segment.index === picker.currentIndex
                Accessible.name: segment.text
                onClicked: picker.activated(segment.index)

                indicator: null
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 5

                        Symbol {
                            id: mark

                            readonly property string given: segment.index < picker.symbols.length ? picker.symbols[segment.index] : ""

                            anchors.verticalCenter: parent.verticalCenter
                            visible: mark.given !== ""
                            name: mark.given !== "" ? mark.given : "circle.fill" // hidden without a symbol
                            size: 12
                            color: label.color
                        }
                        OText {
                            id: label

                            width: Math.min(label.implicitWidth, segment.width - 2 - (mark.visible ? mark.width + 5 : 0))
                            height: segment.height
                            text: segment.text
                            font.family: "Inter"
                            font.pixelSize: TextStyles.footnote
                            font.weight: segment.checked ? Font.DemiBold : Font.Medium
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: segment.checked ? StandardColors.white : Theme.text
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            leftPadding: 1
                            rightPadding: 1
                        }
                    }
                }
                background: Rectangle {
                    radius: height / 2
                    color: segment.checked ? "transparent" : Qt.alpha(Theme.text, segment.pressed ? 0.12 : (segment.hovered ? 0.06 : 0))
                }
            }
        }
    }
}
