import QtQuick
import Orvane.Kit

// A small coloured label: the text on a tint of its colour, in a capsule outlined by the same colour. On a
// picture the capsule is laid on the page's ground first, since its text is made readable against that ground,
// not against whatever the picture shows under it.
Rectangle {
    id: pill

    required property string text
    required property color tint
    property bool overPicture: false

    implicitWidth: label.implicitWidth + 18
    implicitHeight: label.implicitHeight + 10
    radius: height / 2
    color: pill.overPicture ? Qt.tint(Theme.background, Qt.alpha(pill.tint, 0.13)) : Qt.alpha(pill.tint, 0.13)
    border.color: Qt.alpha(pill.tint, 0.25)
    border.width: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: pill.text

    OText {
        id: label

        anchors.centerIn: parent
        text: pill.text
        // Small type: the tint deepens (or lightens) until it reads against the ground, with some to spare
        // for the capsule's own tint over that ground.
        color: Theme.palette.readable(pill.tint, 5)
        font.pixelSize: 10
        font.bold: true
    }
}
