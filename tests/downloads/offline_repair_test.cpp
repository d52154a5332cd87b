// The player's repair of an offline episode: what it offers for which route, and that "Download again"
// queues a fresh download whatever the item's state, or says why not and keeps the player open.

#include "saved_episodes.h"
#include "test_support.h"

#include "app/client/connectivity.h"
#include "app/downloads/downloads.h"
#include "app/downloads/offline_repair.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/transfer.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using State = DownloadItem::State;

// Seeds a store with three episodes of series 21 and builds Downloads on it, so each test starts
// from the same items: 1 saved with its series record, 2 failed with it, 3 saved without it. Each
// OfflineRepair is made from a route address and a key of series and episode such as "21.1". The
// tests then compare its offers and message with the state of the item in Downloads and the
// folders on disk.
class OfflineRepairTest : public testing::Test
{
protected:
    void SetUp() override
    {
        OfflineStore store(support);
        QList<DownloadItem> items;
        for (const auto &[episode, state, withAnime] :
             {std::tuple{1, State::Downloaded, true}, std::tuple{2, State::Failed, true},
              std::tuple{3, State::Downloaded, false}})
            items << test::savedEpisode(store, QStringLiteral("Kaze no Tabi"), episode, state, withAnime);
        // The index has to be written before Downloads is built on this store, because the tests
        // look up these items through it.
        ASSERT_TRUE(store.save(items));
        downloads = std::make_unique<Downloads>(Downloads::Services{transfer, clock, connectivity}, store);
    }

    QUrl local(int episode) const
    {
        // No saved item has the folder "x", so the repair has to find its item by the key and not
        // by this path.
        return QUrl::fromLocalFile(support + QStringLiteral("/OfflineMedia/x/episode-%1.mp4").arg(episode));
    }

    QString support = test::testHome() + QStringLiteral("/support");
    ManualClock clock;
    Reachability reachability;
    Connectivity connectivity{reachability};
    Transfer transfer;
    // Declared after the services it is given, so it is destroyed before them.
    std::unique_ptr<Downloads> downloads;
};

TEST_F(OfflineRepairTest, OffersFollowTheRouteAndItsItem)
{
    struct Case
    {
        const char *name;
        QUrl url;
        QString key;
        bool remove, again;
    };
    // The online row has the key of a saved item and still gets no offer, because the route is not
    // a local file. Episode 3 can be removed but not fetched again, as it lacks the series record,
    // and episode 9 has no item.
    const QList<Case> cases{
        {"online route", QUrl(QStringLiteral("https://media.test/21/1/master.m3u8")), QStringLiteral("21.1"), false,
         false},
        {"saved with its title", local(1), QStringLiteral("21.1"), true, true},
        {"saved without its title", local(3), QStringLiteral("21.3"), true, false},
        {"no item", local(9), QStringLiteral("21.9"), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OfflineRepair repair(downloads.get(), c.url, c.key);
        EXPECT_EQ(repair.offerRemove(), c.remove);
        EXPECT_EQ(repair.offerDownloadAgain(), c.again);
    }
    // Without a Downloads object there is nothing to repair, so nothing is offered.
    OfflineRepair none(nullptr, local(1), QStringLiteral("21.1"));
    EXPECT_FALSE(none.offerRemove());
}

TEST_F(OfflineRepairTest, DownloadAgainQueuesWhateverTheStateOrSaysWhy)
{
    // A saved episode that plays badly is fetched again, not only a failed one.
    OfflineRepair saved(downloads.get(), local(1), QStringLiteral("21.1"));
    EXPECT_TRUE(saved.downloadAgain());
    EXPECT_EQ(downloads->itemForKey(QStringLiteral("21.1"))->state, State::Queued);
    // The folder of the item's current id must not exist, so no old media is left under it while
    // the item waits.
    EXPECT_FALSE(QFileInfo::exists(support + QStringLiteral("/OfflineMedia/") + downloads->itemForKey("21.1")->id));

    OfflineRepair failed(downloads.get(), local(2), QStringLiteral("21.2"));
    EXPECT_TRUE(failed.downloadAgain());
    EXPECT_EQ(downloads->itemForKey(QStringLiteral("21.2"))->state, State::Queued);

    OfflineRepair orphan(downloads.get(), local(3), QStringLiteral("21.3"));
    // Without the series record nothing is queued. The item stays downloaded, so the refusal costs
    // the viewer nothing.
    EXPECT_FALSE(orphan.downloadAgain());
    EXPECT_EQ(orphan.message(), QStringLiteral("Open this anime's detail page to queue a fresh download."));
    EXPECT_EQ(downloads->itemForKey(QStringLiteral("21.3"))->state, State::Downloaded);

    // Moving on to another episode drops the reason given for the last one.
    OfflineRepair moving(downloads.get(), local(3), QStringLiteral("21.3"));
    EXPECT_FALSE(moving.downloadAgain());
    moving.follow(local(2), QStringLiteral("21.2"));
    EXPECT_TRUE(moving.message().isEmpty());
    EXPECT_TRUE(moving.offerDownloadAgain());

    // Taken before the removal, since the key finds no item afterwards.
    const QString id = downloads->itemForKey(QStringLiteral("21.3"))->id;
    EXPECT_TRUE(orphan.removeBroken());
    EXPECT_FALSE(downloads->item(id));
    EXPECT_FALSE(QFileInfo::exists(support + QStringLiteral("/OfflineMedia/") + id));
    // The same repair object withdraws its offer once the item is gone.
    EXPECT_FALSE(orphan.offerRemove());
}

} // namespace
} // namespace orvane
