// The engine against a stand-in service: a plain file and an encrypted package saved with their captions
// and played from disk, the faults that end as "failed", removal, retries and an unreadable index.

#include "downloads_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

namespace orvane::test {
namespace {

using State = DownloadItem::State;

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

TEST_F(DownloadsFixture, SavesAPlainFileWithItsCaptionsAndPlaysItFromDisk)
{
    const DownloadItem item = download(1);
    ASSERT_EQ(item.state, State::Downloaded) << item.note.toStdString();
    EXPECT_EQ(item.mediaKind, DownloadItem::MediaKind::File);
    EXPECT_DOUBLE_EQ(item.progress, 1);
    const QString folder = downloads->store().mediaRoot() + u'/' + item.id;
    // Comparing the whole list also catches a leftover partial file.
    EXPECT_EQ(filesBelow(folder), (QStringList{QStringLiteral("captions.vtt"), QStringLiteral("episode.mp4")}));
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/episode.mp4")).size(),
              QFileInfo(QStringLiteral(ORVANE_STANDIN_MEDIA_DIR "/video.mp4")).size());
    EXPECT_GT(item.bytesOnDisk, 100000);

    const PlaybackRoute route = downloads->offlineRoute(item.id);
    EXPECT_EQ(route.key, routeKey(anime.id, 1));
    EXPECT_EQ(route.url, QUrl::fromLocalFile(folder + QStringLiteral("/episode.mp4")));
    ASSERT_TRUE(route.subtitleURL);
    EXPECT_EQ(*route.subtitleURL, QUrl::fromLocalFile(folder + QStringLiteral("/captions.vtt")));
    EXPECT_FALSE(route.subtitleMessage);
    EXPECT_EQ(route.episodeLabel, QStringLiteral("Episode 1 · Offline"));
    EXPECT_EQ(route.language, QStringLiteral("eng"));
    // An offline route has neither a reload nor a next episode, but it keeps a remote https
    // address beside the local one.
    EXPECT_FALSE(route.reload);
    EXPECT_FALSE(route.next);
    ASSERT_TRUE(route.remoteFallback);
    EXPECT_EQ(route.remoteFallback->scheme(), QStringLiteral("https"));

    // The same episode in the same language is not queued twice.
    EXPECT_EQ(downloads->enqueue(anime, {1}, QStringLiteral("eng")), 0);
}

TEST_F(DownloadsFixture, SavesAnEncryptedPackageThatPlaysBackWhole)
{
    resolveTo(packageReply());
    const DownloadItem item = download(2);
    ASSERT_EQ(item.state, State::Downloaded) << item.note.toStdString();
    EXPECT_EQ(item.mediaKind, DownloadItem::MediaKind::Package);
    const QString folder = downloads->store().mediaRoot() + u'/' + item.id;
    const QStringList files = filesBelow(folder);
    // Files are saved under the engine's own names, not the server's: segment-000.m4s has three
    // digits there and five here, and init_1.mp4 becomes init-1.mp4. A server name that slipped
    // through would fail the match.
    static const QRegularExpression ours(QStringLiteral(
        R"(^(captions\.vtt|index\.m3u8|(video|audio)/(index\.m3u8|init-1\.mp4|key-1\.key|segment-\d{5}\.m4s))$)"));
    for (const QString &file : files)
        EXPECT_TRUE(ours.match(file).hasMatch()) << file.toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("audio/init-1.mp4")));
    // The key lies beside the segments, so playback needs no request for it.
    EXPECT_TRUE(files.contains(QStringLiteral("video/key-1.key")));
    EXPECT_EQ(files.filter(QStringLiteral("video/segment-")).size(), 18);

    // The saved package decodes from disk alone: keys, initialization sections and both renditions.
    QProcess ffmpeg;
    const QString copy = testHome() + QStringLiteral("/copy.mp4");
    // Copying the streams still reads and decrypts the segments but encodes nothing. By default
    // ffmpeg's HLS reader accepts only certain file extensions, hence the option that allows all
    // of them.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-allowed_extensions"), QStringLiteral("ALL"), QStringLiteral("-i"),
                  folder + QStringLiteral("/index.m3u8"), QStringLiteral("-c"), QStringLiteral("copy"), copy});
    ASSERT_TRUE(ffmpeg.waitForFinished(60000));
    EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_type:format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                 copy});
    ASSERT_TRUE(probe.waitForFinished(30000));
    const QString report = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(report.contains(QStringLiteral("video")) && report.contains(QStringLiteral("audio")))
        << report.toStdString();
    // The stream types are printed first and the duration last, so the last non-empty line is the
    // number. A missing segment would shorten it.
    EXPECT_NEAR(report.split(u'\n', Qt::SkipEmptyParts).last().toDouble(), ORVANE_STANDIN_MEDIA_SECONDS, 0.5);

    // Every segment was fetched once.
    EXPECT_EQ(standin->requests(QStringLiteral("media"), QStringLiteral("/package/short/video/segment-000.m4s")).size(),
              1);
}

