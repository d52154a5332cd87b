// Voice notes end to end on this machine: recorded from a source the test feeds through the real
// encoder, probed with ffprobe, played back through the audio-only libmpv player and heard at the output
// of a sound server of the test's own; and another user's
// bytes that are no voice note (a playlist, an address, garbage) fail without being followed anywhere.

#include "test_support.h"

#include "platform/voice_note_player.h"
#include "platform/voice_recorder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <numbers>

namespace orvane {
namespace {

using namespace std::chrono_literals;

constexpr int rate = 44100;

// What the test steers of a fed source: it gives a tone of `total` samples, then blocks like a quiet
// device until the test releases it, and then gives silence.
struct Feed
{
    explicit Feed(int64_t total) : total(total) {}

    std::mutex lock;
    std::condition_variable changed;
    int64_t total;
    int64_t given = 0;
    bool drained = false;
    bool released = false;
    bool closed = false; // the recording's thread has let the source go: its report is posted

    void waitClosed()
    {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return closed; });
    }

    bool isDrained()
    {
        const std::lock_guard guard(lock);
        return drained;
    }

    void release()
    {
        const std::lock_guard guard(lock);
        released = true;
        changed.notify_all();
    }
};

class FedSource final : public SampleSource
{
public:
    explicit FedSource(std::shared_ptr<Feed> feed, QString openError = {})
        : m_feed(std::move(feed)), m_openError(std::move(openError))
    {
    }

    ~FedSource() override
    {
        const std::lock_guard guard(m_feed->lock);
        m_feed->closed = true;
        m_feed->changed.notify_all();
    }

    QString open() override { return m_openError; }

    QString read(std::span<int16_t> samples) override
    {
        std::unique_lock guard(m_feed->lock);
        for (int16_t &sample : samples) {
            if (m_feed->given < m_feed->total) {
                const double phase = 2 * std::numbers::pi * 440 * double(m_feed->given++) / rate;
                sample = int16_t(std::lround(12000 * std::sin(phase)));
            } else {
                m_feed->drained = true;
                m_feed->changed.wait(guard, [&] { return m_feed->released; });
                sample = 0;
            }
        }
        return {};
    }

private:
    std::shared_ptr<Feed> m_feed;
    QString m_openError;
};

VoiceRecorder::SourceFactory fed(std::shared_ptr<Feed> feed)
{
    return [feed] { return std::make_unique<FedSource>(feed); };
}

// Records `seconds` of tone and returns the file.
QByteArray record(double seconds)
{
    auto feed = std::make_shared<Feed>(int64_t(seconds * rate));
    VoiceRecorder recorder(fed(feed));
    QSignalSpy finished(&recorder, &VoiceRecorder::finished);
    recorder.start();
    EXPECT_TRUE(test::waitUntil([&] { return recorder.recording() && feed->isDrained(); }));
    recorder.stop();
    feed->release();
    EXPECT_TRUE(test::waitUntil([&] { return finished.count() == 1; }));
    EXPECT_FALSE(recorder.recording());
    return finished.isEmpty() ? QByteArray() : finished.first().first().toByteArray();
}

QString saved(const QByteArray &bytes, const QString &name)
{
    const QString path = test::testHome() + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
}

QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("format=format_name,duration:stream=codec_name,"
                                  "sample_rate,channels"),
                   QStringLiteral("-of"), QStringLiteral("json"), path});
    EXPECT_TRUE(ffprobe.waitForFinished(30000));
    EXPECT_EQ(ffprobe.exitCode(), 0) << ffprobe.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

// A sound server of the test's own: a PulseAudio daemon in a runtime folder below the test's home, with
// one null sink as its default output, whose monitor the test records. The test process is its client.
class SoundServer
{
public:
    SoundServer()
    {
        const QString runtime = test::testHome() + QStringLiteral("/pulse");
        QDir().mkpath(runtime);
        m_socket = runtime + QStringLiteral("/native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime);
        environment.insert(QStringLiteral("HOME"), runtime);
        // No D-Bus: the daemon would claim its name on the session bus, which a daemon of another test
        // running beside this one may hold already, and it would then refuse to start.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + runtime + QStringLiteral("/no-bus"));
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
             QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=out rate=%1 channels=1").arg(rate),
             QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + m_socket).toUtf8());
    }

    ~SoundServer()
    {
        m_recorder.kill();
        m_recorder.waitForFinished(5000);
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
        qunsetenv("PULSE_SERVER");
    }

    // Once the daemon answers a client: its socket's file alone shows the socket bound, not the daemon
    // serving it, and on a busy machine a player that came that early went on without sound.
    bool ready()
    {
        return test::waitUntil([&] { return QFile::exists(m_socket) || m_daemon.state() == QProcess::NotRunning; })
            && test::waitUntil(
                   [&] {
                       if (m_daemon.state() != QProcess::Running)
                           return true;
                       QProcess info;
                       info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
                       return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit
                           && info.exitCode() == 0;
                   },
                   20s)
            && m_daemon.state() == QProcess::Running;
    }

    QByteArray log() { return m_daemon.readAll(); }

    // Records what the server plays, as 16-bit mono samples. It returns once the recorder's stream is up:
    // the sink's monitor gives silence while nothing plays, so its first bytes show it recording.
    void startRecording()
    {
        m_recorder.start(QStringLiteral("parec"),
                         {QStringLiteral("--device=out.monitor"), QStringLiteral("--raw"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(rate),
                          QStringLiteral("--channels=1")});
        EXPECT_TRUE(m_recorder.waitForStarted());
        EXPECT_TRUE(test::waitUntil([&] { return m_recorder.bytesAvailable() > 0; }, 20s))
            << m_recorder.readAllStandardError().toStdString();
    }

    // Everything recorded so far.
    const std::vector<int16_t> &heard()
    {
        m_bytes += m_recorder.readAllStandardOutput();
        m_samples.resize(size_t(m_bytes.size()) / sizeof(int16_t));
        // Nothing recorded gives no samples (and no buffer to copy into).
        if (!m_samples.empty())
            std::memcpy(m_samples.data(), m_bytes.constData(), m_samples.size() * sizeof(int16_t));
        return m_samples;
    }

private:
    QString m_socket;
    QProcess m_daemon;
    QProcess m_recorder;
    QByteArray m_bytes;
    std::vector<int16_t> m_samples;
};

