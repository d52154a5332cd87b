// The whole road of a viewer in each root, against the stand-in: search for a title, open it, play its
// first episode and see a caption, close the player, find the title under "Continue watching" on Home,
// quit and start the app again on the same profile, and resume the episode where it stopped.

#include "layout_flow.h"

#include "app/client/anime_library.h"
#include "app/client/catalog_model.h"
#include "app/playback/playback.h"
#include "app/player/player_presenter.h"
#include "platform/video_surface.h"

#include <cmath>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class RoadFlow : public LayoutFlow
{
protected:
    Playback *playback() const
    {
        PlayerScreenModel *screen = root->player().screen();
        return screen ? screen->playback() : nullptr;
    }

    bool reaches(PlaybackPhase phase)
    {
        return waitUntil([&] { return playback() && playback()->phase() == phase; }, 30s);
    }

    // A catalogue title with released episodes, to search for by its name.
    Anime playableTitle()
    {
        EXPECT_TRUE(waitUntil([&] { return !root->catalog().titles().isEmpty() && !root->catalog().loading(); }));
        for (const Anime &anime : root->catalog().titles()) {
            if (anime.availableEpisodes && *anime.availableEpisodes >= 2)
                return anime;
        }
        ADD_FAILURE() << "no title with released episodes";
        return {};
    }

    // Clicks "Watch Now" on the title page once it rests, and waits for the episode to play.
    void watchFromTitlePage()
    {
        ASSERT_TRUE(waitForRest(QStringLiteral("detail.watch")));
        reveal(QStringLiteral("detail.page"), QStringLiteral("detail.watch"));
        ASSERT_FALSE(HasFatalFailure());
        click(QStringLiteral("detail.watch"));
        ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    }
};

} // namespace

TEST_P(RoadFlow, SearchOpenPlayCloseContinueRestartAndResume)
{
    const Anime wanted = playableTitle();
    ASSERT_FALSE(HasFatalFailure());

    // Search, by typing its name into the Search section's field.
    openSection(QStringLiteral("Search"));
    ASSERT_FALSE(HasFatalFailure());
    QQuickItem *field = control(QStringLiteral("search.field"));
    ASSERT_TRUE(field);
    click(QStringLiteral("search.field"));
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    for (const QChar character : wanted.title)
        QTest::keyClick(window, character.toLatin1());
    const QString card = QStringLiteral("anime.card.%1").arg(wanted.id);
    ASSERT_TRUE(control(card));
    reveal(QStringLiteral("browse.grid"), card);
    ASSERT_FALSE(HasFatalFailure());
    click(card);

    // The title page, and its first episode playing with a caption.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *title = control(QStringLiteral("detail.title"));
        return title && title->property("text").toString() == wanted.title;
    }));
    watchFromTitlePage();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(root->player().route()->anime->id, wanted.id);
    EXPECT_EQ(root->player().route()->episode, 1);
    auto *video = qobject_cast<VideoSurface *>(control(QStringLiteral("player.video")));
    ASSERT_TRUE(video);
    EXPECT_TRUE(waitUntil([&] { return video->framesDrawn() > 3; }));
    ASSERT_TRUE(waitUntil([&] { return !playback()->subtitle().isEmpty(); }, 15s));
    EXPECT_TRUE(control(QStringLiteral("player.caption")));

    // Into the episode, paused, and closed: the place is kept.
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    const double before = playback()->position();
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return std::abs(playback()->position() - (before + 10)) < 1; }));
    const double stoppedAt = playback()->position();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !root->player().isPresenting(); }));

    // Home lists it under "Continue watching".
    openSection(QStringLiteral("Home"));
    ASSERT_FALSE(HasFatalFailure());
    const QString row = QStringLiteral("home.continue.%1").arg(wanted.id);
    reveal(QStringLiteral("home.list"), row);
    ASSERT_FALSE(HasFatalFailure());

    // A new start on the same profile: Home still lists it, and it resumes where it stopped.
    const qsizetype catalogueLoads
        = standin->requests(QStringLiteral("service"), QStringLiteral("/api/hu-catalog")).size();
    restart();
    ASSERT_FALSE(HasFatalFailure());
    showWindow();
    ASSERT_FALSE(HasFatalFailure());
    // The rows above it settle once the catalogue's refresh after the first frame is over.
    ASSERT_TRUE(waitUntil([&] {
        return standin->requests(QStringLiteral("service"), QStringLiteral("/api/hu-catalog")).size() > catalogueLoads
            && !root->catalog().loading();
    }));
    reveal(QStringLiteral("home.list"), row);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForRest(row));
    click(row);
    watchFromTitlePage();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(root->player().route()->episode, 1);
    EXPECT_GE(playback()->position(), stoppedAt - 0.5);
    EXPECT_LT(playback()->position(), stoppedAt + 5);
    EXPECT_TRUE(waitUntil([&] { return !playback()->subtitle().isEmpty(); }, 15s));
}

INSTANTIATE_TEST_SUITE_P(Layouts, RoadFlow, testing::ValuesIn(flowLayouts), flowLayoutName);
