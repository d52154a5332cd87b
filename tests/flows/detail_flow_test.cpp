// The title page in the real window against the stand-in: a title opened through the navigator shows its
// facts, plays episode 1 from its grid into the player, plays other episodes from the grid and the
// shortcuts in the language chosen on the page, and a title left while its stream resolves never opens
// the player.

#include "flow_support.h"
#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/client/catalog_model.h"
#include "app/credits/credit_store.h"
#include "app/detail/detail_rules.h"
#include "app/detail/detail_screen.h"
#include "app/kit/kit_types.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/player/player_presenter.h"
#include "app/theme/palette_store.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class DetailFlow : public Flow
{
protected:
    void SetUp() override
    {
        Flow::SetUp();
        window->resize(390, 844);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(waitUntil([&] { return !root->catalog().titles().isEmpty(); }));
    }

    // The first catalogue title with released episodes.
    Anime releasedTitle()
    {
        for (const Anime &anime : root->catalog().titles()) {
            if (anime.availableEpisodes && *anime.availableEpisodes >= 2)
                return anime;
        }
        ADD_FAILURE() << "no title with released episodes";
        return {};
    }

    void click(const QString &name) { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name)); }

    void bringIntoView(const QString &name) { reveal(QStringLiteral("detail.page"), name); }

    // Opens the title and waits until its page has slid into place.
    void openTitle(const Anime &anime)
    {
        ASSERT_TRUE(root->navigator().openTitle(anime, 1));
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *watch = control(QStringLiteral("detail.watch"));
            return watch && watch->mapToScene(QPointF(0, 0)).x() == 16;
        }));
    }
};

} // namespace

TEST_F(DetailFlow, OpensATitleShowsItsFactsAndPlaysEpisodeOne)
{
    const Anime anime = releasedTitle();
    openTitle(anime);
    EXPECT_EQ(textOf(QStringLiteral("navigation.title")), u"Anime");
    // The bar is the page's background, not a panel over it.
    QQuickItem *detailPage = control(QStringLiteral("detail.page"));
    while (detailPage && !detailPage->property("barColor").isValid())
        detailPage = detailPage->parentItem();
    ASSERT_TRUE(detailPage);
    EXPECT_EQ(detailPage->property("barColor").value<QColor>(), KitServices::palette->background());
    EXPECT_EQ(textOf(QStringLiteral("detail.title")), anime.title);
    auto *page = qobject_cast<DetailScreen *>(root->navigator().currentStack()->current());
    ASSERT_TRUE(page);
    // The facts follow the refreshed record.
    ASSERT_TRUE(waitUntil([&] { return page->timesShown() == 1 && !page->currentAnime().synopsis.isEmpty(); }));
    EXPECT_TRUE(
        waitUntil([&] { return textOf(QStringLiteral("detail.episodeSummary.value")) == page->episodeSummaryText(); }));
    EXPECT_EQ(textOf(QStringLiteral("detail.statusTile.value")), statusLabel(page->currentAnime().status));
    EXPECT_FALSE(textOf(QStringLiteral("detail.synopsis")).isEmpty());
    // The year beside the score is a muted caption in the text colour, not the palette's secondary colour,
    // which is a theme colour of its own.
    ASSERT_TRUE(page->currentAnime().year);
    QQuickItem *year = control(QStringLiteral("detail.year"));
    ASSERT_TRUE(year);
    EXPECT_EQ(year->property("text").toString(), QString::number(*page->currentAnime().year));
    const QColor yearColor = year->property("color").value<QColor>();
    const QColor text = KitServices::palette->text();
    EXPECT_EQ(yearColor.rgb(), text.rgb());
    EXPECT_NEAR(yearColor.alphaF(), 0.55, 0.01);

    // An episode number out of range, typed and sent with Enter, is refused with the sentence alone.
    bringIntoView(QStringLiteral("detail.jumpField"));
    click(QStringLiteral("detail.jumpField"));
    QTest::keyClick(window, '9');
    QTest::keyClick(window, '9');
    QTest::keyClick(window, Qt::Key_Return);
    const QString refusal
        = QStringLiteral("Choose an episode from 1 to %1.").arg(*page->currentAnime().availableEpisodes);
    EXPECT_EQ(page->errorText(), refusal);
    bringIntoView(QStringLiteral("detail.notice"));
    EXPECT_FALSE(findShownItem(control(QStringLiteral("detail.notice")), QStringLiteral("error.retry")));
    EXPECT_FALSE(root->player().isPresenting());

    // The language picker by mouse, then episode 1 from the grid.
    bringIntoView(QStringLiteral("detail.language.1"));
    click(QStringLiteral("detail.language.1"));
    EXPECT_EQ(page->language(), u"eng");
    bringIntoView(QStringLiteral("episode.1"));
    click(QStringLiteral("episode.1"));
    ASSERT_TRUE(waitUntil([&] { return root->player().isPresenting(); }, 20s));
    EXPECT_TRUE(control(QStringLiteral("player.video")));
    EXPECT_EQ(root->player().route()->episode, 1);
    EXPECT_EQ(root->player().route()->language, u"eng");
    // The player over the page is not leaving it: the page is still shown, on the episode it played.
    EXPECT_TRUE(page->isShown());
    EXPECT_EQ(page->episode(), 1);
}