TEST_F(DownloadsFixture, FaultsEndAsFailedWithANote)
{
    const QString media = standin->mediaUrl().toString();
    struct Case
    {
        const char *name;
        QJsonObject reply;
        // Empty where the reply itself carries the fault.
        std::optional<Fault> mediaFault;
        QString note;
    };
    QJsonObject refused = packageReply();
    refused.insert(QStringLiteral("downloadAllowed"), false);
    QJsonObject live = packageReply();
    live.insert(QStringLiteral("streamUrl"), media + QStringLiteral("/package/live/index.m3u8"));
    QJsonObject plain = packageReply();
    // When a reply has a download address beside its stream, that address is the one used: this
    // case and the insecure one fail over it although their package is intact.
    plain.insert(QStringLiteral("downloadUrl"), media + QStringLiteral("/stream/%1/10/video.mp4").arg(anime.id));
    QJsonObject insecure = packageReply();
    // Plain http is refused even for a loopback address.
    insecure.insert(QStringLiteral("downloadUrl"), QStringLiteral("http://127.0.0.3/stream/video.mp4"));
    const QList<Case> cases{
        {"refused", refused, std::nullopt, QStringLiteral("Saving this episode offline is not allowed.")},
        {"failing segment", packageReply(),
         Fault{.host = QStringLiteral("media"),
               .path = QStringLiteral("/package/short/video/segment-004.m4s"),
               .status = 500},
         QStringLiteral("The server refused the download (HTTP 500).")},
        {"failing video playlist", packageReply(),
         Fault{
             .host = QStringLiteral("media"), .path = QStringLiteral("/package/short/video/index.m3u8"), .status = 500},
         QStringLiteral("The server refused the download (HTTP 500).")},
        {"failing audio playlist", packageReply(),
         Fault{
             .host = QStringLiteral("media"), .path = QStringLiteral("/package/short/audio/index.m3u8"), .status = 404},
         QStringLiteral("The server refused the download (HTTP 404).")},
        {"live", live, std::nullopt, QStringLiteral("Live streams cannot be saved offline.")},
        {"cut body", plain,
         Fault{.host = QStringLiteral("media"),
               .path = QStringLiteral("/stream/%1/10/video.mp4").arg(anime.id),
               .breakOffAfterBytes = 200000},
         QStringLiteral("The download was cut short.")},
        {"insecure", insecure, std::nullopt, QStringLiteral("The download address is not secure.")},
    };
    // Each case gets an episode of its own, so no item or folder is left over from the case
    // before. The counter runs from 3 to 8; the cut body uses 10, because its address names that
    // episode, and leaves the counter alone.
    int episode = 3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The stream reply is itself set as a fault, so clearing removes it too and it has to be
        // set again afterwards.
        standin->clearFaults();
        resolveTo(c.reply);
        if (c.mediaFault)
            standin->setFault(*c.mediaFault);
        // The string view makes this a comparison of text; two plain char pointers would compare
        // addresses.
        const DownloadItem item = download(c.name == std::string_view("cut body") ? 10 : episode++);
        EXPECT_EQ(item.state, State::Failed);
        EXPECT_EQ(item.note, c.note);
        // A failed item has no location, and asking for its offline route throws instead of
        // returning a broken one.
        EXPECT_FALSE(item.relativeLocation);
        EXPECT_THROW(downloads->offlineRoute(item.id), AppFailure);
        // Nothing half-written is left looking like a finished file.
        for (const QString &file : filesBelow(downloads->store().mediaRoot() + u'/' + item.id))
            EXPECT_FALSE(file.endsWith(QLatin1String(".part")) || file == u"episode.mp4" || file == u"index.m3u8")
                << file.toStdString();
    }
}

