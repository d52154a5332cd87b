// The manga section through the real window: the hub's "Manga" row opens the cover grid, whose covers
// draw the first time it opens, a search finds a title, its chapter list starts reading, the reader saves
// the page as the viewer scrolls and moves on to the next chapter, and closing it brings the list back
// with "Continue" at that chapter. The reader's keys scroll its pages, and the position follows them.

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

#include <algorithm>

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

    int coverRequests() const
    {
        const QList<QJsonObject> all = standin->requests();
        return int(std::count_if(all.begin(), all.end(), [](const QJsonObject &request) {
            return request[u"host"].toString() == u"service"
                && request[u"path"].toString().startsWith(u"/api/manga-cover/");
        }));
    }

    // The shown cards of the grid that have a cover, and how many of them draw it.
    std::pair<int, int> cardsAndCovers(QQuickItem *grid) const
    {
        int cards = 0;
        int drawn = 0;
        const std::function<bool(QQuickItem *)> drawsPicture = [&](QQuickItem *item) {
            if (item->inherits("QQuickImage") && item->property("status").toInt() == 1 // Image.Ready
                && item->property("implicitWidth").toReal() > 0)
                return true;
            const QList<QQuickItem *> children = item->childItems();
            return std::any_of(children.begin(), children.end(), drawsPicture);
        };
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName().startsWith(u"manga.card.") && item->isVisible()) {
                if (item->property("cover").toString().isEmpty())
                    return;
                ++cards;
                drawn += drawsPicture(item) ? 1 : 0;
                return;
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(grid);
        return {cards, drawn};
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
    // The first showing after launch draws the cover of every card in sight, even when the window changes
    // its width while the first of them are on their way, before the connection for them is set up: every
    // card then asks at its new size, and the images give up what they asked at the old one.
    QQuickItem *grid = control(QStringLiteral("manga.grid"));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(waitUntil([&] { return grid->property("count").toInt() > 0 && root->transfersUnderWay() > 0; }));
    window->setWidth(window->width() + 48);
    ASSERT_TRUE(waitForAnswers());
    ASSERT_EQ(relayRequests(), 1);
    EXPECT_TRUE(control(QStringLiteral("manga.loadMore")));
    ASSERT_TRUE(waitUntil([&] {
        const auto [cards, drawn] = cardsAndCovers(grid);
        return cards > 1 && drawn == cards;
    })) << cardsAndCovers(grid).first
        << " cards, " << cardsAndCovers(grid).second << " covers drawn";
    EXPECT_GT(coverRequests(), 0);

    // Typing asks once, for the whole text, once it has been still for the pause.
    click(QStringLiteral("manga.search"));
    for (const char key : QByteArrayLiteral("Paper"))
        QTest::keyClick(window, key);
    ASSERT_TRUE(skipPause(std::chrono::milliseconds(350)));
    ASSERT_TRUE(waitForAnswers());
    const QList<QJsonObject> searches = standin->requests(QStringLiteral("service"), QStringLiteral("/api/manga"));
    ASSERT_EQ(searches.size(), 2);
    EXPECT_EQ(searches.last()[u"query"][u"q"].toString(), u"Paper");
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

    // The reading keys scroll the strip, and the position follows the pages they bring into view: End to
    // the last page, Home back to the first, the arrows a step, Space and Page Down a viewport less a little.
    QQuickItem *pages = control(QStringLiteral("reader.pages"));
    ASSERT_TRUE(pages);
    const auto scrolled = [&] { return pages->property("contentY").toReal() - pages->property("originY").toReal(); };
    QTest::keyClick(window, Qt::Key_End);
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("reader.position")) == u"Chapter 1 · 6/6"; }));
    QTest::keyClick(window, Qt::Key_Home);
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("reader.position")) == u"Chapter 1 · 1/6"; }));
    EXPECT_EQ(scrolled(), 0);
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(scrolled(), MangaReaderScreen::keyStep);
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_EQ(scrolled(), 0);
    const qreal page = pages->height() - MangaReaderScreen::pageOverlap;
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(scrolled(), page);
    QTest::keyClick(window, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(scrolled(), 0);
    // Page by page down to the last page and back up to the top, the position never going back on the way
    // (a page above the view that grows moves the view with it, so distances alone do not tell).
    // After each press the pages it brought near have their pictures (or failed) and the view stands still:
    // on a busy machine a press could otherwise reach the end over pages still at their placeholder heights.
    const auto settled = [&] {
        const QList<MangaPageItem> &items = screen->strip().items();
        return std::none_of(items.begin(), items.end(),
                            [](const MangaPageItem &item) { return item.state == MangaPageItem::State::Loading; });
    };
    const auto pressUntil = [&](Qt::Key key, const char *end) {
        int previous = screen->visiblePage();
        for (int press = 0; press < 40 && !pages->property(end).toBool(); ++press) {
            QTest::keyClick(window, key);
            ASSERT_TRUE(waitUntil(settled));
            ASSERT_TRUE(waitForRest(pages));
            const int now = screen->visiblePage();
            EXPECT_TRUE(key == Qt::Key_PageDown ? now >= previous : now <= previous) << previous << " then " << now;
            previous = now;
        }
        EXPECT_TRUE(pages->property(end).toBool()) << end;
    };
    pressUntil(Qt::Key_PageDown, "atYEnd");
    EXPECT_EQ(textOf(QStringLiteral("reader.position")), u"Chapter 1 · 6/6");
    pressUntil(Qt::Key_PageUp, "atYBeginning");
    EXPECT_EQ(textOf(QStringLiteral("reader.position")), u"Chapter 1 · 1/6");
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
    // The click left the keys with the pages: Space scrolls them and chooses no chapter.
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return scrolled() > 0; }));
    EXPECT_EQ(screen->current().id, secondChapter);

    // Closing comes back to the list, which offers to continue there.
    click(QStringLiteral("reader.close"));
    ASSERT_TRUE(waitForRest(QStringLiteral("mangaDetail.continue")));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(textOf(QStringLiteral("mangaDetail.continue")), u"Continue · Chapter 1.5");
    EXPECT_EQ(textOf(QStringLiteral("mangaDetail.start")), u"Read from the beginning");
    EXPECT_TRUE(warnings->seen().isEmpty()) << warnings->seen().join(u'\n').toStdString();
}
