// The Storage & Data room through the real window, from the lab hub: a group of settings cleared only once
// its question is answered, both caches cleared on disk without following a link out of the folder or
// touching what is no cache, the backup through the share dialog, the copied report, the rules, and the
// lab's reset that a room already open elsewhere follows at once, the trim at launch, and the caches' rows
// in a pad's window with their symbol and figure level with their texts; all without a QML warning.

#include "lab_room_flow.h"

#include "app/client/api_client.h"
#include "app/lab/lab_stores.h"
#include "app/lab/reading_store.h"
#include "app/lab/storage_store.h"
#include "app/links/spotlight_indexer.h"
#include "platform/directories.h"
#include "platform/settings.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace orvane;
using namespace orvane::test;

namespace {

class StorageFlow : public LabRoomFlow
{
protected:
    bool settled()
    {
        return waitUntil([&] { return root->labStores().hasStorage() && !root->labStores().storage().measuring(); });
    }

    // Where the middle of the row's title and detail stands, and where its symbol's and its figure's.
    struct RowMiddles
    {
        qreal texts = 0, symbol = 0, figure = 0;
    };
    std::optional<RowMiddles> middlesOf(const QString &row)
    {
        QQuickItem *detail = control(row + QStringLiteral(".detail"));
        QQuickItem *symbol = control(row + QStringLiteral(".symbol"));
        QQuickItem *figure = control(row + QStringLiteral(".figure"));
        if (!detail || !symbol || !figure || !detail->parentItem() || detail->parentItem()->childItems().isEmpty())
            return std::nullopt;
        const auto middle = [](QQuickItem *item) { return item->mapToScene(QPointF(0, item->height() / 2)).y(); };
        const qreal top = detail->parentItem()->childItems().first()->mapToScene(QPointF(0, 0)).y();
        const qreal bottom = detail->mapToScene(QPointF(0, detail->implicitHeight())).y();
        return RowMiddles{(top + bottom) / 2, middle(symbol), middle(figure)};
    }

    void answer(const QString &question, const QString &key)
    {
        ASSERT_TRUE(waitForRest(QStringLiteral("alert.card"))) << question.toStdString();
        click(QStringLiteral("dialog.") + key);
        ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("alert.card")); }));
    }
};

// The room alone in a pad's window, as on a desktop.
class StorageAloneFlow : public StorageFlow
{
protected:
    QByteArray idiom() const override { return QByteArrayLiteral("pad"); }
    QStringList launchArguments() const override
    {
        return StorageFlow::launchArguments() << QStringLiteral("--screen=LabStorage");
    }
};

} // namespace