TEST_F(DownloadsFixture, APackagesTwoPlaylistsAreAskedForAtOnce)
{
    // The video's playlist never answers: the audio's is asked for all the same, before it.
    resolveTo(packageReply());
    standin->setFault(
        {.host = QStringLiteral("media"), .path = QStringLiteral("/package/short/video/index.m3u8"), .hang = true});
    // The fixture's download helper would wait for an end that the hanging playlist prevents, so
    // the episode is queued directly.
    ASSERT_EQ(downloads->enqueue(anime, {4}, QStringLiteral("eng")), 1);
    EXPECT_TRUE(waitUntil(
        [&] {
            return !standin->requests(QStringLiteral("media"), QStringLiteral("/package/short/audio/index.m3u8"))
                        .isEmpty();
        },
        std::chrono::seconds(30)));
    const QString id = downloads->items().first().id;
    // Still pending, so the audio request went out while the video's was unanswered.
    EXPECT_TRUE(downloads->item(id)->isPending());
    // Removal in mid-transfer takes the item and its folder away before the call returns; nothing
    // waits in between.
    downloads->remove(id);
    EXPECT_TRUE(downloads->items().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(downloads->store().mediaRoot() + u'/' + id));
}

TEST_F(DownloadsFixture, AFailingPlaylistEndsThePackageWithoutWaitingForTheOther)
{
    // The audio's playlist is refused while the video's never answers: the refusal ends the download at
    // once, with its own note, rather than after the video's time-out with that one's.
    resolveTo(packageReply());
    standin->setFault(
        {.host = QStringLiteral("media"), .path = QStringLiteral("/package/short/video/index.m3u8"), .hang = true});
    standin->setFault(
        {.host = QStringLiteral("media"), .path = QStringLiteral("/package/short/audio/index.m3u8"), .status = 404});
    ASSERT_EQ(downloads->enqueue(anime, {5}, QStringLiteral("eng")), 1);
    const QString id = downloads->items().first().id;
    ASSERT_TRUE(waitUntil([&] { return downloads->item(id)->state == State::Failed; }, std::chrono::seconds(20)));
    // The state alone would not show which playlist ended the download; the 404 belongs to the
    // audio.
    EXPECT_EQ(downloads->item(id)->note, QStringLiteral("The server refused the download (HTTP 404)."));
}