int peak(const std::vector<int16_t> &samples)
{
    int loudest = 0;
    for (const int16_t sample : samples)
        loudest = std::max(loudest, std::abs(int(sample)));
    return loudest;
}

TEST(VoiceRecorder, RecordsMpeg4AacAt44100HzMonoOfTheRecordedLength)
{
    for (const double seconds : {1.5, 0.01}) {
        SCOPED_TRACE(seconds);
        const QByteArray file = record(seconds);
        ASSERT_FALSE(file.isEmpty());
        const QJsonObject info = probe(saved(file, QStringLiteral("note.m4a")));
        EXPECT_TRUE(info[u"format"][u"format_name"].toString().contains(u"mp4"));
        const QJsonArray streams = info[u"streams"].toArray();
        ASSERT_EQ(streams.size(), 1);
        EXPECT_EQ(streams[0][u"codec_name"].toString(), u"aac");
        EXPECT_EQ(streams[0][u"sample_rate"].toString(), u"44100");
        EXPECT_EQ(streams[0][u"channels"].toInt(), 1);
        // The tone, and at most the one read that was under way when the stop came.
        const double length = info[u"format"][u"duration"].toString().toDouble();
        const double chunk = double(VoiceRecorder::chunkSamples) / rate;
        EXPECT_GE(length, seconds - 0.001);
        EXPECT_LE(length, seconds + 2 * chunk + 0.001);
    }
}

TEST(VoiceRecorder, ReportsOnlyTheNewestRecording)
{
    std::vector<std::shared_ptr<Feed>> feeds{std::make_shared<Feed>(rate), std::make_shared<Feed>(rate),
                                             std::make_shared<Feed>(rate / 2), std::make_shared<Feed>(rate / 10)};
    size_t made = 0;
    VoiceRecorder recorder([&] { return std::make_unique<FedSource>(feeds.at(made++)); });
    QSignalSpy started(&recorder, &VoiceRecorder::started);
    QSignalSpy finished(&recorder, &VoiceRecorder::finished);
    QSignalSpy failed(&recorder, &VoiceRecorder::failed);

    // Restarted while it records: the first recording is dropped, though it ends right after.
    recorder.start();
    ASSERT_TRUE(test::waitUntil([&] { return recorder.recording() && feeds[0]->isDrained(); }));
    recorder.start();
    EXPECT_FALSE(recorder.recording());
    feeds[0]->release();

    // Stopped, and restarted once its file is already on its way: that file is dropped too.
    ASSERT_TRUE(test::waitUntil([&] { return recorder.recording() && feeds[1]->isDrained(); }));
    recorder.stop();
    feeds[1]->release();
    feeds[1]->waitClosed();
    recorder.start();

    ASSERT_TRUE(test::waitUntil([&] { return recorder.recording() && feeds[2]->isDrained(); }));
    recorder.stop();
    feeds[2]->release();
    ASSERT_TRUE(test::waitUntil([&] { return finished.count() == 1; }));
    test::unwind();
    EXPECT_EQ(started.count(), 3);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(failed.isEmpty());
    // The half-second recording's file, not one of the two longer ones.
    const QJsonObject info = probe(saved(finished.first().first().toByteArray(), QStringLiteral("third.m4a")));
    EXPECT_LT(info[u"format"][u"duration"].toString().toDouble(), 0.7);

    // Cancelled: nothing at all is reported.
    recorder.start();
    ASSERT_TRUE(test::waitUntil([&] { return recorder.recording() && feeds[3]->isDrained(); }));
    recorder.cancel();
    EXPECT_FALSE(recorder.recording());
    feeds[3]->release();
    feeds[3]->waitClosed();
    test::unwind();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(failed.isEmpty());
}