TEST_F(StorageFlow, GroupsAndCachesClearOnlyOnTheirAnswerAndNeverLeaveTheFolder)
{
    Settings &settings = root->settings();
    settings.setText(QStringLiteral("flowgroup.a"), QStringLiteral("abc"));
    settings.setInteger(QStringLiteral("flowgroup.b"), 1);
    const QString caches = Directories::caches();
    const QString outside = testHome() + QStringLiteral("/outside");
    QDir().mkpath(outside);
    QDir().mkpath(caches + QStringLiteral("/alert-art"));
    for (const QString &path :
         {caches + QStringLiteral("/alert-art/orvane-alert-1.jpg"), outside + QStringLiteral("/kept.txt")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(250'000, 'x'));
    }
    ASSERT_TRUE(QFile::link(outside, caches + QStringLiteral("/outside-link")));

    NavigationStackModel *stack = openRoom(QStringLiteral("storage"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Storage & Data"));
    ASSERT_TRUE(settled());
    const Storage15Store &store = root->labStores().storage();
    EXPECT_GE(store.cacheBytes(), 250'000);
    EXPECT_EQ(textOf(QStringLiteral("storage.folder.figure")), storage15ByteText(store.cacheBytes()));
    EXPECT_EQ(textOf(QStringLiteral("storage.lastCleanup.detail")), QStringLiteral("never"));

    // A group: Cancel keeps it, Clear removes exactly its keys.
    const QString group = QStringLiteral("storage.bucket.flowgroup");
    reveal(QStringLiteral("storage.form"), group);
    EXPECT_EQ(textOf(group + QStringLiteral(".size")), storage15ByteText(3 + 11 + 8 + 11));
    click(group);
    answer(QStringLiteral("Clear Flowgroup?"), QStringLiteral("cancel"));
    EXPECT_TRUE(settings.contains(QStringLiteral("flowgroup.a")));
    click(group);
    answer(QStringLiteral("Clear Flowgroup?"), QStringLiteral("clear"));
    EXPECT_FALSE(settings.contains(QStringLiteral("flowgroup.a")));
    EXPECT_FALSE(settings.contains(QStringLiteral("flowgroup.b")));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(shown(group));
    EXPECT_NE(textOf(QStringLiteral("storage.lastCleanup.detail")), QStringLiteral("never"));

    // Both caches: the folder's own files go; the link goes as a link; the index stays.
    reveal(QStringLiteral("storage.form"), QStringLiteral("storage.clearCaches"));
    click(QStringLiteral("storage.clearCaches"));
    answer(QStringLiteral("Clear both caches?"), QStringLiteral("cancel"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(QFile::exists(caches + QStringLiteral("/alert-art/orvane-alert-1.jpg")));
    click(QStringLiteral("storage.clearCaches"));
    answer(QStringLiteral("Clear both caches?"), QStringLiteral("clear"));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(QFile::exists(caches + QStringLiteral("/alert-art")));
    EXPECT_FALSE(QFileInfo(caches + QStringLiteral("/outside-link")).isSymLink());
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/kept.txt")));
    EXPECT_EQ(store.cacheBytes(), 0);
    EXPECT_EQ(textOf(QStringLiteral("storage.folder.figure")), QStringLiteral("0 KB"));
    EXPECT_EQ(textOf(QStringLiteral("storage.urlCache.figure")), QStringLiteral("0 KB"));
    QStringList left = QDir(caches).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    left.removeAll(SpotlightIndexer::indexFileName);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

TEST_F(StorageFlow, TheBackupTheReportTheRulesAndTheResetThatAnOpenRoomFollows)
{
    Settings &settings = root->settings();
    // Signed in, so that the keyring holds the session: none of it may reach the backup.
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    // The Reading Comfort room is opened first, so its store is alive when the lab is reset.
    NavigationStackModel *stack = openRoom(QStringLiteral("reading"));
    ASSERT_TRUE(stack);
    root->labStores().reading().setCanvas(Reading15Canvas::sepia);
    ASSERT_TRUE(leaveRoom(stack));
    ASSERT_TRUE(openRoom(QStringLiteral("storage")));
    ASSERT_TRUE(settled());

    // The backup, made on the tap, through the share dialog.
    reveal(QStringLiteral("storage.form"), QStringLiteral("storage.export"));
    click(QStringLiteral("storage.export"));
    ASSERT_TRUE(waitForRest(QStringLiteral("share.card")));
    click(QStringLiteral("share.copy"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::clipboard()->text().startsWith(u'{'); }));
    const QJsonObject backup = QJsonDocument::fromJson(QGuiApplication::clipboard()->text().toUtf8()).object();
    EXPECT_EQ(backup.value(u"app").toString(), QStringLiteral("OrvaneAnime"));
    const QString exported = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(exported.contains(standin->demoPassword()));
    EXPECT_FALSE(exported.contains(APIClient::cookieKey));
    EXPECT_FALSE(exported.contains(u"cookie", Qt::CaseInsensitive));
    EXPECT_EQ(backup[u"preferences"][Reading15Store::canvasKey], QJsonValue(QStringLiteral("sepia")));
    click(QStringLiteral("share.done"));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("share.card")); }));

    // The report, copied; the label changes once and stays.
    reveal(QStringLiteral("storage.form"), QStringLiteral("storage.copy"));
    EXPECT_EQ(textOf(QStringLiteral("storage.copy")), QStringLiteral("Copy storage report"));
    click(QStringLiteral("storage.copy"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("storage.copy")) == u"Report copied"; }));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(u"OrvaneAnime 1.5.0 (150) storage report\nTotal: "));

    // The rules: the switch and the stepper write at once; the stepper stops at its ends.
    reveal(QStringLiteral("storage.form"), QStringLiteral("storage.capStepper"));
    click(QStringLiteral("storage.autoClean"));
    EXPECT_TRUE(waitUntil([&] { return settings.flag(Storage15Store::autoCleanKey) == false; }));
    QQuickItem *stepper = control(QStringLiteral("storage.capStepper"));
    ASSERT_TRUE(stepper);
    stepper->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(waitUntil([&] { return settings.integer(Storage15Store::capKey) == 250; }));
    EXPECT_EQ(textOf(QStringLiteral("storage.cap.detail")), QStringLiteral("250 MB"));
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(waitUntil([&] { return settings.integer(Storage15Store::capKey) == 500; }));

    // The reset: the Reading Comfort store shows its defaults at once and writes nothing back.
    reveal(QStringLiteral("storage.form"), QStringLiteral("storage.reset"));
    click(QStringLiteral("storage.reset"));
    answer(QStringLiteral("Reset the Lab?"), QStringLiteral("reset"));
    EXPECT_EQ(root->labStores().reading().canvas(), Reading15Canvas::black);
    EXPECT_FALSE(settings.contains(Reading15Store::canvasKey));
    EXPECT_EQ(settings.integer(Storage15Store::capKey), 500);
    EXPECT_EQ(settings.flag(Storage15Store::autoCleanKey), false);
    ASSERT_TRUE(settled());
    const QList<Storage15Bucket> &buckets = root->labStores().storage().buckets();
    const auto lab = std::find_if(buckets.begin(), buckets.end(), [](const auto &b) { return b.name == u"lab15"; });
    ASSERT_NE(lab, buckets.end());
    EXPECT_EQ(lab->keys,
              (QStringList{Storage15Store::autoCleanKey, Storage15Store::capKey, Storage15Store::lastCleanupKey}));
    EXPECT_TRUE(shown(QStringLiteral("storage.bucket.lab15")));
}