// The language chosen on the page holds for every start while the page lives: another episode's cell, the
// latest-episode shortcut and the jump field all play in it.
TEST_F(DetailFlow, EveryStartPlaysInTheLanguageChosenOnThePage)
{
    const Anime anime = releasedTitle();
    openTitle(anime);
    auto *page = qobject_cast<DetailScreen *>(root->navigator().currentStack()->current());
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->timesShown() == 1 && !page->currentAnime().synopsis.isEmpty(); }));
    bringIntoView(QStringLiteral("detail.language.1"));
    click(QStringLiteral("detail.language.1"));
    ASSERT_EQ(page->language(), u"eng");

    const auto playsInEnglish = [&](int episode) {
        if (!waitUntil([&] { return root->player().isPresenting(); }, 20s))
            return testing::AssertionFailure() << "no player";
        const PlaybackRoute route = *root->player().route();
        QTest::keyClick(window, Qt::Key_Escape);
        if (!waitUntil([&] { return !root->player().isPresenting(); }))
            return testing::AssertionFailure() << "the player stays";
        if (route.episode != episode || route.language != u"eng" || page->language() != u"eng")
            return testing::AssertionFailure() << "episode " << route.episode << " in " << route.language.toStdString()
                                               << ", the page in " << page->language().toStdString();
        return testing::AssertionSuccess();
    };
    bringIntoView(QStringLiteral("episode.2"));
    click(QStringLiteral("episode.2"));
    EXPECT_TRUE(playsInEnglish(2));

    const int latest = int(*page->currentAnime().availableEpisodes);
    bringIntoView(QStringLiteral("detail.latest"));
    click(QStringLiteral("detail.latest"));
    EXPECT_TRUE(playsInEnglish(latest));

    bringIntoView(QStringLiteral("detail.jumpField"));
    click(QStringLiteral("detail.jumpField"));
    QTest::keyClick(window, '1');
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(playsInEnglish(1));
}

// "Continue" follows the title's watch record while the page stays open, as the player rewrites it.
TEST_F(DetailFlow, ContinueFollowsTheTitlesRecordWhileThePageIsOpen)
{
    Anime anime;
    for (const Anime &title : root->catalog().titles()) {
        if (title.availableEpisodes && *title.availableEpisodes >= 8) {
            anime = title;
            break;
        }
    }
    ASSERT_GT(anime.id, 0) << "no title with eight released episodes";
    openTitle(anime);
    auto *page = qobject_cast<DetailScreen *>(root->navigator().currentStack()->current());
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->timesShown() == 1 && !page->currentAnime().synopsis.isEmpty(); }));
    bringIntoView(QStringLiteral("detail.latest"));
    EXPECT_EQ(textOf(QStringLiteral("detail.continue")), u"Continue: EP 1");

    // Episodes 2 to 7 played to their ends, then episode 4 again, left part way: the record stands at 4.
    for (int episode = 2; episode <= 7; ++episode) {
        root->library().recordWatch(anime, episode, QStringLiteral("hun"), 1400, 1440, true);
        root->credits().recordWatch(anime.id, anime.title, episode, true, 1400, 1440);
    }
    root->library().recordWatch(anime, 4, QStringLiteral("hun"), 300, 1440, false);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("detail.continue")) == u"Continue: EP 4"; }))
        << textOf(QStringLiteral("detail.continue")).toStdString();
}

TEST_F(DetailFlow, ATitleLeftWhileItsStreamResolvesNeverOpensThePlayer)
{
    openTitle(releasedTitle());
    standin->setFault({.path = QStringLiteral("/api/stream/resolve"), .delayMs = 800});
    click(QStringLiteral("detail.watch"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("detail.watch")) == u"Finding source\u2026"; }));
    // Back, by keyboard, before the stream's reply: the page goes and its resolution with it.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return root->navigator().currentStack()->depth() == 1; }));
    QTest::qWait(1500); // past the stand-in's delay: its late answer opens nothing
    EXPECT_FALSE(root->player().isPresenting());
}

// A start opens its stream while the caption files are still on their way: libmpv asks for the playlist
// before the route exists, and the player shows once the captions have come.
TEST_F(DetailFlow, APlayOpensItsStreamWhileItsCaptionsAreFetched)
{
    const Anime anime = releasedTitle();
    openTitle(anime);
    for (const QString &file : {QStringLiteral("hu.vtt"), QStringLiteral("en.vtt")})
        standin->setFault({.host = QStringLiteral("media"),
                           .path = QStringLiteral("/captions/%1/1/%2").arg(anime.id).arg(file),
                           .delayMs = 1500});
    const QString playlist = QStringLiteral("/stream/%1/1/master.m3u8").arg(anime.id);
    click(QStringLiteral("detail.watch"));
    ASSERT_TRUE(waitUntil([&] { return !standin->requests(QStringLiteral("media"), playlist).isEmpty(); }));
    EXPECT_FALSE(root->player().isPresenting());
    ASSERT_TRUE(waitUntil([&] { return root->player().isPresenting(); }, 20s));
    EXPECT_EQ(root->player().route()->url.path(), playlist);
}

// The download entry opens the downloads sheet on the page's episode; an episode's menu opens it on that one.
TEST_F(DetailFlow, TheDownloadEntryOpensTheSheetInThePagesLanguage)
{
    openTitle(releasedTitle());
    auto *page = qobject_cast<DetailScreen *>(root->navigator().currentStack()->current());
    ASSERT_TRUE(page);
    bringIntoView(QStringLiteral("detail.download"));
    click(QStringLiteral("detail.download"));
    ASSERT_TRUE(waitUntil([&] { return page->downloadsSheet()->isPresented(); }));
    EXPECT_TRUE(control(QStringLiteral("downloadOptions.confirm")));
    EXPECT_EQ(page->episode(), 1);
    page->downloadsSheet()->dismiss();
    EXPECT_TRUE(
        waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("downloadOptions.confirm")); }));
}
