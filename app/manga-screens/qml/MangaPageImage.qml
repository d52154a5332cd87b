import QtQuick
import Orvane.Kit
import Orvane.MangaScreens

// One page of the strip at the column's full width: a placeholder while it loads, the picture once it is
// decoded (drawn in tiles, as tall pages need), or a note when it failed. A page whose shape is known
// keeps its height while its picture is away, so the strip does not move.
Item {
    id: pageImage

    required property int pageState // 0 waiting, 1 loading, 2 loaded, 3 failed (MangaPageItem::State)
    required property real aspect
    required property var picture // qmllint disable unqualified
    required property string failedText

    readonly property bool failed: pageImage.pageState === 3
    readonly property bool shown: pageImage.pageState === 2

    implicitHeight: pageImage.aspect > 0 && !pageImage.failed ? Math.round(pageImage.width * pageImage.aspect) : pageImage.failed ? 220 : 320
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        visible: !pageImage.shown && !pageImage.failed
        color: Qt.alpha(Theme.panel, 0.5)

        Symbol {
            id: spinner

            anchors.centerIn: parent
            name: "arrow.clockwise"
            size: 22
            color: Theme.accent

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.visible && pageImage.visible && !Motion.reduceMotion
            }
        }
    }
    Column {
        anchors.centerIn: parent
        visible: pageImage.failed
        spacing: 8

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "photo"
            size: 28
            color: Qt.alpha(Theme.text, 0.55)
        }
        OText {
            text: pageImage.failedText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.subheadline
        }
    }
    MangaPageTiles {
        anchors.fill: parent
        visible: pageImage.shown
        picture: pageImage.picture
    }
}
