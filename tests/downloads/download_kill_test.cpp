// A download process killed in mid-transfer: the episode it had finished stays saved, the segments it had
// finished are not fetched again, and the transfer completes when the process runs again.

#include "downloads_fixture.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryFile>

#include <csignal>

namespace orvane::test {
namespace {

using State = DownloadItem::State;

class DownloadKillTest : public DownloadsFixture
{
protected:
    QString animeFile()
    {
        // The file closes when it goes out of scope, so the JSON is fully written before a worker
        // is given the path.
        const QString path = testHome() + QStringLiteral("/anime.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(anime.toJson()).toJson());
        return path;
    }

    void startWorker(QProcess &worker, const QStringList &episodes)
    {
        // A child process gets the environment as it is at its start, so the addresses have to be
        // exported first.
        standin->exportEnvironment();
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(QStringLiteral(ORVANE_DOWNLOAD_WORKER), QStringList{support(), animeFile()} + episodes);
        ASSERT_TRUE(worker.waitForStarted());
    }

    // Read from disk on each call, since another process does the writing.
    QList<DownloadItem> index() const { return OfflineStore(support()).load().items; }

    int finishedSegments(const QString &id) const
    {
        int count = 0;
        // Video and audio segments are counted together; names that do not end in .m4s are left
        // out.
        QDirIterator it(OfflineStore(support()).mediaRoot() + u'/' + id, {QStringLiteral("segment-*.m4s")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++count;
        }
        return count;
    }
};

TEST_F(DownloadKillTest, AKilledTransferLosesNothingAndCompletesAfterTheRestart)
{
    downloads.reset(); // the worker process owns the folder
    resolveTo(packageReply());

    QProcess first;
    startWorker(first, {QStringLiteral("1")});
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_EQ(first.exitCode(), 0);
    ASSERT_EQ(index().size(), 1);
    const DownloadItem saved = index().first();
    ASSERT_EQ(saved.state, State::Downloaded);

    // The second episode hangs on one segment; the process dies while the others are arriving.
    standin->setFault({.host = QStringLiteral("media"),
                       .path = QStringLiteral("/package/short/video/segment-012.m4s"),
                       .hang = true,
                       .times = 1});
    QProcess second;
    startWorker(second, {QStringLiteral("2")});
    QString running;
    ASSERT_TRUE(waitUntil(
        [&] {
            // The hanging segment keeps the item active, so the kill cannot come after its end,
            // and 20 finished segments give the restart something to keep.
            for (const DownloadItem &item : index()) {
                if (item.episode == 2 && item.isActive() && finishedSegments(item.id) >= 20)
                    running = item.id;
            }
            return !running.isEmpty();
        },
        std::chrono::seconds(60)));
    ::kill(pid_t(second.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the worker had no chance to tidy up. The files are counted once
    // it is gone.
    ASSERT_TRUE(second.waitForFinished(10000));
    const int keptSegments = finishedSegments(running);
    // Both episodes use the same package, so this address was already asked for by the first one.
    // The later check therefore compares with this count, not with 1.
    const int fetchedBefore = int(
        standin->requests(QStringLiteral("media"), QStringLiteral("/package/short/video/segment-000.m4s")).size());

    // The finished episode is untouched.
    ASSERT_EQ(index().size(), 2);
    EXPECT_EQ(index().first(), saved);
    EXPECT_TRUE(OfflineStore(support()).resolve(saved.relativeLocation));

    QProcess third;
    startWorker(third, {});
    ASSERT_TRUE(third.waitForFinished(60000));
    EXPECT_EQ(third.exitCode(), 0);
    const QList<DownloadItem> after = index();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.first(), saved);
    EXPECT_EQ(after.last().state, State::Downloaded) << after.last().note.toStdString();
    EXPECT_GT(keptSegments, 0);
    QDirIterator source(QStringLiteral(ORVANE_STANDIN_MEDIA_DIR "/offline"), {QStringLiteral("segment-*.m4s")},
                        QDir::Files, QDirIterator::Subdirectories);
    int all = 0;
    while (source.hasNext()) {
        source.next();
        ++all;
    }
    EXPECT_EQ(finishedSegments(running), all);
    // Segments finished before the kill were not fetched again.
    EXPECT_EQ(standin->requests(QStringLiteral("media"), QStringLiteral("/package/short/video/segment-000.m4s")).size(),
              fetchedBefore);
}

} // namespace
} // namespace orvane::test
