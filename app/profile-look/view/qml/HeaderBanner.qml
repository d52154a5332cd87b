import QtQuick
import Orvane.Kit
import Orvane.Banners
import Orvane.ProfileLookViews

// The banner block of the classic, poster and cinematic layouts: the banner under its backdrop pattern,
// darkened towards the panel at its foot; in cinematic the name over its lower left; and the avatar, its
// square standing on the banner's lower edge and moved down by 0.42 of the banner's height, with the
// level pill at its lower right.
Item {
    id: block

    required property ProfileHeaderModel look
    required property string name
    required property string avatar
    required property string banner
    required property color accent
    required property real progress

    implicitHeight: block.look.bannerHeight + block.look.reservedBelow
    Behavior on implicitHeight {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            duration: 220
            easing.type: Easing.InOutQuad
        }
    }

    Item {
        id: art

        width: block.width
        height: block.look.bannerHeight
        clip: true

        ProfileBanner {
            anchors.fill: parent
            raw: block.banner
        }
        ProfilePatternView8 {
            objectName: "header.pattern"
            anchors.fill: parent
            pattern: block.look.pattern
            accent: block.accent
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop {
                    position: 0.5
                    color: "transparent"
                }
                GradientStop {
                    position: 1
                    color: Qt.alpha(Theme.panel, 0.92)
                }
            }
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.bottomMargin: block.look.nameInsetFor(block.width)
            visible: block.look.nameOverBanner
            spacing: 4

            OText {
                objectName: "header.cinematicName"
                width: parent.width
                text: block.name
                color: Theme.text
                font.pixelSize: TextStyles.title
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(TextStyles.title * 0.7)
            }
            OText {
                width: parent.width
                visible: block.look.tagline !== ""
                text: block.look.tagline
                color: Qt.alpha(Theme.text, 0.85)
                font.pixelSize: TextStyles.caption
            }
        }
    }
    Studio8Avatar {
        id: picture

        objectName: "header.avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: block.look.bannerHeight - picture.implicitHeight + block.look.avatarDrop
        raw: block.avatar
        decoration: block.look.equipped
        shape: block.look.shape
        ring: block.look.ring
        levelRing: block.look.levelRing
        progress: block.progress
        accent: block.accent
        size: block.look.avatarSize
        Behavior on size {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                duration: 220
                easing.type: Easing.InOutQuad
            }
        }
    }
    LevelPill {
        anchors.right: picture.right
        anchors.bottom: picture.bottom
        anchors.rightMargin: -4
        anchors.bottomMargin: -4
        text: block.look.levelText
        accent: block.accent
    }
}