TEST(VoiceRecorder, FailsClearlyWithoutASource)
{
    // A source that cannot open, and the desktop's own with no sound server to reach.
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + test::testHome() + QStringLiteral("/no-server")).toUtf8());
    const std::vector<VoiceRecorder::SourceFactory> sources{
        [] { return std::make_unique<FedSource>(std::make_shared<Feed>(0), QStringLiteral("No device")); },
        desktopAudioSource};
    for (const auto &source : sources) {
        VoiceRecorder recorder(source);
        QSignalSpy started(&recorder, &VoiceRecorder::started);
        QSignalSpy failed(&recorder, &VoiceRecorder::failed);
        recorder.start();
        ASSERT_TRUE(test::waitUntil([&] { return failed.count() == 1; }));
        EXPECT_FALSE(failed.first().first().toString().isEmpty());
        EXPECT_TRUE(started.isEmpty());
        EXPECT_FALSE(recorder.recording());
    }
}

TEST(VoiceNotePlayer, PlaysARecordedNoteToItsEnd)
{
    const QByteArray note = record(0.8);
    VoiceNotePlayer player;
    QSignalSpy started(&player, &VoiceNotePlayer::started);
    QSignalSpy finished(&player, &VoiceNotePlayer::finished);
    QSignalSpy failed(&player, &VoiceNotePlayer::failed);
    player.play(note);
    EXPECT_TRUE(player.playing());
    ASSERT_TRUE(test::waitUntil([&] { return finished.count() == 1 || !failed.isEmpty(); }, 20s));
    ASSERT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
    ASSERT_EQ(started.count(), 1);
    EXPECT_NEAR(started.first().first().toDouble(), 0.8, 0.1);
    EXPECT_FALSE(player.playing());

    // Stopped in mid-note: it ends at once and reports no end.
    player.play(note);
    ASSERT_TRUE(test::waitUntil([&] { return started.count() == 2; }, 20s));
    player.stop();
    EXPECT_FALSE(player.playing());
    QThread::msleep(1200);
    test::unwind();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(failed.isEmpty());
}

TEST(VoiceNotePlayer, IsHeardThroughTheSoundServer)
{
    // Long enough that its bytes in hexadecimal pass a megabyte, as a note's address to libmpv does.
    const QByteArray note = record(40);
    ASSERT_GT(note.size() * 2, 1'000'000);
    SoundServer server;
    ASSERT_TRUE(server.ready()) << server.log().toStdString();
    server.startRecording();

    VoiceNotePlayer player;
    QSignalSpy started(&player, &VoiceNotePlayer::started);
    QSignalSpy failed(&player, &VoiceNotePlayer::failed);
    player.play(note);
    ASSERT_TRUE(test::waitUntil([&] { return !started.isEmpty() || !failed.isEmpty(); }, 20s));
    ASSERT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
    // The note's tone comes out of the server, and the player is still playing it: a dropped client
    // is heard as silence.
    ASSERT_TRUE(test::waitUntil([&] { return peak(server.heard()) > 4000 || !player.playing(); }, 20s))
        << server.log().toStdString();
    EXPECT_TRUE(player.playing());
    EXPECT_GT(peak(server.heard()), 4000) << server.log().toStdString();
    player.stop();
}

TEST(VoiceNotePlayer, FailsOnBytesThatAreNoNoteAndFollowsNothing)
{
    // A listener that counts who comes, and a real note on disk that a followed playlist would play.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    int visits = 0;
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        ++visits;
        delete listener.nextPendingConnection();
    });
    const QString address = QStringLiteral("http://127.0.0.1:%1/note.m4a").arg(listener.serverPort());
    const QString onDisk = saved(record(0.5), QStringLiteral("elsewhere.m4a"));

    const std::vector<QByteArray> hostile{
        ("#EXTM3U\n#EXTINF:1,\n" + address + "\n#EXTINF:1,\n" + onDisk + "\n").toUtf8(),
        ("[playlist]\nFile1=" + address + "\nFile2=" + onDisk + "\nNumberOfEntries=2\n").toUtf8(),
        address.toUtf8(),
        onDisk.toUtf8(),
        QByteArray("\0\0\0\x18"
                   "ftypmp42garbage that ends here",
                   34),
        QByteArray(4096, '\xa5'),
        QByteArray(),
    };
    VoiceNotePlayer player;
    QSignalSpy started(&player, &VoiceNotePlayer::started);
    QSignalSpy failed(&player, &VoiceNotePlayer::failed);
    for (const QByteArray &bytes : hostile) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        failed.clear();
        player.play(bytes);
        ASSERT_TRUE(test::waitUntil([&] { return !failed.isEmpty() || !started.isEmpty(); }, 20s));
        EXPECT_TRUE(started.isEmpty());
        EXPECT_FALSE(player.playing());
        // Refused by the demuxer as it reads, not only after libmpv has made playlist entries of it.
        ASSERT_FALSE(failed.isEmpty());
        EXPECT_FALSE(failed.first().first().toString().contains(u"playlist"));
    }
    test::unwind();
    EXPECT_EQ(visits, 0);
}

} // namespace
} // namespace orvane
