// The libmpv player against the stand-in's media host over verified TLS: HLS and MP4 play and draw, an
// untrusted certificate and http: segments and variants are refused at once, a chosen video track really
// switches the variant, segments refused in mid-stream end as an interruption rather than as the end, and a
// player let go gives the process's freed memory back.

#include "standin_media.h"
#include "standin_process.h"
#include "test_support.h"

#include "platform/lifecycle.h"
#include "platform/mpv_player.h"
#include "platform/software_video.h"
#include "platform/transfer.h"
#include "platform/video_surface.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstring>
#include <memory>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_UNDER_ADDRESS_SANITIZER 1
#include <sanitizer/lsan_interface.h>
#define ORVANE_LEAKS_UNCHECKED_HERE const __lsan::ScopedDisabler glDriverKeepsItsOwn
#endif
#endif
#ifndef ORVANE_UNDER_ADDRESS_SANITIZER
#define ORVANE_UNDER_ADDRESS_SANITIZER 0
#endif
#ifndef ORVANE_LEAKS_UNCHECKED_HERE
#define ORVANE_LEAKS_UNCHECKED_HERE
#endif

namespace orvane {
namespace {

using namespace std::chrono_literals;

// This program draws into a real window on the test session's display.
[[maybe_unused]] const bool g_usesDisplay = qputenv("ORVANE_TEST_DISPLAY", "1");
// Drawing on the test's own thread keeps the driver's allocations inside the test's unchecked scope.
[[maybe_unused]] const bool g_drawsOnThisThread = qputenv("QSG_RENDER_LOOP", "basic");

// A plain http: listener that counts who comes to it and sends them away.
class PlainListener : public QTcpServer
{
public:
    PlainListener()
    {
        QObject::connect(this, &QTcpServer::newConnection, [this] {
            ++connections;
            delete nextPendingConnection();
        });
    }

    int connections = 0;
};

struct Reports
{
    explicit Reports(MediaPlayer &player)
    {
        QObject::connect(&player, &MediaPlayer::itemReady, [this](MediaPlayer::Item, double seconds) {
            ready = true;
            duration = seconds;
        });
        QObject::connect(&player, &MediaPlayer::itemFailed, [this](MediaPlayer::Item, const QString &message) {
            failure = message.isEmpty() ? QStringLiteral("(no message)") : message;
        });
        QObject::connect(&player, &MediaPlayer::itemEnded, [this](MediaPlayer::Item) { ++ended; });
        QObject::connect(&player, &MediaPlayer::itemInterrupted, [this](MediaPlayer::Item) { ++interrupted; });
        QObject::connect(&player, &MediaPlayer::itemRefused,
                         [this](MediaPlayer::Item, const QString &message) { refusal = message; });
        QObject::connect(&player, &MediaPlayer::positionChanged,
                         [this](MediaPlayer::Item, double seconds, double) { position = seconds; });
    }
    bool over() const { return !failure.isEmpty() || ended > 0 || interrupted > 0 || !refusal.isEmpty(); }

    bool ready = false;
    double duration = 0;
    double position = 0;
    QString failure;
    QString refusal;
    int ended = 0;
    int interrupted = 0;
};

class MpvPlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        standin = std::make_unique<test::StandinProcess>(8);
        standin->exportEnvironment();
        Transfer::trustConfiguredAuthority();
        animeId = test::firstStandinTitle(*standin);
        ASSERT_NE(animeId, 0);
    }

    QUrl stream(const QString &file) const { return test::standinStream(*standin, animeId, file); }
    QString path(const QString &file) const { return stream(file).path(); }

    std::unique_ptr<test::StandinProcess> standin;
    qint64 animeId = 0;
};

// The drivers that draw on the processor, by the names they give, against GPU drivers' names.
TEST(SoftwareGlRenderer, IsToldByTheDriversName)
{
    const std::pair<const char *, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto &[name, software] : cases)
        EXPECT_EQ(isSoftwareGlRenderer(name), software) << name;
}

