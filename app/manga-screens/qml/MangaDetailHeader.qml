import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.MangaScreens

// Above a title's chapters: the cover beside the title, status and count, "Continue" and the start
// button, the heading, the spinner and the error.
ColumnLayout {
    id: header

    required property MangaDetailScreen screen
    // Whether the page is on screen: a spinner of a hidden page stays still.
    required property bool shown

    spacing: 14

    Item {
        implicitHeight: 4
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 16

        AnimeArtwork {
            Layout.preferredWidth: 120
            Layout.preferredHeight: 176
            Layout.alignment: Qt.AlignTop
            source: header.screen.cover
            radius: 14
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 8

            OText {
                objectName: "mangaDetail.title"
                Layout.fillWidth: true
                text: header.screen.mangaTitle
                color: Theme.text
                font.pixelSize: TextStyles.title
                font.weight: Font.Black
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: header.screen.mangaTitle
            }
            Pill {
                visible: header.screen.statusLabel !== ""
                text: header.screen.statusLabel
                tint: Theme.accent
            }
            OText {
                objectName: "mangaDetail.count"
                Layout.fillWidth: true
                visible: header.screen.countText !== ""
                text: header.screen.countText
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
            }
        }
    }
    TextButton {
        objectName: "mangaDetail.continue"
        Layout.fillWidth: true
        visible: header.screen.continueText !== ""
        prominent: true
        symbol: "book.fill"
        text: header.screen.continueText
        onClicked: header.screen.openContinue()
    }
    TextButton {
        objectName: "mangaDetail.start"
        Layout.fillWidth: true
        enabled: header.screen.startEnabled
        centred: true
        symbol: "book"
        text: header.screen.startText
        onClicked: header.screen.openStart()
    }
    SectionHeading {
        Layout.fillWidth: true
        title: header.screen.heading
    }
    Symbol {
        id: spinner

        objectName: "mangaDetail.loading"
        Layout.fillWidth: true
        visible: header.screen.loading
        name: "arrow.clockwise"
        size: 24
        color: Theme.accent
        Accessible.role: Accessible.Indicator
        Accessible.name: header.screen.loadingLabel

        RotationAnimator {
            target: spinner
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible && header.shown && !Motion.reduceMotion
        }
    }
    NativeError {
        objectName: "mangaDetail.error"
        Layout.fillWidth: true
        visible: header.screen.error !== ""
        text: header.screen.error
        onRetry: header.screen.retry()
    }
    Item {
        implicitHeight: 2
    }
}
