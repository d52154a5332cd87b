
import QtQuick
import Orvane.Navigation
import Orvane.MangaScreens

// A manga title's chapters: the cover beside the title, status and count, "Continue" and the start
// button, then the chapters newest first. The navigator made the C++ side about the chosen title.
NavigationPage {
    id: page

    readonly property MangaDetailScreen screen: page.lifecycle as MangaDetailScreen

    flickable: list

    ListView {
        id: list

        objectName: "mangaDetail.list"
        anchors.fill: parent
        leftMargin: 16
        rightMargin: 16
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        keyNavigationEnabled: true
        model: page.screen.rows
        Accessible.role: Accessible.List
        Accessible.name: page.screen.heading

        // 6.4 makes a view's header and footer outside the page's context, so this reads the page's ids as
        // the file's own.
        header: MangaDetailHeader {
            width: list.width - 32 // qmllint disable unqualified
            screen: page.screen // qmllint disable unqualified
            shown: page.lifecycle.isShown // qmllint disable unqualified
        }
        delegate: MangaChapterRow {
            id: chapterRow

            required property string chapterId

            objectName: "mangaDetail.chapter." + chapterRow.chapterId
            width: list.width - 32 // qmllint disable unqualified
            onClicked: page.screen.openChapter(chapterRow.chapterId) // qmllint disable unqualified
        }
        footer: Item {
            height: 24
        }
    }
}