// A player let go gives back to the system what the process has freed: its read-ahead and frames are
// otherwise kept by the allocator. Here the allocator is told to keep whatever is freed, as it does on its own
// once a player's large blocks have raised its thresholds.
TEST(MpvPlayerMemory, WhatWasFreedGoesBackToTheSystemOnceThePlayerIsGone)
{
#if ORVANE_UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer's allocator keeps what is freed in its own pools";
#endif
    // A first player loads libmpv's libraries, which stay.
    {
        MpvPlayer player(MpvPlayer::Output::None);
    }
    QThreadPool::globalInstance()->waitForDone();

    constexpr long long blocks = 2048;
    constexpr long long blockBytes = 32 * 1024;
    ASSERT_EQ(mallopt(M_TRIM_THRESHOLD, 1 << 30), 1);
    const auto defaults = qScopeGuard([] { mallopt(M_TRIM_THRESHOLD, 128 * 1024); });
    {
        std::vector<std::unique_ptr<char[]>> freed;
        for (int i = 0; i < blocks; ++i) {
            freed.emplace_back(new char[blockBytes]);
            std::memset(freed.back().get(), 1, blockBytes);
        }
    }
    const long long before = residentMemoryKiB();

    {
        MpvPlayer player(MpvPlayer::Output::None);
    }
    QThreadPool::globalInstance()->waitForDone();

    const long long given = before - residentMemoryKiB();
    EXPECT_GT(given, blocks * blockBytes / 1024 * 3 / 4) << "KiB given back: " << given;
}

// The surfaces' tests run once for each way of drawing: libmpv's software renderer into a texture, and its
// GL renderer straight into the window. Either is chosen when a surface first draws.
class MpvSurfaceTest : public MpvPlayerTest, public testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        qputenv("ORVANE_VIDEO_RENDERING", GetParam());
        MpvPlayerTest::SetUp();
    }
    void TearDown() override { qunsetenv("ORVANE_VIDEO_RENDERING"); }
};

INSTANTIATE_TEST_SUITE_P(Rendering, MpvSurfaceTest, testing::Values("software", "opengl"));

TEST_P(MpvSurfaceTest, PlaysHlsAndMp4OverVerifiedTlsAndDrawsThem)
{
    // The software GL driver keeps a few allocations in a library that is unloaded before the leak
    // report, where they cannot be told from ours; what is allocated while drawing is not checked.
    ORVANE_LEAKS_UNCHECKED_HERE;
    for (const QString &file : {QStringLiteral("master.m3u8"), QStringLiteral("video.mp4")}) {
        SCOPED_TRACE(file.toStdString());
        MpvPlayer player(MpvPlayer::Output::Surface);
        QQuickWindow window;
        window.resize(320, 180);
        auto *surface = new VideoSurface(window.contentItem());
        surface->setSize(QSizeF(320, 180));
        surface->setPlayer(&player);
        window.show();

        Reports reports(player);
        player.open(stream(file));
        ASSERT_TRUE(test::waitUntil([&] { return reports.ready || reports.over(); }, 20s)) << "never ready";
        ASSERT_TRUE(reports.failure.isEmpty()) << reports.failure.toStdString();
        EXPECT_NEAR(reports.duration, 36, 0.5);
        player.play();
        ASSERT_TRUE(test::waitUntil([&] { return reports.position >= 1.5 || reports.over(); }, 20s));
        EXPECT_FALSE(reports.over());
        EXPECT_EQ(player.timeControl(), MediaPlayer::TimeControl::Playing);
        EXPECT_EQ(player.videoSize(), QSize(1280, 720));
        EXPECT_TRUE(test::waitUntil([&] { return surface->framesDrawn() > 10; }));
        // The picture is the coloured test pattern, not a black frame.
        const QImage frame = window.grabWindow();
        QSet<QRgb> colours;
        for (int x = 0; x < frame.width(); x += 16)
            colours.insert(frame.pixel(x, frame.height() / 2));
        EXPECT_GT(colours.size(), 4);
    }
}

