// The manga section through the real window: the hub's "Manga" row opens the cover grid, a search finds
// a title, its chapter list starts reading, the reader saves the page as the viewer scrolls and moves on
// to the next chapter, and closing it brings the list back with "Continue" at that chapter.

#include "flow_support.h"
#include "test_support.h"

#include "app/manga-screens/manga_reader_screen.h"
#include "app/manga/reading_progress.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/shell/composition_root.h"
#include "platform/settings.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class MangaFlow : public Flow
{
protected:
    int relayRequests() const
    {
        return int(standin->requests(QStringLiteral("service"), QStringLiteral("/api/manga")).size());
    }

    MangaReaderScreen *reader()
    {
        NavigationStackModel *stack = root->navigator().currentStack();
        return stack ? qobject_cast<MangaReaderScreen *>(stack->current()) : nullptr;
    }
};

} // namespace

TEST_F(MangaFlow, FromTheHubThroughAChapterAndBackToContinue)
{
    click(QStringLiteral("tab.4"));
    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.manga"));
    click(QStringLiteral("profile.manga"));
    ASSERT_TRUE(waitForRest(QStringLiteral("manga.search")));
    // Nothing is asked before the pause after showing; then one page, without a search.
    EXPECT_EQ(relayRequests(), 0);
    ASSERT_TRUE(skipPause(std::chrono::milliseconds(350)));
    ASSERT_TRUE(waitForAnswers());
    ASSERT_EQ(relayRequests(), 1);
    EXPECT_TRUE(control(QStringLiteral("manga.loadMore")));

    // Typing asks once, for the whole text, once it has been still for the pause.
    click(QStringLiteral("manga.search"));
    for (const char key : QByteArrayLiteral("Paper"))
        QTest::keyClick(window, key);
    ASSERT_TRUE(skipPause(std::chrono::milliseconds(350)));
    ASSERT_TRUE(waitForAnswers());
    const QList<QJsonObject> searches = standin->requests(QStringLiteral("service"), QStringLiteral("/api/manga"));
    ASSERT_EQ(searches.size(), 2);
    EXPECT_EQ(searches.last()[u"query"][u"q"].toString(), u"Paper");
    QQuickItem *grid = control(QStringLiteral("manga.grid"));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(waitUntil([&] { return grid->property("count").toInt() == 1; }));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("manga.loadMore")));

    // The one card left, whichever title id it carries.
    QString card;
    const std::function<void(QQuickItem *)> findCard = [&](QQuickItem *item) {
        if (item->objectName().startsWith(u"manga.card.") && item->isVisible())
            card = item->objectName();
        for (QQuickItem *child : item->childItems())
            findCard(child);
    };
    ASSERT_TRUE(waitUntil([&] {
        findCard(grid);
        return !card.isEmpty();
    }));
    const QString mangaId = card.mid(QStringLiteral("manga.card.").size());
    click(card);

    // The chapter list: nothing read yet.
    ASSERT_TRUE(waitForRest(QStringLiteral("mangaDetail.start")));
    ASSERT_TRUE(waitForAnswers());
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("mangaDetail.count")) == u"3 chapters · English"; }));
    EXPECT_EQ(textOf(QStringLiteral("mangaDetail.start")), u"Start reading");
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("mangaDetail.continue")));
    click(QStringLiteral("mangaDetail.start"));

    // The reader opens at the first page of the first chapter.
    ASSERT_TRUE(waitForRest(QStringLiteral("reader.close")));
    ASSERT_TRUE(waitForAnswers());
    MangaReaderScreen *screen = reader();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("reader.position")) == u"Chapter 1 · 1/6"; }));
    Settings &settings = root->settings();
    const QString firstChapter = screen->current().id;
    EXPECT_EQ(readingProgress(settings, mangaId), (ReadingPosition{firstChapter, 1}));

    // Down to the last page, over the page taller than a texture and the missing one, follows what comes
    // into view; so does going back up until page 3 stands at the top, and down again to page 5. The view
    // moves as a scroll would, once every page has its height.
    reveal(QStringLiteral("reader.pages"), QStringLiteral("reader.page.5"));
    ASSERT_TRUE(waitUntil([&] { return screen->visiblePage() == 6; }));
    EXPECT_EQ(textOf(QStringLiteral("reader.position")), u"Chapter 1 · 6/6");
    EXPECT_EQ(readingProgress(settings, mangaId), (ReadingPosition{firstChapter, 6}));
    const QList<MangaPageItem> &strip = screen->strip().items();
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(strip.begin(), strip.end(), [](const MangaPageItem &page) {
            return page.aspect > 0 || page.state == MangaPageItem::State::Failed;
        });
    }));
    EXPECT_EQ(strip[3].state, MangaPageItem::State::Failed);
    QQuickItem *pages = control(QStringLiteral("reader.pages"));
    ASSERT_TRUE(pages);
    QMetaObject::invokeMethod(pages, "positionViewAtIndex", Q_ARG(int, 2), Q_ARG(int, 0));
    ASSERT_TRUE(waitUntil([&] { return screen->visiblePage() == 3; }));
    EXPECT_EQ(readingProgress(settings, mangaId), (ReadingPosition{firstChapter, 3}));
    QMetaObject::invokeMethod(pages, "positionViewAtIndex", Q_ARG(int, 4), Q_ARG(int, 0));
    ASSERT_TRUE(waitUntil([&] { return screen->visiblePage() == 5; }));
    EXPECT_EQ(textOf(QStringLiteral("reader.position")), u"Chapter 1 · 5/6");
    EXPECT_EQ(readingProgress(settings, mangaId), (ReadingPosition{firstChapter, 5}));

    // A tap on the pages hides the overlay; another brings it back.
    const QPoint middle = pages->mapToScene(QPointF(pages->width() / 2, pages->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, middle);
    ASSERT_TRUE(waitUntil([&] { return !screen->chromeVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("reader.close")); }));
    QTest::mouseClick(window, Qt::LeftButton, {}, middle);
    ASSERT_TRUE(waitUntil([&] { return screen->chromeVisible(); }));

    // "Previous" is off at the first chapter; "Next" moves on, to page 1 of chapter 1.5, saved at once.
    EXPECT_FALSE(control(QStringLiteral("reader.previous"))->isEnabled());
    click(QStringLiteral("reader.next"));
    ASSERT_TRUE(waitForAnswers());
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("reader.position")) == u"Chapter 1.5 · 1/6"; }));
    const QString secondChapter = screen->current().id;
    EXPECT_NE(secondChapter, firstChapter);
    EXPECT_EQ(readingProgress(settings, mangaId), (ReadingPosition{secondChapter, 1}));
    EXPECT_TRUE(control(QStringLiteral("reader.previous"))->isEnabled());

    // Closing comes back to the list, which offers to continue there.
    click(QStringLiteral("reader.close"));
    ASSERT_TRUE(waitForRest(QStringLiteral("mangaDetail.continue")));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(textOf(QStringLiteral("mangaDetail.continue")), u"Continue · Chapter 1.5");
    EXPECT_EQ(textOf(QStringLiteral("mangaDetail.start")), u"Read from the beginning");
    EXPECT_TRUE(warnings->seen().isEmpty()) << warnings->seen().join(u'\n').toStdString();
}