TEST_F(StorageFlow, CleanOnLaunchTrimsTheCachesFolderToTheCapAtTheNextLaunch)
{
    root->settings().setInteger(Storage15Store::capKey, 50);
    const QString big = Directories::caches() + QStringLiteral("/alert-art/big.jpg");
    const QString recent = Directories::caches() + QStringLiteral("/recent.json");
    QDir().mkpath(Directories::caches() + QStringLiteral("/alert-art"));
    for (const QString &path : {big, recent}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sparse: its size counts, and costs the disk nothing.
        ASSERT_TRUE(file.resize(path == big ? 60'000'000 : 1000));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(path == big ? -10 : 0),
                                     QFileDevice::FileModificationTime));
    }
    restart();
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(big); }));
    EXPECT_TRUE(QFile::exists(recent));
}

TEST_F(StorageAloneFlow, TheCachesRowsKeepTheirSymbolAndFigureLevelWithTheirTexts)
{
    ASSERT_TRUE(settled());
    for (const QString &row : {QStringLiteral("storage.folder"), QStringLiteral("storage.urlCache")}) {
        reveal(QStringLiteral("storage.form"), row);
        ASSERT_TRUE(waitForRest(row + QStringLiteral(".figure"))) << row.toStdString();
        const std::optional<RowMiddles> middles = middlesOf(row);
        ASSERT_TRUE(middles) << row.toStdString();
        EXPECT_NEAR(middles->figure, middles->texts, 2.0) << row.toStdString();
        EXPECT_NEAR(middles->symbol, middles->texts, 2.0) << row.toStdString();
    }
}