// A stream opened ahead, before any surface can draw it, is fetched and read at once and then held: it is
// not ready, and draws nothing, until a surface attaches. The open of the same address that follows takes
// that item on without asking for the stream again.
TEST_F(MpvPlayerTest, AStreamOpenedAheadIsReadAtOnceAndHeldUntilASurfaceAttaches)
{
    ORVANE_LEAKS_UNCHECKED_HERE;
    MpvPlayer player(MpvPlayer::Output::Surface);
    Reports reports(player);
    const QUrl url = stream(QStringLiteral("master.m3u8"));
    player.openAhead(url);
    const MediaPlayer::Item ahead = player.currentItem();
    // libmpv reads the first segment of every variant before it chooses tracks; the 720p one comes last.
    const QString lastRead = path(QStringLiteral("720p/segment-000.ts"));
    ASSERT_TRUE(test::waitUntil([&] { return !standin->requests(QStringLiteral("media"), lastRead).isEmpty(); }, 20s));
    const qsizetype playlistAsks = standin->requests(QStringLiteral("media"), url.path()).size();
    EXPECT_GT(playlistAsks, 0);
    // Held for a surface: unheld, libmpv would go on without a picture and be ready within a few frames.
    EXPECT_FALSE(test::waitUntil([&] { return reports.ready || reports.over(); }, 1500ms));
    EXPECT_TRUE(reports.failure.isEmpty()) << reports.failure.toStdString();

    EXPECT_EQ(player.open(url), ahead);
    QQuickWindow window;
    window.resize(320, 180);
    auto *surface = new VideoSurface(window.contentItem());
    surface->setSize(QSizeF(320, 180));
    surface->setPlayer(&player);
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return reports.ready || reports.over(); }, 20s)) << "never ready";
    EXPECT_TRUE(reports.failure.isEmpty()) << reports.failure.toStdString();
    // The picture was waited for, not given up: it draws.
    EXPECT_TRUE(test::waitUntil([&] { return surface->framesDrawn() > 0; }));
    EXPECT_EQ(player.videoSize(), QSize(1280, 720));
    EXPECT_EQ(standin->requests(QStringLiteral("media"), url.path()).size(), playlistAsks);
}

// A surface that does not fill its window is drawn in its own place only: the window around it keeps its
// own colour, and the picture inside is the test pattern.
TEST_P(MpvSurfaceTest, DrawsASurfaceSmallerThanItsWindowInItsPlaceOnly)
{
    ORVANE_LEAKS_UNCHECKED_HERE;
    MpvPlayer player(MpvPlayer::Output::Surface);
    QQuickWindow window;
    window.resize(320, 180);
    window.setColor(Qt::white);
    auto *surface = new VideoSurface(window.contentItem());
    surface->setPosition(QPointF(80, 45));
    surface->setSize(QSizeF(160, 90));
    surface->setPlayer(&player);
    window.show();

    Reports reports(player);
    player.open(stream(QStringLiteral("video.mp4")));
    ASSERT_TRUE(test::waitUntil([&] { return reports.ready || reports.over(); }, 20s)) << "never ready";
    player.play();
    ASSERT_TRUE(test::waitUntil([&] { return surface->framesDrawn() > 10 || reports.over(); }, 20s));
    EXPECT_FALSE(reports.over());
    const QImage frame = window.grabWindow();
    const qreal scale = frame.width() / qreal(window.width());
    for (const QPointF outside :
         {QPointF(10, 10), QPointF(310, 170), QPointF(75, 90), QPointF(245, 90), QPointF(160, 40), QPointF(160, 140)}) {
        EXPECT_EQ(frame.pixelColor((outside * scale).toPoint()), QColor(Qt::white))
            << outside.x() << "," << outside.y();
    }
    QSet<QRgb> colours;
    for (int x = 82; x < 238; x += 8)
        colours.insert(frame.pixel((QPointF(x, 90) * scale).toPoint()));
    EXPECT_GT(colours.size(), 4);
}

TEST_F(MpvPlayerTest, RefusesAnUntrustedCertificate)
{
    MpvPlayer player(MpvPlayer::Output::None);
    Reports reports(player);
    player.open(QUrl(standin->badCertificateUrl().toString() + QStringLiteral("/stream/1/1/video.mp4")));
    ASSERT_TRUE(test::waitUntil([&] { return reports.ready || reports.over(); }, 20s));
    EXPECT_FALSE(reports.ready);
    EXPECT_FALSE(reports.failure.isEmpty());
}

