pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A row of equal chips, one per choice; the current one is filled. Chips are named "<objectName>.<index>".
RowLayout {
    id: chips

    required property list<string> labels
    required property int currentIndex
    // What assistive tools call the group.
    property string title

    signal chosen(int index)

    Layout.fillWidth: true
    Layout.leftMargin: 14
    Layout.rightMargin: 14
    Layout.bottomMargin: 12
    spacing: 8

    Repeater {
        model: chips.labels

        delegate: ButtonBase {
            id: chip

            required property string modelData
            required property int index
            readonly property bool current: chip.index === chips.currentIndex

            objectName: chips.objectName + "." + chip.index
            Layout.fillWidth: true
            Layout.preferredWidth: 10
            implicitHeight: 34
            focusPolicy: Qt.StrongFocus
            checkable: false
            accessibleRole: Accessible.RadioButton
            Accessible.name: chips.title + " " + chip.modelData
            Accessible.checkable: true
            Accessible.checked: chip.current
            onClicked: chips.chosen(chip.index)

            background: Rectangle {
                radius: height / 2
                color: chip.current ? Theme.text : Qt.alpha(Theme.text, chip.pressed ? 0.16 : 0.08)

                FocusRing {
                    visible: chip.visualFocus
                    innerRadius: parent.radius
                }
            }
            contentItem: OText {
                text: chip.modelData
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: chip.current ? Theme.background : Theme.text
                font.pixelSize: TextStyles.caption
                font.weight: Font.Bold
            }
        }
    }
}
