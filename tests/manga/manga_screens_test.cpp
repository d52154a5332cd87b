// The manga screens' C++ sides against the stand-in: the list's pause, paging and stale replies, the
// chapter list's resume point, and the reader's chapter switches, failures and the pictures it holds.

#include "tests/client/client_fixture.h"
#include "tests/support/picture_files.h"

#include "app/manga-screens/manga_detail_screen.h"
#include "app/manga-screens/manga_list_screen.h"
#include "app/manga-screens/manga_reader_screen.h"
#include "app/manga/manga_relay.h"
#include "app/manga/mangadex_client.h"
#include "app/manga/reading_progress.h"

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class MangaScreensTest : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
        mangadex = std::make_unique<MangaDexClient>(*mediaTransfer, standin->mangadexUrl());
    }

    int relayRequests() const
    {
        return int(standin->requests(QStringLiteral("service"), QStringLiteral("/api/manga")).size());
    }

    MangaTitle titleNamed(const QString &name) { return await(fetchMangaPage(*api, 0, name, {})).titles.value(0); }

    std::unique_ptr<MangaReaderScreen> reader(const MangaTitle &title, const QList<MangaChapter> &chapters, int at)
    {
        return std::make_unique<MangaReaderScreen>(MangaReaderScreen::Services{*mangadex, settings, *mediaTransfer},
                                                   title, chapters, chapters[at]);
    }

    std::unique_ptr<MangaDexClient> mangadex;
};

TEST_F(MangaScreensTest, ListAsksOnceTheTextHasBeenStill)
{
    MangaListScreen list({*api, clock});
    list.shown();
    unwind();
    EXPECT_EQ(relayRequests(), 0);
    clock.advance(350ms);
    ASSERT_TRUE(waitUntil([&] { return list.primed(); }));
    EXPECT_EQ(list.cards().size(), 20);
    EXPECT_TRUE(list.showLoadMore());

    // The pause lasts its whole time, though the system may end a sleep early: it still sleeps just before.
    clock.setCoarseEarliness(0.05);
    for (const char *text : {"P", "Pa", "Pap", "Paper"}) {
        list.setQuery(QString::fromLatin1(text));
        clock.advance(200ms);
        unwind();
    }
    const int asleep = clock.sleepers();
    clock.advance(140ms);
    unwind();
    EXPECT_EQ(clock.sleepers(), asleep);
    EXPECT_EQ(relayRequests(), 1);
    clock.advance(10ms);
    ASSERT_TRUE(waitUntil([&] { return list.cards().size() == 1; }));
    EXPECT_EQ(relayRequests(), 2);
    EXPECT_EQ(
        standin->requests(QStringLiteral("service"), QStringLiteral("/api/manga")).last()[u"query"][u"q"].toString(),
        u"Paper");
    EXPECT_FALSE(list.showLoadMore());
}

TEST_F(MangaScreensTest, FailedLoadMoreKeepsTheCards)
{
    MangaListScreen list({*api, clock});
    list.shown();
    clock.advance(350ms);
    ASSERT_TRUE(waitUntil([&] { return list.primed() && !list.loading(); }));
    standin->setFault({.path = QStringLiteral("/api/manga"),
                       .status = 503,
                       .body = QByteArray(R"({"error":"Try again later."})"),
                       .times = 1});
    list.loadMore();
    ASSERT_TRUE(waitUntil([&] { return !list.loading(); }));
    EXPECT_EQ(list.errorText(), u"Try again later.");
    EXPECT_EQ(list.cards().size(), 20);
    EXPECT_EQ(list.offset(), 20);
    // Pressed again, it asks for the same page, which now comes.
    list.loadMore();
    ASSERT_TRUE(waitUntil([&] { return !list.loading(); }));
    EXPECT_EQ(list.cards().size(), 40);
    EXPECT_EQ(list.errorText(), u"");
}

TEST_F(MangaScreensTest, LoadMoreOfAnEarlierSearchIsDropped)
{
    MangaListScreen list({*api, clock});
    list.shown();
    clock.advance(350ms);
    ASSERT_TRUE(waitUntil([&] { return list.primed() && !list.loading(); }));
    // "Load more" goes out slowly; meanwhile a search replaces the list.
    standin->setFault({.path = QStringLiteral("/api/manga"), .delayMs = 1500, .times = 1});
    list.loadMore();
    ASSERT_TRUE(waitUntil([&] { return transfer->sending() == 1; }));
    list.setQuery(QStringLiteral("Paper"));
    clock.advance(350ms);
    ASSERT_TRUE(waitUntil([&] { return list.cards().size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return !list.loading(); }, 10s));
    EXPECT_EQ(list.cards().size(), 1);
    EXPECT_EQ(list.cards()[0].title.title, u"Paper Lantern");
    EXPECT_EQ(list.offset(), 1);
    EXPECT_EQ(list.total(), 1);
}