TEST_F(MpvPlayerTest, RefusesAnHttpSegmentOfAnHttpsPlaylist)
{
    // A plain listener that records whether anybody came for the middle segment.
    PlainListener plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    const QString playlist = QStringLiteral("#EXTM3U\n#EXT-X-VERSION:6\n#EXT-X-TARGETDURATION:3\n"
                                            "#EXT-X-PLAYLIST-TYPE:VOD\n#EXTINF:3.0,\n%1\n#EXTINF:3.0,\n"
                                            "http://127.0.0.1:%2/segment-001.ts\n#EXTINF:3.0,\n%3\n#EXT-X-ENDLIST\n")
                                 .arg(stream(QStringLiteral("360p/segment-000.ts")).toString())
                                 .arg(plain.serverPort())
                                 .arg(stream(QStringLiteral("360p/segment-002.ts")).toString());
    standin->setFault({.host = QStringLiteral("media"),
                       .path = path(QStringLiteral("mixed.m3u8")),
                       .status = 200,
                       .body = playlist.toUtf8(),
                       .contentType = QStringLiteral("application/vnd.apple.mpegurl")});

    MpvPlayer player(MpvPlayer::Output::None);
    Reports reports(player);
    player.open(stream(QStringLiteral("mixed.m3u8")));
    ASSERT_TRUE(test::waitUntil([&] { return reports.ready || reports.over(); }, 20s));
    player.play();
    ASSERT_TRUE(test::waitUntil([&] { return reports.over(); }, 30s));
    EXPECT_EQ(plain.connections, 0);
    // The https segments on either side were fetched: the playlist itself was read.
    EXPECT_FALSE(standin->requests(QStringLiteral("media"), path(QStringLiteral("360p/segment-000.ts"))).isEmpty());
}

