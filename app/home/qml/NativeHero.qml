pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Home

// The hero card: one of the first six trending titles over its artwork, with its pills, title, synopsis,
// the two buttons that open it, the page marks and the arrows. A horizontal swipe pages and tilts the
// card; the rotation and every rule live in the carousel.
Item {
    id: card

    required property HeroCarousel hero
    required property HomeScreen screen

    readonly property real tilt: card.hero.tiltAngle(Motion.tiltActive)
    readonly property real tiltProgress: card.hero.tiltProgress(Motion.tiltActive)

    implicitHeight: card.screen.heroHeight(card.Window.height > 0 && card.Window.height < 500)
    Accessible.role: Accessible.Grouping
    Accessible.name: card.hero.anime.title

    // The shadow under the card, deeper while a drag tilts it.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 10 + 6 * card.tiltProgress
        anchors.bottomMargin: -(10 + 6 * card.tiltProgress)
        radius: 25
        color: Qt.alpha(StandardColors.black, (0.3 + 0.25 * card.tiltProgress) * 0.35)
    }
    AnimeArtwork {
        anchors.fill: parent
        source: card.hero.artwork
        radius: 25
        transform: Rotation {
            origin.x: card.width / 2
            origin.y: card.height / 2
            axis {
                x: 0
                y: 1
                z: 0
            }
            angle: card.tilt
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 25
        transform: Rotation {
            origin.x: card.width / 2
            origin.y: card.height / 2
            axis {
                x: 0
                y: 1
                z: 0
            }
            angle: 0.35 * card.tilt
        }
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 0.5
                color: Qt.alpha(StandardColors.black, 0.35)
            }
            GradientStop {
                position: 1
                color: Theme.background
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 25
        color: "transparent"
        border.width: 1
        border.color: Qt.alpha(Theme.surfaceMark, 0.1)
    }
    DragHandler {
        id: drag

        target: null
        yAxis.enabled: false
        onTranslationChanged: card.hero.dragMoved(drag.translation.x, drag.translation.y)
        onActiveChanged: if (!drag.active) card.hero.dragEnded()
    }
    Component.onDestruction: card.hero.dragCancelled()

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 12
        transform: Translate {
            x: 0.03 * card.hero.drag
        }

        Row {
            spacing: 6

            Pill {
                text: card.hero.spotlightLabel
                tint: Theme.accent
                overPicture: true
            }
            Pill {
                visible: card.hero.scoreText !== ""
                text: card.hero.scoreText
                tint: StandardColors.yellow
                overPicture: true
            }
            Pill {
                visible: card.hero.yearText !== ""
                text: card.hero.yearText
                tint: Theme.surfaceMark
                overPicture: true
            }
        }
        OText {
            objectName: "home.hero.title"
            Layout.fillWidth: true
            text: card.hero.anime.title
            color: Theme.text
            font.pixelSize: 27
            font.weight: Font.Black
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        OText {
            Layout.fillWidth: true
            text: card.hero.synopsis
            color: Qt.alpha(Theme.text, 0.75)
            font.pixelSize: 12
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        RowLayout {
            spacing: 10

            ButtonBase {
                id: watch

                objectName: "home.watch"
                Layout.minimumWidth: 142
                Layout.minimumHeight: 46
                leftPadding: 18
                rightPadding: 18
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: "WATCH NOW"
                onClicked: Navigator.openTitle(card.hero.anime, 1)

                background: Rectangle {
                    radius: height / 2
                    color: StandardColors.white
                    border.width: watch.visualFocus ? 3 : 0
                    border.color: Theme.accent
                }
                contentItem: Row {
                    spacing: 6

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "play.fill"
                        size: 14
                        color: StandardColors.black
                    }
                    OText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "WATCH NOW"
                        color: StandardColors.black
                        font.pixelSize: 12
                        font.weight: Font.Black
                    }
                }
            }
            ButtonBase {
                id: details

                objectName: "home.details"
                Layout.minimumWidth: 100
                Layout.minimumHeight: 46
                leftPadding: 16
                rightPadding: 16
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: "DETAILS"
                onClicked: Navigator.openTitle(card.hero.anime, 1)

                background: Rectangle {
                    radius: height / 2
                    color: "transparent"
                    border.width: details.visualFocus ? 2 : 1
                    border.color: details.visualFocus ? Theme.accent : Qt.alpha(Theme.surfaceMark, 0.25)
                }
                contentItem: Row {
                    spacing: 6

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "info.circle"
                        size: 14
                        color: Theme.text
                    }
                    OText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "DETAILS"
                        color: Theme.text
                        font.pixelSize: 11
                        font.bold: true
                    }
                }
            }
        }
        Row {
            objectName: "home.hero.marks"
            spacing: 5

            Repeater {
                model: Math.max(card.hero.count, 1)

                delegate: Rectangle {
                    required property int index

                    width: index === card.hero.slide ? 23 : 7
                    height: 3
                    radius: 1.5
                    color: index === card.hero.slide ? Theme.accent : Qt.alpha(Theme.surfaceMark, 0.25)
                }
            }
        }
    }
    Rectangle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        width: arrows.width + 4
        height: 48
        radius: height / 2
        color: Qt.alpha(StandardColors.black, 0.45)

        Row {
            id: arrows

            anchors.centerIn: parent
            spacing: 6

            Repeater {
                model: ["chevron.left", "chevron.right"]

                delegate: ButtonBase {
                    id: arrow

                    required property string modelData
                    required property int index

                    objectName: arrow.index === 0 ? "home.hero.previous" : "home.hero.next"
                    width: 44
                    height: 44
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: card.hero.arrowNames[arrow.index]
                    onClicked: arrow.index === 0 ? card.hero.previous() : card.hero.next()

                    background: Rectangle {
                        radius: 22
                        color: arrow.hovered ? Qt.alpha(StandardColors.white, 0.12) : "transparent"
                        border.width: arrow.visualFocus ? 2 : 0
                        border.color: Theme.accent
                    }
                    contentItem: Symbol {
                        name: arrow.modelData
                        size: 20
                        color: StandardColors.white
                    }
                }
            }
        }
    }
}
