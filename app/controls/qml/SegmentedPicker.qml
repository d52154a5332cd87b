pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// A choice of a few options side by side, the chosen one on a sliding accent pill. Touch or click picks a
// segment; with the focus on the picker (Tab), the left and right arrows move the choice. The user binds
// `currentIndex` and answers `activated`. Segments are named after the picker: "<objectName>.<index>".
Basic.Control {
    id: picker

    // The segments' texts, in order.
    required property list<string> labels
    required property int currentIndex
    // What assistive tools call the picker.
    property string title

    readonly property real segmentWidth: picker.labels.length > 0 ? picker.availableWidth / picker.labels.length : 0

    signal activated(int index)

    implicitWidth: 320
    implicitHeight: 36
    padding: 2
    activeFocusOnTab: true
    focusPolicy: Qt.StrongFocus // qmllint disable
    font.family: "Inter"
    font.pixelSize: TextStyles.footnote
    font.weight: Font.Medium
    opacity: picker.enabled ? 1 : 0.45
    Accessible.role: Accessible.PageTabList
    Accessible.name: picker.title
    Accessible.description: picker.currentIndex >= 0 ? picker.labels[picker.currentIndex] : ""

    Keys.onLeftPressed: picker.activated(Math.max(0, picker.currentIndex - 1))
    Keys.onRightPressed: picker.activated(Math.min(picker.labels.length - 1, picker.currentIndex + 1))

    background: Rectangle {
        radius: height / 2
        color: Qt.alpha(Theme.text, 0.08)

        FocusRing {
            visible: picker.visualFocus
            innerRadius: parent.radius
        }
    }
    contentItem: Item {
        Rectangle {
            visible: picker.currentIndex >= 0
            x: Math.max(0, picker.currentIndex) * picker.segmentWidth
            width: picker.segmentWidth
            height: picker.availableHeight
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
            anchors.fill: parent

            Repeater {
                model: picker.labels

                delegate: segmentButton
            }
        }
    }

    Component {
        id: segmentButton

        Basic.AbstractButton {
            id: segment

            required property string modelData
            required property int index

            objectName: picker.objectName + "." + segment.index
            width: picker.segmentWidth
            height: picker.availableHeight
            focusPolicy: Qt.NoFocus // qmllint disable
            text: segment.modelData
            checkable: false
            Accessible.role: Accessible.RadioButton
            Accessible.name: segment.text
            Accessible.checkable: true
            Accessible.checked: segment.index === picker.currentIndex
            onClicked: picker.activated(segment.index)

            contentItem: OText {
                text: segment.text
                font.family: picker.font.family
                font.pixelSize: picker.font.pixelSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: segment.index === picker.currentIndex ? StandardColors.white : Theme.text
                font.weight: segment.index === picker.currentIndex ? Font.DemiBold : Font.Medium
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                leftPadding: 1
                rightPadding: 1
            }
            background: Rectangle {
                radius: height / 2
                color: segment.pressed ? Qt.alpha(Theme.text, 0.08) : "transparent"
            }
        }
    }
}
