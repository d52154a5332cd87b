import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.Chat

// A message's picture in its row: drawn from the conversation's store at the size its layout gives, a GIF
// playing with its badge in the corner, and the placeholder for a picture that cannot be shown. It opens
// its own menu (Copy image, and Delete for the viewer's own delivered picture) like a bubble does.
ContextMenuArea {
    id: picture

    required property ChatScreen screen
    required property real messageId

    objectName: "chat.picture." + String(picture.messageId)
    implicitWidth: view.implicitWidth
    implicitHeight: view.implicitHeight
    menu: picture.screen.menu
    subject: picture.screen.pictureSubject(picture.messageId)
    accessibleName: view.animated ? picture.screen.gifText : picture.screen.pictureText
    washRadius: 14

    // The placeholder, and what shows while the picture is still being decoded.
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.panel
        visible: !view.ready

        Symbol {
            anchors.centerIn: parent
            visible: !view.shown
            name: "photo"
            size: 40
            color: Qt.alpha(Theme.text, 0.4)
            Accessible.ignored: true
        }
    }
    ChatPictureView {
        id: view

        objectName: "chat.pictureView." + String(picture.messageId)
        anchors.fill: parent
        store: picture.screen.pictures
        messageId: picture.messageId
    }
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        visible: view.animated && view.shown
        implicitWidth: badge.implicitWidth + 10
        implicitHeight: badge.implicitHeight + 4
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)

        OText {
            id: badge

            objectName: "chat.gifBadge." + String(picture.messageId)
            anchors.centerIn: parent
            text: picture.screen.gifText
            font.pixelSize: 8
            font.weight: Font.Black
            color: StandardColors.white
            Accessible.ignored: true
        }
    }
}
