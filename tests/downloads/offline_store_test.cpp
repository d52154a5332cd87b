// The media folder and the index: removal stays inside the folder, an unreadable index is kept aside
// with every saved file, and items survive a round trip through the index.

#include "test_support.h"

#include "app/downloads/offline_store.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Works on real files in a folder of its own for each test. The tests build trees and index texts
// with this helper, run removal, save, load or the disk count over them, and then look at the disk
// as well as the returned values. An item's path comes from itemFolder, which gives none for an id
// it does not accept, so the tests dereference it only for a valid id.
QString makeFile(const QString &path, const QByteArray &bytes)
{
    // Opening a file for writing does not create its parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

class OfflineStoreTest : public testing::Test
{
protected:
    // The random part keeps each test's index and media apart from the others'. It is declared
    // before the store, which is built from it.
    QString support = test::testHome() + QStringLiteral("/support-") + QUuid::createUuid().toString(QUuid::Id128);
    OfflineStore store{support};
    QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_F(OfflineStoreTest, RemovalStaysInsideTheMediaFolder)
{
    // This file lies under the support folder but beside the media root, so being within the
    // support folder must not be enough for removal.
    const QString outside = makeFile(support + QStringLiteral("/precious/keep.txt"), "keep");
    const QString folder = *store.itemFolder(id);
    makeFile(folder + QStringLiteral("/video/segment-00001.ts"), "ts");
    // A link inside the folder that points out of it: only the link goes.
    QFile::link(support + QStringLiteral("/precious"), folder + QStringLiteral("/escape"));

    EXPECT_FALSE(store.removeInsideMedia(support + QStringLiteral("/precious")));
    // This path begins with the media root and leaves it through "..", so comparing the start of
    // the text alone would let it pass.
    EXPECT_FALSE(store.removeInsideMedia(store.mediaRoot() + QStringLiteral("/../precious")));
    EXPECT_FALSE(store.removeInsideMedia(QStringLiteral("/")));
    EXPECT_TRUE(QFile::exists(outside));

    EXPECT_TRUE(store.removeInsideMedia(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // A removal that followed the link would have deleted this file too.
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(store.mediaRoot()));

    // The id becomes a folder name, so one with a path step is refused, and so is a valid UUID
    // written in braces.
    EXPECT_FALSE(store.itemFolder(QStringLiteral("../precious")));
    EXPECT_FALSE(store.itemFolder(QStringLiteral("{") + id + u'}'));
}

TEST_F(OfflineStoreTest, ItemsSurviveTheIndex)
{
    DownloadItem item;
    item.id = id;
    item.animeID = 21;
    item.title = QStringLiteral("Kaze no Tabi");
    item.episode = 3;
    item.state = DownloadItem::State::Downloaded;
    item.progress = 1;
    item.relativeLocation = QStringLiteral("OfflineMedia/") + id + QStringLiteral("/index.m3u8");
    item.subtitlePath = QStringLiteral("OfflineMedia/") + id + QStringLiteral("/captions.vtt");
    item.mediaKind = DownloadItem::MediaKind::Package;
    item.language = QStringLiteral("eng");
    // Larger than 4294967295, so a size squeezed into 32 bits would not come back equal.
    item.bytesOnDisk = 5'000'000'000;
    Anime anime;
    anime.id = 21;
    anime.title = item.title;
    anime.availableEpisodes = 12;
    item.anime = anime;
    item.batchID = QStringLiteral("batch");
    item.queuedAt = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    item.retryAt = item.queuedAt.addSecs(30);
    item.attempts = 2;
    item.remoteURL = QStringLiteral("https://media.test/master.m3u8");
    ASSERT_TRUE(store.save({item}));

    const OfflineStore::Loaded loaded = store.load();
    EXPECT_FALSE(loaded.setAside);
    ASSERT_EQ(loaded.items.size(), 1);
    // Compares the whole item, with the optional series record, both times and the attempt count.
    EXPECT_EQ(loaded.items.first(), item);
    // The saved index must not be readable by the group or by others.
    EXPECT_EQ(QFile(store.indexPath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(OfflineStoreTest, AnUnreadableIndexIsKeptAsideWithEveryFile)
{
    const QString media = makeFile(*store.itemFolder(id) + QStringLiteral("/episode.mp4"), "video");
    // Four ways to be unreadable: no JSON at all, a series number given as text, a state that does
    // not exist, and an object where the list should be.
    const QList<QByteArray> broken{
        "{not json",
        R"([{"id":"x","animeID":"21","episode":1,"state":"queued"}])",
        R"([{"id":"x","animeID":21,"episode":1,"state":"sleeping"}])",
        R"({"items":[]})",
    };
    for (const QByteArray &text : broken) {
        SCOPED_TRACE(text.toStdString());
        makeFile(store.indexPath(), text);
        const OfflineStore::Loaded loaded = store.load();
        EXPECT_TRUE(loaded.items.isEmpty());
        ASSERT_TRUE(loaded.setAside);
        // The load reports the name of the kept copy relative to the support folder, and its bytes
        // must equal what was written.
        QFile aside(support + u'/' + *loaded.setAside);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), text);
        // Cleared so that the next text starts without a kept copy from this one.
        aside.remove();
        EXPECT_TRUE(QFile::exists(media));
    }
    QFile::remove(store.indexPath());
    // A missing index is not an unreadable one, so nothing is set aside.
    EXPECT_FALSE(store.load().setAside);
}

TEST_F(OfflineStoreTest, DiskUsageCountsRegularFilesOnly)
{
    const QString folder = *store.itemFolder(id);
    makeFile(folder + QStringLiteral("/a.ts"), QByteArray(1000, 'a'));
    makeFile(folder + QStringLiteral("/video/b.ts"), QByteArray(24, 'b'));
    QFile::link(folder + QStringLiteral("/a.ts"), folder + QStringLiteral("/link.ts"));
    // The two files give 1000 + 24 = 1024. Following the link would count a.ts twice and give
    // 2024.
    EXPECT_EQ(diskUsage(folder), 1024);
    // A path to a single file gives its own size, and a missing path gives 0 instead of an error.
    EXPECT_EQ(diskUsage(folder + QStringLiteral("/a.ts")), 1000);
    EXPECT_EQ(diskUsage(folder + QStringLiteral("/missing")), 0);
}

} // namespace
} // namespace orvane