TEST_F(MangaScreensTest, ChapterListOffersToContinueOnlyAListedChapter)
{
    const MangaTitle title = titleNamed(QStringLiteral("Paper Lantern"));
    MangaDetailScreen detail({*mangadex, settings}, title);
    EXPECT_TRUE(detail.loading());
    EXPECT_FALSE(detail.startEnabled());
    saveReadingProgress(settings, title.id, QStringLiteral("gone"), 4);
    EXPECT_EQ(detail.startText(), u"Read from the beginning");
    detail.setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !detail.loading(); }));
    ASSERT_EQ(detail.chapters().size(), 3);
    EXPECT_EQ(detail.countText(), u"3 chapters · English");
    EXPECT_EQ(detail.continueText(), u"");

    saveReadingProgress(settings, title.id, detail.chapters()[1].id, 4);
    EXPECT_EQ(detail.continueText(), u"Continue · Chapter 1.5");
    // Newest first, with the page count or a blank second line.
    QAbstractItemModel *rows = detail.rows();
    ASSERT_EQ(rows->rowCount(), 3);
    const auto role = [&](int row, const char *name) {
        return rows->data(rows->index(row, 0), rows->roleNames().key(name)).toString();
    };
    EXPECT_EQ(role(0, "number"), u"Ch. 2");
    EXPECT_EQ(role(2, "number"), u"Ch. 1");
    EXPECT_EQ(role(1, "chapterTitle"), u"");
    EXPECT_EQ(role(0, "pagesText"), u"6 pages");

    // "Continue" opens the saved chapter, the start button the first.
    QList<QString> opened;
    QObject::connect(&detail, &MangaDetailScreen::chapterChosen, &detail,
                     [&](const MangaTitle &, const QList<MangaChapter> &, const MangaChapter &c) { opened << c.id; });
    detail.openContinue();
    detail.openStart();
    EXPECT_EQ(opened, (QList<QString>{detail.chapters()[1].id, detail.chapters()[0].id}));
}

TEST_F(MangaScreensTest, ChapterListFailureShowsWithRetry)
{
    const MangaTitle title = titleNamed(QStringLiteral("Broken Feed"));
    MangaDetailScreen detail({*mangadex, settings}, title);
    detail.setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !detail.loading(); }));
    EXPECT_EQ(detail.errorText(), u"MangaDex is not responding right now.");
    EXPECT_TRUE(detail.chapters().isEmpty());
    EXPECT_FALSE(detail.startEnabled());
}

TEST_F(MangaScreensTest, ReaderDropsTheResultOfAChapterItHasLeft)
{
    const MangaTitle title = titleNamed(QStringLiteral("Paper Lantern"));
    const QList<MangaChapter> chapters = await(mangadex->fetchChapters(title.id, {}));
    ASSERT_EQ(chapters.size(), 3);
    // The first chapter's pages come late; by then the viewer has moved on to the next.
    standin->setFault({.host = QStringLiteral("mangadex"),
                       .path = QStringLiteral("/at-home/server/") + chapters[0].id,
                       .delayMs = 1200,
                       .times = 1});
    auto screen = reader(title, chapters, 0);
    EXPECT_TRUE(screen->showLoading());
    EXPECT_EQ(screen->positionText(), u"Chapter 1 · 1/1");
    EXPECT_FALSE(screen->hasPrevious());
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return mediaTransfer->sending() == 1; }));
    screen->next();
    EXPECT_EQ(readingProgress(settings, title.id), (ReadingPosition{chapters[1].id, 1}));
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }, 10s));
    EXPECT_EQ(screen->strip().chapterId(), chapters[1].id);
    EXPECT_TRUE(screen->strip().items().first().url.path().startsWith(u"/data-saver/"));
    EXPECT_EQ(screen->positionText(), u"Chapter 1.5 · 1/6");
    EXPECT_EQ(readingProgress(settings, title.id), (ReadingPosition{chapters[1].id, 1}));
    // The last chapter has no next.
    screen->next();
    EXPECT_FALSE(screen->hasNext());
    EXPECT_EQ(screen->nextChapterText(), u"");
}

TEST_F(MangaScreensTest, ReaderFailureShowsAndRetryLoads)
{
    const MangaTitle title = titleNamed(QStringLiteral("Paper Lantern"));
    const QList<MangaChapter> chapters = await(mangadex->fetchChapters(title.id, {}));
    auto screen = reader(title, chapters, 0);
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    ASSERT_EQ(screen->strip().pageCount(), 6);

    // Switching fails: the old pages stay, no position comes from them, and Retry loads the new chapter.
    standin->setFault({.host = QStringLiteral("mangadex"),
                       .path = QStringLiteral("/at-home/server/") + chapters[1].id,
                       .status = 500,
                       .times = 1});
    screen->next();
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    EXPECT_EQ(screen->errorText(), u"MangaDex is not responding right now.");
    EXPECT_EQ(screen->strip().chapterId(), chapters[0].id);
    screen->setViewport(3, 4);
    EXPECT_EQ(screen->visiblePage(), 1);
    EXPECT_EQ(readingProgress(settings, title.id), (ReadingPosition{chapters[1].id, 1}));
    screen->retry();
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    EXPECT_EQ(screen->errorText(), u"");
    EXPECT_EQ(screen->strip().chapterId(), chapters[1].id);

    // Pages coming into view, down and up, move the saved page.
    screen->setViewport(0, 1);
    screen->setViewport(1, 2);
    EXPECT_EQ(screen->visiblePage(), 3);
    screen->setViewport(0, 1);
    EXPECT_EQ(screen->visiblePage(), 1);
    screen->setViewport(3, 3);
    EXPECT_EQ(readingProgress(settings, title.id), (ReadingPosition{chapters[1].id, 4}));
    // Closing saves where the viewer is.
    screen->setShown(false);
    EXPECT_EQ(readingProgress(settings, title.id), (ReadingPosition{chapters[1].id, 4}));
}

