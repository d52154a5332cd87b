pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import QtQuick.Layouts
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.Playback
import Orvane.Player
import Orvane.PlayerOptions
import Orvane.PartyViews

// The full-screen player: the picture with its gestures and captions, the heads-up layers, the controls
// that hide while the episode plays, the panels of the phase and the still-watching prompt. Space plays
// or pauses, Left and Right jump, Up and Down set the volume, F11 and F switch the window to full screen
// and back, Escape leaves full screen and otherwise closes.
FocusScope {
    id: screen

    required property PlayerScreenModel model

    focus: true
    Keys.onSpacePressed: screen.model.togglePlayPause()
    Keys.onLeftPressed: screen.model.jump(false)
    Keys.onRightPressed: screen.model.jump(true)
    Keys.onUpPressed: screen.model.gestures.stepVolume(true)
    Keys.onDownPressed: screen.model.gestures.stepVolume(false)
    Keys.onEscapePressed: screen.model.escape()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_F11 || (event.key === Qt.Key_F && event.modifiers === Qt.NoModifier)) {
            screen.model.windowState.toggle();
            event.accepted = true;
        }
    }
    onHeightChanged: screen.model.areaHeight = screen.height
    // The window whose full screen the player switches.
    Window.onWindowChanged: screen.model.windowState.window = screen.Window.window
    // A route replaced while the player shows brings a new model to this same screen: it is told the
    // screen's height, the controls' height and the window as the first one was.
    onModelChanged: screen.handOver()
    Component.onCompleted: screen.handOver()

    function handOver() {
        screen.model.areaHeight = screen.height;
        screen.model.controlsHeight = bottom.height;
        screen.model.windowState.window = screen.Window.window;
    }

    // Opaque, and black while it has no picture: nothing is drawn under it but the window's black.
    VideoSurface {
        id: video

        objectName: "player.video"
        anchors.fill: screen
        player: screen.model.pictureInPictureActive ? null : screen.model.player
        // Under the opened player the window clears to black and draws nothing of what it covers: its black
        // is the bars, unless another layer lies under the player.
        drawsBars: !PlayerPresenter.covering || WindowLayers.count > 1
        Accessible.role: Accessible.Button
        Accessible.name: screen.model.videoName
        Accessible.description: screen.model.videoValue
        Accessible.onPressAction: screen.model.toggleChrome()
    }
    // The player's own dimming, which the left-hand pan sets.
    Rectangle {
        objectName: "player.dimming"
        anchors.fill: screen
        color: "black"
        opacity: (1 - screen.model.gestures.brightness) * 0.85
        visible: opacity > 0
    }
    PlayerGestureArea {
        anchors.fill: screen
        gestures: screen.model.gestures
    }
    // The caption follows the picture into its small window.
    CaptionOverlay {
        anchors.fill: screen
        visible: !screen.model.pictureInPictureActive
        lift: screen.model.captionLift
        text: screen.model.playback.subtitle
        presentationWidth: screen.model.videoWidth
        presentationHeight: screen.model.videoHeight
        fontSize: screen.model.subtitleSize
        background: screen.model.captionBackground
        position: screen.model.captionPosition

        Behavior on lift {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                duration: 200
                easing.type: Easing.InOutQuad
            }
        }
    }
    PlayerHud {
        objectName: "player.hud"
        anchors.centerIn: screen
        visible: opacity > 0
        opacity: screen.model.gestures.hudShown ? 1 : 0
        kind: screen.model.gestures.hudKind
        symbol: screen.model.gestures.hudSymbol
        text: screen.model.gestures.hudText
        level: screen.model.gestures.hudLevel

        Behavior on opacity {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                duration: 150
            }
        }
    }
    SeekFlash {
        objectName: "player.seekFlash"
        anchors.centerIn: screen
        visible: screen.model.gestures.flashText.length > 0
        text: screen.model.gestures.flashText
    }

    PlayerTopBar {
        id: topBar

        objectName: "player.topBar"
        width: screen.width
        visible: opacity > 0
        opacity: screen.model.chromeVisible ? 1 : 0
        title: screen.model.playback.title
        episodeLabel: screen.model.playback.episodeLabel
        onCloseClicked: screen.model.close()
        onOptionsClicked: screen.model.requestOptions()
        onTouched: screen.model.revealChrome()

        Behavior on opacity {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                duration: 200
                easing.type: Easing.InOutQuad
            }
        }
    }

    // The loading card and the phase's panel, centred between the top bar and the controls. A panel taller
    // than the room between them (a phone held sideways) is centred in the screen over the controls, so
    // that none of its buttons lies under them.
    Item {
        id: middle

        z: panel.visible && !panel.fits ? 1 : 0
        anchors.top: topBar.bottom
        anchors.bottom: bottom.top
        anchors.left: screen.left
        anchors.right: screen.right

        // While the picture plays in its small window, the place where it was says so, over the loading card
        // when there is one. The end panel takes the place of both. The symbol goes where the room between
        // the top bar and the controls is too short for it.
        Column {
            anchors.centerIn: parent
            spacing: 12

            Column {
                id: pictureAway

                objectName: "player.pictureAway"
                readonly property bool roomy: middle.height >= pictureAwaySymbol.height + pictureAway.spacing
                    + pictureAwayText.height + (loading.visible ? loading.height + 12 : 0)

                anchors.horizontalCenter: parent.horizontalCenter
                visible: screen.model.pictureInPictureActive && !panel.visible
                spacing: 8

                Symbol {
                    id: pictureAwaySymbol

                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: pictureAway.roomy
                    name: "pip"
                    size: 32
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                OText {
                    id: pictureAwayText

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, middle.width - 32)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.model.pictureInPictureNotice
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: 15
                }
            }
            Rectangle {
                id: loading

                objectName: "player.loading"
                anchors.horizontalCenter: parent.horizontalCenter
                Accessible.role: Accessible.AlertMessage
                Accessible.name: screen.model.loadingText
                visible: screen.model.loadingText.length > 0
                width: loadingColumn.implicitWidth + 44
                height: loadingColumn.implicitHeight + 44
                radius: 18
                color: Qt.rgba(0, 0, 0, 0.8)

                Column {
                    id: loadingColumn

                    anchors.centerIn: parent
                    spacing: 12

                    Spinner {
                        anchors.horizontalCenter: parent.horizontalCenter
                        running: screen.model.loadingText.length > 0
                    }
                    OText {
                        text: screen.model.loadingText
                        color: "white"
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        PlayerGlass {
            id: panel

            readonly property bool fits: panel.height <= middle.height

            objectName: "player.panel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.fits ? (middle.height - panel.height) / 2 : (screen.height - panel.height) / 2 - middle.y
            visible: screen.model.episodeEnd.panel !== "none"
            Accessible.role: Accessible.Dialog
            Accessible.name: screen.model.episodeEnd.panelTitle
            Accessible.description: screen.model.playback.error
            width: Math.min(360, parent.width - 36)
            height: (screen.model.episodeEnd.panel === "autoNext" ? autoNextPanel.implicitHeight : endPanel.implicitHeight) + 44

            PlayerEndPanel {
                id: endPanel

                x: 22
                y: 22
                width: parent.width - 44
                visible: screen.model.episodeEnd.panel === "end"
                model: screen.model
            }
            PlayerAutoNextPanel {
                id: autoNextPanel

                x: 22
                y: 22
                width: parent.width - 44
                visible: screen.model.episodeEnd.panel === "autoNext"
                end: screen.model.episodeEnd
            }
        }
    }

    // Notices, the skip button and the controls, over a shade that deepens downwards.
    Item {
        id: bottom

        anchors.bottom: screen.bottom
        width: screen.width
        height: controls.implicitHeight
        onHeightChanged: screen.model.controlsHeight = bottom.height
        visible: opacity > 0
        opacity: screen.model.chromeVisible ? 1 : 0

        Behavior on opacity {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                duration: 200
                easing.type: Easing.InOutQuad
            }
        }

        Rectangle {
            anchors.fill: bottom
            anchors.topMargin: -40
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.rgba(0, 0, 0, 0)
                }
                GradientStop {
                    position: 0.35
                    color: Qt.rgba(0, 0, 0, 0.35)
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(0, 0, 0, 0.88)
                }
            }
        }
        TapHandler {
            onTapped: screen.model.touchControls()
        }
        Column {
            id: controls

            width: bottom.width
            topPadding: 10
            bottomPadding: 8
            spacing: screen.model.compact ? 6 : 12

            OText {
                objectName: "player.notice"
                x: 14
                width: controls.width - 28
                visible: screen.model.playback.subtitleNotice.length > 0
                text: screen.model.playback.subtitleNotice
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 12
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
            // The account's progress could not be posted; it stays until a later failure replaces it.
            OText {
                objectName: "player.warning"
                x: 14
                width: controls.width - 28
                visible: screen.model.saveMessage.length > 0
                text: screen.model.saveMessage
                color: StandardColors.orange
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            Item {
                width: controls.width
                height: skip.height + (screen.model.compact ? 2 : 7)
                visible: screen.model.skipShown

                SkipButton {
                    id: skip

                    objectName: screen.model.skipIdentifier
                    x: 16
                    label: screen.model.skipLabel
                    onClicked: screen.model.skip()
                }
            }
            PlayerControlPanel {
                width: controls.width
                model: screen.model
                compact: screen.model.compact
                onAudioRoutesRequested: button => {
                    const at = button.mapToItem(null, button.width / 2, 0)
                    screen.model.audioRoutes.openAt(at.x, at.y)
                }
            }
        }
    }

    WatchGuardPrompt {
        anchors.fill: screen
        z: 10
        visible: screen.model.guard.asking
        guard: screen.model.guard
        onContinueWatching: screen.model.continueWatching()
        onStopWatching: screen.model.stopWatching()
    }

    // The sound outputs that the route button offers.
    ActionMenu {
        model: screen.model.audioRoutes
    }

    // Picture in picture. Its window exists only while it is shown: libmpv draws into one window at a
    // time, and a window that goes lets go of the player as it goes.
    Instantiator {
        id: pictureInPicture

        // Inside a window, `screen` names the window's own screen: the model is handed over from here.
        readonly property PlayerScreenModel screenModel: screen.model

        active: screen.model.pictureInPictureActive
        delegate: PictureWindow {
            model: pictureInPicture.screenModel
        }
    }

    // The options: episode, subtitles and playback, over the picture.
    readonly property ShareModel share: ShareModel {}

    Sheet {
        id: optionsSheet

        model: screen.model.optionsSheet
        accessibleName: "Player options"

        PlayerOptionsSheet {
            anchors.fill: parent
            // As a card the sheet's content meets the panel's lower corners and comes near its upper ones.
            radius: optionsSheet.card ? optionsSheet.panelRadius : 0
            playback: screen.model.playback
            share: screen.share
            serviceBase: screen.model.serviceBase
            onDone: screen.model.optionsShown = false

            EpisodeCards {
                Layout.fillWidth: true
                model: screen.model
            }
        }
    }
    ShareDialog {
        model: screen.share
    }

    // The watch party, raised from the now-playing card. Closing it keeps the room.
    Sheet {
        model: screen.model.partySheet
        accessibleName: screen.model.partyScreen.title

        WatchPartyView {
            anchors.fill: parent
            screen: screen.model.partyScreen
            onDone: screen.model.partySheet.dismiss()
        }
    }
}