// A playlist whose segments or variants are all http: addresses is refused as soon as libmpv meets them,
// well before any time-out; one whose https variant can play plays that one. Nobody is asked for the
// http: files.
TEST_F(MpvPlayerTest, APlaylistNamingHttpAddressesIsRefusedAtOnce)
{
    PlainListener plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    const QString http = QStringLiteral("http://127.0.0.1:%1/").arg(plain.serverPort());
    const QString variant = QStringLiteral("#EXT-X-STREAM-INF:BANDWIDTH=%1,RESOLUTION=%2\n%3\n");
    const struct
    {
        const char *name;
        QString playlist;
        bool refused;
    } cases[] = {
        {"segments",
         QStringLiteral("#EXTM3U\n#EXT-X-VERSION:6\n#EXT-X-TARGETDURATION:3\n#EXT-X-PLAYLIST-TYPE:VOD\n"
                        "#EXTINF:3.0,\n%1segment-000.ts\n#EXTINF:3.0,\n%1segment-001.ts\n#EXT-X-ENDLIST\n")
             .arg(http),
         true},
        {"every variant",
         QStringLiteral("#EXTM3U\n#EXT-X-VERSION:6\n")
             + variant.arg(765600).arg(QStringLiteral("640x360"), http + QStringLiteral("360p/index.m3u8")),
         true},
        {"one variant",
         QStringLiteral("#EXTM3U\n#EXT-X-VERSION:6\n")
             + variant.arg(765600).arg(QStringLiteral("640x360"), stream(QStringLiteral("360p/index.m3u8")).toString())
             + variant.arg(2525600).arg(QStringLiteral("1280x720"), http + QStringLiteral("720p/index.m3u8")),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("mixed-%1.m3u8").arg(QString::fromLatin1(c.name).replace(u' ', u'-'));
        standin->setFault({.host = QStringLiteral("media"),
                           .path = path(name),
                           .status = 200,
                           .body = c.playlist.toUtf8(),
                           .contentType = QStringLiteral("application/vnd.apple.mpegurl")});
        MpvPlayer player(MpvPlayer::Output::None);
        Reports reports(player);
        QElapsedTimer took;
        took.start();
        player.open(stream(name));
        ASSERT_TRUE(test::waitUntil([&] { return reports.ready || reports.over(); }, 10s)) << "neither";
        EXPECT_LT(took.elapsed(), 5000);
        EXPECT_EQ(!reports.refusal.isEmpty(), c.refused) << reports.refusal.toStdString();
        EXPECT_TRUE(reports.failure.isEmpty()) << reports.failure.toStdString();
        EXPECT_EQ(reports.ready, !c.refused);
        EXPECT_TRUE(reports.refusal.isEmpty() || reports.refusal.contains(u"http:")) << reports.refusal.toStdString();
        EXPECT_EQ(plain.connections, 0);
    }
}

TEST_F(MpvPlayerTest, ChoosingAVideoTrackSwitchesTheVariant)
{
    MpvPlayer player(MpvPlayer::Output::None);
    Reports reports(player);
    player.open(stream(QStringLiteral("master.m3u8")));
    ASSERT_TRUE(test::waitUntil([&] { return reports.ready || reports.over(); }, 20s));
    ASSERT_TRUE(test::waitUntil([&] { return player.videoTracks().size() == 3; }));
    const QList<MediaPlayer::VideoTrack> tracks = player.videoTracks();
    const auto smallest = std::min_element(tracks.begin(), tracks.end(),
                                           [](const auto &a, const auto &b) { return a.height < b.height; });
    ASSERT_EQ(smallest->height, 360);
    EXPECT_FALSE(smallest->selected);

    player.play();
    ASSERT_TRUE(test::waitUntil([&] { return reports.position >= 1 || reports.over(); }, 20s));
    player.selectVideoTrack(smallest->id);
    ASSERT_TRUE(test::waitUntil([&] { return player.videoSize() == QSize(640, 360) || reports.over(); }, 20s));
    EXPECT_TRUE(test::waitUntil([&] {
        const auto now = player.videoTracks();
        return std::any_of(now.begin(), now.end(), [&](const auto &t) { return t.id == smallest->id && t.selected; });
    }));
    // Later segments come from the chosen variant.
    EXPECT_TRUE(test::waitUntil(
        [&] {
            return !standin->requests(QStringLiteral("media"), path(QStringLiteral("360p/segment-003.ts"))).isEmpty();
        },
        20s));
}

TEST_F(MpvPlayerTest, SegmentsRefusedInMidStreamAreAnInterruptionNotTheEnd)
{
    for (const QString &variant : {QStringLiteral("360p"), QStringLiteral("480p"), QStringLiteral("720p")}) {
        for (int segment = 1; segment < 12; ++segment)
            standin->setFault(
                {.host = QStringLiteral("media"),
                 .path = path(QStringLiteral("%1/segment-%2.ts").arg(variant).arg(segment, 3, 10, QChar(u'0'))),
                 .status = 403,
                 .body = QByteArray("Forbidden"),
                 .contentType = QStringLiteral("text/plain")});
    }
    MpvPlayer player(MpvPlayer::Output::None);
    Reports reports(player);
    player.open(stream(QStringLiteral("master.m3u8")));
    ASSERT_TRUE(test::waitUntil([&] { return reports.ready || reports.over(); }, 20s));
    player.play();
    ASSERT_TRUE(test::waitUntil([&] { return reports.over(); }, 30s));
    EXPECT_EQ(reports.interrupted, 1);
    EXPECT_EQ(reports.ended, 0);
}

TEST_F(MpvPlayerTest, PlaysToTheEndAndSeeksBackAfterIt)
{
    MpvPlayer player(MpvPlayer::Output::None);
    Reports reports(player);
    QSignalSpy seeks(&player, &MediaPlayer::seekFinished);
    player.open(stream(QStringLiteral("video.mp4")));
    ASSERT_TRUE(test::waitUntil([&] { return reports.ready || reports.over(); }, 20s));
    player.seek(34.0, 7);
    ASSERT_TRUE(test::waitUntil([&] { return seeks.count() == 1; }));
    EXPECT_EQ(seeks.at(0).at(1).toULongLong(), 7u);
    EXPECT_TRUE(seeks.at(0).at(2).toBool());
    player.play();
    ASSERT_TRUE(test::waitUntil([&] { return reports.over(); }, 20s));
    EXPECT_EQ(reports.ended, 1);
    EXPECT_EQ(reports.interrupted, 0);

    player.seek(10.0, 8);
    ASSERT_TRUE(test::waitUntil([&] { return seeks.count() == 2; }));
    EXPECT_TRUE(seeks.at(1).at(2).toBool());
    player.play();
    EXPECT_TRUE(test::waitUntil([&] { return reports.position > 10.2 && reports.position < 20; }));
}

} // namespace
} // namespace orvane
