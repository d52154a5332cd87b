// The download screens' rules: the line under a row and the banner's texts, which episodes a choice of
// the options sheet saves, and what the sheet says after queuing them.

#include "test_support.h"

#include "app/client/connectivity.h"
#include "app/download-options/download_options_model.h"
#include "app/download-screens/downloads_screen.h"
#include "app/downloads/downloads.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/transfer.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using State = DownloadItem::State;

// Checks the functions that word a download's row and banner, the function that turns a choice
// into episode numbers, and the model that queues such a choice. The text tests build their items
// with the helper below, which gives them the same title, episode and size, so that only state,
// progress and note differ. The model test runs over a queue that has nothing to find sources
// with, so its items stay pending and can be counted.
DownloadItem item(State state, double progress = 0, QString note = {})
{
    DownloadItem result;
    result.title = QStringLiteral("Kaze no Tabi");
    result.episode = 3;
    result.state = state;
    result.progress = progress;
    result.note = std::move(note);
    result.bytesOnDisk = 312'400'000;
    return result;
}

TEST(DownloadScreenTexts, RowLinesAndBanner)
{
    // Each item carries a size, but only the saved one shows it: 312'400'000 bytes read as 312 MB,
    // counted in millions. Progress is rounded, so 0.426 shows as 43%. A queued item's note takes
    // the place of the word Queued.
    const QList<std::pair<DownloadItem, QString>> lines{
        {item(State::Downloaded), QStringLiteral("Episode 3 · 312 MB")},
        {item(State::Downloading, 0.426), QStringLiteral("Episode 3 · Downloading 43%")},
        {item(State::Failed, 0, QStringLiteral("The download was cut short.")),
         QStringLiteral("Episode 3 · The download was cut short.")},
        {item(State::Queued, 0, QStringLiteral("Waiting for the network.")),
         QStringLiteral("Episode 3 · Waiting for the network.")},
        {item(State::Queued), QStringLiteral("Episode 3 · Queued")},
        {item(State::Resolving), QStringLiteral("Episode 3 · Finding the source")},
    };
    for (const auto &[row, line] : lines)
        EXPECT_EQ(downloadLine(row), line);

    EXPECT_EQ(bannerTitle(item(State::Downloading)), QStringLiteral("Saving Kaze no Tabi · Episode 3"));
    // The count includes the item itself: 1 adds nothing, 2 reads as 1 more waiting, 5 as 4 more.
    EXPECT_EQ(bannerDetail(item(State::Downloading, 0.5), 1), QStringLiteral("50%"));
    EXPECT_EQ(bannerDetail(item(State::Downloading, 0.5), 2), QStringLiteral("50% · 1 more waiting"));
    EXPECT_EQ(bannerDetail(item(State::Resolving), 5), QStringLiteral("Finding the source · 4 more waiting"));
}

TEST(DownloadOptions, EpisodesOfEachChoice)
{
    Anime airing;
    airing.id = 21;
    airing.episodes = 24;
    airing.availableEpisodes = 5;
    Anime unknown;
    unknown.episodes = 0;
    Anime planned;
    planned.episodes = 3;
    Anime huge;
    huge.availableEpisodes = 1'000'000'000;
    EXPECT_EQ(episodesToSave(airing, 4, 1), (QList<int>{4}));
    // The whole season stops at the 5 episodes that are out, not at the planned 24.
    EXPECT_EQ(episodesToSave(airing, 4, 2), (QList<int>{1, 2, 3, 4, 5}));
    // With no available count set, the planned total of 3 decides.
    EXPECT_EQ(episodesToSave(planned, 1, 2), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(episodesToSave(unknown, 1, 2).isEmpty());
    EXPECT_TRUE(episodesToSave(unknown, 0, 1).isEmpty());
    // The list is capped at 2000 entries, so an absurd count cannot fill the memory.
    EXPECT_EQ(episodesToSave(huge, 1, 2).size(), 2000);
}

class DownloadOptionsModelTest : public testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse, so the engine, which is given the
    // others, has to stay last.
    ManualClock clock;
    Reachability reachability;
    Connectivity connectivity{reachability};
    Transfer transfer;
    // No source resolver: the queue is kept, never worked through.
    Downloads downloads{Downloads::Services{transfer, clock, connectivity},
                        OfflineStore(test::testHome() + QStringLiteral("/support"))};
};

TEST_F(DownloadOptionsModelTest, QueuesTheChoiceAndSaysWhatHappened)
{
    Anime anime;
    anime.id = 21;
    anime.title = QStringLiteral("Kaze no Tabi");
    anime.availableEpisodes = 4;
    // The requested language is not the one the model starts with: it settles on another, and
    // index 1 further down picks a third.
    DownloadOptionsModel model(downloads, anime, 2, QStringLiteral("fra"));
    EXPECT_EQ(model.selection(), 1);
    EXPECT_EQ(model.language(), QStringLiteral("hun"));
    EXPECT_FALSE(model.busy());
    EXPECT_TRUE(model.message().isEmpty() && model.error().isEmpty());
    EXPECT_EQ(model.selectionLabels(),
              (QStringList{QStringLiteral("Episode 2"), QStringLiteral("Whole season (4 episodes)")}));

    model.confirm();
    EXPECT_EQ(model.message(), QStringLiteral("1 episode added to Downloads."));
    model.setSelection(2);
    // Episode 2 is already queued, so the season of 4 adds only 3.
    model.confirm();
    EXPECT_EQ(model.message(), QStringLiteral("3 episodes added to Downloads."));
    model.confirm();
    EXPECT_EQ(model.message(), QStringLiteral("Already saved or waiting in Downloads."));
    // Another language is another download.
    model.pickLanguage(1);
    EXPECT_EQ(model.language(), QStringLiteral("eng"));
    model.confirm();
    EXPECT_EQ(model.message(), QStringLiteral("4 episodes added to Downloads."));
    // 1 and 3 in the first language plus 4 in the second make 8.
    EXPECT_EQ(downloads.items().size(), 8);
    EXPECT_EQ(downloads.pendingCount(), 8);
    // Queue order decides, not episode number: 2 was queued before 1.
    EXPECT_EQ(downloads.activeItem()->episode, 2);

    Anime notOut;
    notOut.id = 22;
    DownloadOptionsModel empty(downloads, notOut, 1, QStringLiteral("hun"));
    // With neither count set the season is empty, and confirming it gives an error instead of
    // queuing.
    empty.setSelection(2);
    EXPECT_FALSE(empty.canDownload());
    empty.confirm();
    EXPECT_EQ(empty.error(), QStringLiteral("No episode of this title is out yet."));
}

} // namespace
} // namespace orvane