TEST_F(DownloadsFixture, RetryRemoveAndDownloadAgain)
{
    resolveTo(packageReply());
    // Both playlists load here and the audio's initialization section is refused, so the failure
    // comes after the package was read.
    standin->setFault(
        {.host = QStringLiteral("media"), .path = QStringLiteral("/package/short/audio/init_1.mp4"), .status = 403});
    DownloadItem item = download(1);
    ASSERT_EQ(item.state, State::Failed);
    EXPECT_EQ(item.note, QStringLiteral("The server refused the download (HTTP 403)."));

    standin->clearFaults();
    resolveTo(packageReply());
    // Retry works on the same item, so its id and folder stay valid.
    downloads->retry(item.id);
    ASSERT_TRUE(
        waitUntil([&] { return downloads->item(item.id)->state == State::Downloaded; }, std::chrono::seconds(60)));
    // Success leaves the attempt count at zero.
    EXPECT_EQ(downloads->item(item.id)->attempts, 0);
    const QString folder = downloads->store().mediaRoot() + u'/' + item.id;

    // Retry leaves a saved item alone; downloading again replaces it whatever its state.
    downloads->retry(item.id);
    EXPECT_EQ(downloads->item(item.id)->state, State::Downloaded);
    downloads->downloadAgain(item.id);
    // Checked without waiting: the item is pending and its old playlist gone as soon as the call
    // returns.
    EXPECT_TRUE(downloads->item(item.id)->isPending());
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/index.m3u8")));
    ASSERT_TRUE(
        waitUntil([&] { return downloads->item(item.id)->state == State::Downloaded; }, std::chrono::seconds(60)));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/index.m3u8")));

    // An item without its title record cannot be fetched again, and says where to go instead.
    DownloadItem orphan = downloads->items().first();
    {
        // The record is taken out of a copy, saved to the index and loaded by a new engine. The
        // state is set to failed because retry would pass over a saved item without complaint.
        QList<DownloadItem> items = downloads->items();
        items.first().anime.reset();
        items.first().state = State::Failed;
        ASSERT_TRUE(downloads->store().save(items));
        buildDownloads();
    }
    try {
        downloads->retry(orphan.id);
        // Reached only if nothing was thrown. The exception is caught by hand because its text is
        // checked as well.
        ADD_FAILURE() << "retried without a title record";
    } catch (const AppFailure &failure) {
        EXPECT_EQ(failure.text(), QStringLiteral("Open this anime's detail page to queue a fresh download."));
    }
    EXPECT_THROW(downloads->downloadAgain(orphan.id), AppFailure);
    // The refusal comes before anything is deleted, so the old files survive.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/index.m3u8")));

    downloads->remove(orphan.id);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(downloads->items().isEmpty());
    // A new engine reads the index again, which shows that the removal was written to disk and not
    // just to memory.
    buildDownloads();
    EXPECT_TRUE(downloads->items().isEmpty());
}

TEST_F(DownloadsFixture, AnUnreadableIndexDeletesNothing)
{
    const DownloadItem item = download(1);
    ASSERT_EQ(item.state, State::Downloaded);
    // The engine goes first, so it cannot write its index over the damaged one.
    downloads.reset();
    const QString index = support() + QStringLiteral("/downloads.json");
    QFile file(index);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The array breaks off inside its first object, so it cannot be parsed.
    file.write("[{\"id\": 12");
    file.close();

    buildDownloads();
    EXPECT_TRUE(downloads->items().isEmpty());
    EXPECT_TRUE(downloads->indexNote().contains(QStringLiteral("could not be read")));
    // No item points to this folder any more. A clean-up that deletes folders unknown to the index
    // would wipe every saved episode here, so it must not act on an index that failed to load.
    EXPECT_TRUE(QFileInfo::exists(downloads->store().mediaRoot() + u'/' + item.id + QStringLiteral("/episode.mp4")));
    // The damaged index is kept under another name, which frees its own name for the new one.
    EXPECT_EQ(QDir(support()).entryList({QStringLiteral("downloads.json.unreadable-*")}).size(), 1);
    // New downloads work beside the kept files.
    EXPECT_EQ(download(2).state, State::Downloaded);
}

TEST_F(DownloadsFixture, ASavedEpisodeWhoseFileWentIsFailedNotDeleted)
{
    const DownloadItem item = download(1);
    ASSERT_EQ(item.state, State::Downloaded);
    const QString folder = downloads->store().mediaRoot() + u'/' + item.id;
    // The file is removed while no engine runs, so the loss has to be noticed when the next one
    // loads the index.
    downloads.reset();
    QFile::remove(folder + QStringLiteral("/episode.mp4"));
    buildDownloads();
    // The item keeps its id, and only its state and note tell of the loss, so it can still be
    // downloaded again.
    const DownloadItem after = *downloads->item(item.id);
    EXPECT_EQ(after.state, State::Failed);
    EXPECT_EQ(after.note, QStringLiteral("The saved file is missing. Download it again."));
    // The rest of the folder is left as it was.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/captions.vtt")));
}

} // namespace
} // namespace orvane::test
