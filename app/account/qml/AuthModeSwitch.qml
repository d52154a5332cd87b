pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The two-segment switch between signing in and creating an account. It only says which segment was
// chosen (`chose`); the caller owns the value and animates the change.
Rectangle {
    id: modeSwitch

    required property bool registering

    signal chose(bool registering)

    implicitHeight: 48
    radius: height / 2
    color: Qt.alpha(Theme.surfaceMark, 0.06)
    border.width: 1
    border.color: Qt.alpha(Theme.surfaceMark, 0.09)
    Accessible.role: Accessible.PageTabList
    Accessible.name: "Account mode"

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4

        Repeater {
            model: ["Sign in", "Create account"]

            delegate: ButtonBase {
                id: segment

                required property string modelData
                required property int index
                readonly property bool selected: (segment.index === 1) === modeSwitch.registering

                objectName: segment.index === 1 ? "auth.mode.register" : "auth.mode.signIn"
                Layout.fillWidth: true
                Layout.preferredWidth: 10
                implicitHeight: 40
                focusPolicy: Qt.StrongFocus
                text: segment.modelData
                Accessible.role: Accessible.PageTab
                Accessible.name: segment.text
                Accessible.selected: segment.selected
                onClicked: modeSwitch.chose(segment.index === 1)

                contentItem: OText {
                    text: segment.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 13
                    font.weight: segment.selected ? Font.Black : Font.DemiBold
                    color: segment.selected ? StandardColors.black : Qt.alpha(Theme.surfaceMark, 0.65)
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    radius: height / 2
                    color: segment.selected ? StandardColors.white : "transparent"
                    border.width: segment.selected && Theme.light ? 1 : 0
                    border.color: Qt.alpha(Theme.surfaceMark, 0.12)

                    FocusRing {
                        visible: segment.visualFocus
                        innerRadius: parent.radius
                    }
                }
            }
        }
    }
}