TEST_F(MangaScreensTest, ReaderHoldsOnlyThePicturesNearTheViewport)
{
    const MangaTitle title = titleNamed(QStringLiteral("Long Strip"));
    const QList<MangaChapter> chapters = await(mangadex->fetchChapters(title.id, {}));
    ASSERT_EQ(chapters.size(), 2);
    auto screen = reader(title, chapters, 1);
    screen->setDecodeWidth(390);
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    MangaPageStrip &strip = screen->strip();
    ASSERT_EQ(strip.pageCount(), 200);
    const auto settled = [&] {
        return std::none_of(strip.items().begin(), strip.items().end(),
                            [](const MangaPageItem &page) { return page.state == MangaPageItem::State::Loading; });
    };
    for (int at : {0, 1, 2, 60, 61, 150, 199}) {
        screen->setViewport(at, at);
        ASSERT_TRUE(waitUntil(settled)) << at;
        EXPECT_LE(strip.heldPictures(), 1 + 2 * MangaPageStrip::kept) << at;
    }
    // Decoded at the column's width: 390 pixels wide, the page's shape kept.
    const MangaPageItem &last = strip.items().last();
    EXPECT_EQ(last.picture.width(), 390);
    EXPECT_EQ(last.picture.height(), 1170);
    EXPECT_DOUBLE_EQ(strip.items()[0].aspect, 3.0); // dropped long ago, its shape remembered
    EXPECT_TRUE(strip.items()[0].picture.isNull());
}

TEST(MangaReaderKeys, ScrollWithinTheStripAndLeaveOtherKeysAlone)
{
    // A view 600 tall over a strip from 0 to 2000: a page's move is the viewport less the overlap.
    constexpr double viewport = 600;
    constexpr double bottom = 2000;
    constexpr double page = viewport - MangaReaderScreen::pageOverlap;
    struct Case
    {
        int key;
        int modifiers;
        double from;
        double to;
    };
    const Case cases[] = {
        {Qt::Key_PageDown, 0, 0, page},
        {Qt::Key_Space, 0, 100, 100 + page},
        {Qt::Key_Space, Qt::ShiftModifier, 700, 700 - page},
        {Qt::Key_PageUp, 0, 100, 0},                    // not above the top
        {Qt::Key_PageDown, 0, 1300, bottom - viewport}, // nor past the last page
        {Qt::Key_Down, 0, 0, MangaReaderScreen::keyStep},
        {Qt::Key_Up, Qt::KeypadModifier, 200, 200 - MangaReaderScreen::keyStep},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MangaReaderScreen::keyScrollTarget(c.key, c.modifiers, c.from, viewport, 0, bottom), c.to)
            << c.key << " from " << c.from;
    // A strip shorter than its view stays at its top.
    EXPECT_EQ(MangaReaderScreen::keyScrollTarget(Qt::Key_PageDown, 0, 0, viewport, 0, 300), 0);
    EXPECT_EQ(MangaReaderScreen::keyScrollTarget(Qt::Key_End, 0, 0, viewport, 0, bottom),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(MangaReaderScreen::keyScrollTarget(Qt::Key_Home, 0, 900, viewport, 0, bottom),
              -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(MangaReaderScreen::keyScrollTarget(Qt::Key_A, 0, 0, viewport, 0, bottom)));
}

TEST(MangaPageDecoding, AHeaderThatPromisesMoreThanItsFramesIsReadFirstAndNeverWiderThanAsked)
{
    for (const orvane::test::PromisingPicture &picture : orvane::test::promisingPictures()) {
        SCOPED_TRACE(picture.name);
        const std::variant<QImage, PictureRefusal> decoded = MangaPageStrip::decode(picture.bytes, 800);
        if (qint64(picture.shown.width()) * picture.shown.height() > MangaPageStrip::maxPagePixels) {
            EXPECT_EQ(std::get<PictureRefusal>(decoded), PictureRefusal::TooLarge);
            continue;
        }
        const QImage &page = std::get<QImage>(decoded);
        EXPECT_EQ(page.width(), std::min(800, picture.shown.width()));
        // The page keeps the shape its header gives, whatever its frame's.
        EXPECT_NEAR(double(page.height()) / page.width(), double(picture.shown.height()) / picture.shown.width(),
                    1.0 / page.width() * picture.shown.height() / picture.shown.width() + 0.01);
    }
    EXPECT_EQ(std::get<PictureRefusal>(MangaPageStrip::decode("<html>Not found</html>", 800)),
              PictureRefusal::NotAPicture);
}

} // namespace
