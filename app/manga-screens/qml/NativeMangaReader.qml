
import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.MangaScreens

// The page reader: one lazy vertical strip of the chapter's pages, with the overlay on top that a tap
// shows and hides (close, title and position above; previous and next chapter below). The view tells the
// C++ side which pages the viewport shows after every move; the rest is decided there.
NavigationPage {
    id: page

    readonly property MangaReaderScreen screen: page.lifecycle as MangaReaderScreen
    // The column the pages fill: the window's width, up to a width that still reads as a page.
    readonly property real columnWidth: Math.min(page.width, 820)

    barHidden: true
    flickable: list

    // Pictures are decoded at the pixels the column covers.
    readonly property int decodePixels: Math.round(page.columnWidth * Screen.devicePixelRatio)
    // Grows each time the strip takes a new chapter's pages, which start from the top.
    readonly property int chapterShown: page.screen.chapterShown

    onDecodePixelsChanged: if (page.decodePixels > 0) page.screen.decodeWidth = page.decodePixels
    onChapterShownChanged: list.positionViewAtBeginning()
    Component.onCompleted: if (page.decodePixels > 0) page.screen.decodeWidth = page.decodePixels
    // The reading keys scroll the strip, wherever the focus is on the page; a focused button keeps Space.
    Keys.onPressed: event => {
        const target = page.screen.keyScrollTarget(event.key, event.modifiers, list.contentY, list.height, list.originY, list.originY + list.contentHeight);
        if (isNaN(target))
            return;
        event.accepted = true;
        if (target === Infinity)
            list.positionViewAtEnd();
        else if (target === -Infinity)
            list.positionViewAtBeginning();
        else
            list.contentY = target;
    }

    // How far the view still has to move for pages above it that grew. Moving it inside the view's own
    // change (a page's picture arriving) would make the view drop pages it is still updating.
    property real pendingShift: 0

    function shiftBy(distance: real) {
        page.pendingShift += distance;
        shift.restart();
    }

    Timer {
        id: shift

        interval: 0
        onTriggered: {
            list.contentY += page.pendingShift;
            page.pendingShift = 0;
        }
    }

    // The pages under the top and the bottom edge of the viewport, told after the view has moved.
    function reportViewport() {
        if (list.count === 0)
            return;
        const x = list.width / 2;
        const first = list.indexAt(x, list.contentY + 1);
        let last = list.indexAt(x, list.contentY + list.height - 1);
        if (first < 0)
            return;
        if (last < 0)
            last = list.count - 1;
        page.screen.setViewport(first, last);
    }

    ListView {
        id: list

        objectName: "reader.pages"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        model: page.screen.pages
        Accessible.role: Accessible.List
        Accessible.name: page.screen.positionText

        onContentYChanged: page.reportViewport()
        onHeightChanged: page.reportViewport()
        onCountChanged: page.reportViewport()
        onContentHeightChanged: page.reportViewport()

        delegate: MangaPageImage {
            id: pageImage

            required property int pageIndex
            required property int refusal
            property real previousHeight: 0

            objectName: "reader.page." + pageImage.pageIndex
            x: Math.round((list.width - page.columnWidth) / 2) // qmllint disable unqualified
            width: page.columnWidth // qmllint disable unqualified
            height: pageImage.implicitHeight
            failedText: page.screen.pageFailedText(pageImage.refusal) // qmllint disable unqualified
            // A page that starts above the viewport and grows would push what the viewer reads down:
            // the view moves with it instead, once the view has finished the change it is making.
            onHeightChanged: {
                const grown = pageImage.height - pageImage.previousHeight;
                if (pageImage.previousHeight > 0 && grown !== 0 && pageImage.y < list.contentY) // qmllint disable unqualified
                    page.shiftBy(grown); // qmllint disable unqualified
                pageImage.previousHeight = pageImage.height;
            }
            Component.onCompleted: pageImage.previousHeight = pageImage.height
        }
        // 6.4 makes a view's footer outside the page's context, so this reads the page's ids as the file's own.
        footer: ReaderNextChapter {
            width: list.width // qmllint disable unqualified
            screen: page.screen // qmllint disable unqualified
            shown: list.count > 0 // qmllint disable unqualified
        }

        TapHandler {
            onTapped: page.screen.toggleChrome()
        }
    }
    Column {
        anchors.centerIn: parent
        visible: page.screen.showLoading
        spacing: 12

        Symbol {
            id: spinner

            anchors.horizontalCenter: parent.horizontalCenter
            name: "arrow.clockwise"
            size: 26
            color: Theme.accent
            Accessible.role: Accessible.Indicator
            Accessible.name: page.screen.loadingText

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.visible && page.lifecycle.isShown && !Motion.reduceMotion
            }
        }
        OText {
            objectName: "reader.loading"
            text: page.screen.loadingText
            color: Theme.accent
            font.pixelSize: TextStyles.subheadline
        }
    }
    NativeError {
        objectName: "reader.error"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        visible: page.screen.error !== ""
        text: page.screen.error
        onRetry: page.screen.retry()
    }
    Item {
        id: chrome

        anchors.fill: parent
        visible: chrome.opacity > 0
        opacity: page.screen.chromeVisible ? 1 : 0

        Behavior on opacity {
            enabled: !Motion.reduceMotion

            NumberAnimation {
                duration: 220
                easing.type: Easing.InOutQuad
            }
        }

        Rectangle {
            id: topBar

            x: 10
            y: 10
            width: parent.width - 20
            height: 60
            radius: 16
            color: Qt.alpha(Theme.panel, 0.96)

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 14
                spacing: 8

                ReaderChromeButton {
                    objectName: "reader.close"
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    symbol: "chevron.left"
                    ink: Theme.text
                    accessibleName: page.screen.closeLabel
                    onClicked: page.navigation.back()
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    OText {
                        Layout.fillWidth: true
                        text: page.screen.mangaTitle
                        color: Theme.text
                        font.pixelSize: TextStyles.subheadline
                        font.bold: true
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    OText {
                        objectName: "reader.position"
                        Layout.fillWidth: true
                        text: page.screen.positionText
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: TextStyles.caption
                    }
                }
            }
        }
        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            spacing: 10

            ReaderChromeButton {
                objectName: "reader.previous"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: page.screen.hasPrevious
                symbol: "chevron.up"
                text: page.screen.previousLabel
                onClicked: page.screen.previous()
            }
            ReaderChromeButton {
                objectName: "reader.next"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: page.screen.hasNext
                symbol: "chevron.down"
                text: page.screen.nextLabel
                onClicked: page.screen.next()
            }
        }
    }
}
