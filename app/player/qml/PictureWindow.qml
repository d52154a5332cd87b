import QtQuick
import QtQuick.Window
import Orvane.Playback
import Orvane.Player

// Picture in picture: the player's picture and caption in a small window that stays over the others.
// Closing it brings the picture back to the player screen.
Window {
    id: pictureWindow

    required property PlayerScreenModel model

    objectName: "player.pictureWindow"
    visible: true
    width: 400
    height: 225
    minimumWidth: 240
    minimumHeight: 135
    flags: Qt.Window | Qt.WindowStaysOnTopHint
    title: pictureWindow.model.playback.title
    color: "black"
    onClosing: pictureWindow.model.leavePictureInPicture()

    VideoSurface {
        anchors.fill: parent
        player: pictureWindow.model.player
        Accessible.role: Accessible.Graphic
        Accessible.name: pictureWindow.model.videoName
        Accessible.description: pictureWindow.model.videoValue
    }
    CaptionOverlay {
        anchors.fill: parent
        text: pictureWindow.model.playback.subtitle
        presentationWidth: pictureWindow.model.videoWidth
        presentationHeight: pictureWindow.model.videoHeight
        fontSize: 14
        background: pictureWindow.model.captionBackground
        position: pictureWindow.model.captionPosition
    }
}
