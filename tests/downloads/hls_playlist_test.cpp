// Reading remote playlists and writing the package's own: the best variant and its audio, addresses that
// become our file names, and the streams that cannot be saved.

#include "app/downloads/hls_playlist.h"

#include <gtest/gtest.h>

namespace orvane::hls {
namespace {

// Feeds literal playlist texts to the parsers and compares what comes back with exact values. A
// master text goes through parseMaster, bestVariant and audioFor, and the chosen pair is handed on
// to localMaster, so each call works on the result of the one before. A media text goes through
// parseMedia, which gives both the resources to fetch and the rewritten text that refers to them
// by local names. Texts that must be refused are expected to throw PlaylistError. Relative
// addresses resolve against this shared base, whose directory is /show/1/.
const QUrl base(QStringLiteral("https://media.test/show/1/master.m3u8"));

TEST(HlsPlaylist, MasterPicksTheHighestBandwidthAndItsDefaultAudio)
{
    // The commentary comes first and the default second, so taking the first rendition of group
    // "hi" would fail. The commas inside the quoted NAME and CODECS values check that attributes
    // are not split within quotes.
    const QByteArray text = R"(#EXTM3U
#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID="hi",NAME="Commentary",URI="audio/commentary.m3u8"
#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID="hi",NAME="Main, stereo",DEFAULT=YES,URI="audio/main.m3u8"
#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID="subs",NAME="English",URI="subs.m3u8"
#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360
low.m3u8
#EXT-X-STREAM-INF:BANDWIDTH=2400000,RESOLUTION=1280x720,CODECS="avc1.4d401f,mp4a.40.2",AUDIO="hi"
https://cdn.test/high.m3u8
#EXT-X-STREAM-INF:BANDWIDTH=2400000,RESOLUTION=1280x720
second-equal.m3u8
)";
    const MasterPlaylist master = parseMaster(text, base);
    // Stops the test here if the count is off, since the lines below need a variant to pick and a
    // first one to read.
    ASSERT_EQ(master.variants.size(), 3);
    const Variant &best = bestVariant(master);
    // Two variants share the bandwidth 2400000, and the earlier of them must win. Its address is
    // absolute, so the base does not alter it.
    EXPECT_EQ(best.uri, QUrl(QStringLiteral("https://cdn.test/high.m3u8")));
    EXPECT_EQ(best.codecs, QStringLiteral("avc1.4d401f,mp4a.40.2"));
    const std::optional<Rendition> audio = audioFor(master, best);
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->name, QStringLiteral("Main, stereo"));
    EXPECT_EQ(audio->uri, QUrl(QStringLiteral("https://media.test/show/1/audio/main.m3u8")));
    // The 800000 variant names no audio group, so it gets no rendition although the master lists
    // some.
    EXPECT_FALSE(audioFor(master, master.variants.first()));

    const QByteArray local = localMaster(best, audio);
    // The local master uses fixed paths and calls the group "audio" in place of "hi", while
    // bandwidth, resolution and codecs are carried over.
    EXPECT_TRUE(local.contains("URI=\"audio/index.m3u8\""));
    EXPECT_TRUE(
        local.contains("BANDWIDTH=2400000,RESOLUTION=1280x720,CODECS=\"avc1.4d401f,mp4a.40.2\",AUDIO=\"audio\""));
    EXPECT_TRUE(local.endsWith("video/index.m3u8\n"));
}

TEST(HlsPlaylist, MediaPlaylistGetsOurNamesForEveryAddress)
{
    const QByteArray text = R"(#EXTM3U
#EXT-X-VERSION:7
#EXT-X-TARGETDURATION:2
#EXT-X-MEDIA-SEQUENCE:4
#EXT-X-PLAYLIST-TYPE:VOD
#EXT-X-SESSION-DATA:DATA-ID="x",URI="https://tracker.test/beacon"
#EXT-X-MAP:URI="init_0.mp4"
#EXT-X-KEY:METHOD=AES-128,URI="https://keys.test/k?id=1",IV=0x00000000000000000000000000000004
#EXTINF:2.000,
../../../../etc/passwd
#EXT-X-DISCONTINUITY
#EXTINF:1.5,
https://cdn.test/a%2F..%2Fb/seg.m4s?token=abc
#EXT-X-ENDLIST
)";
    const MediaPlaylist playlist = parseMedia(text, base);
    EXPECT_EQ(playlist.segmentCount, 2);
    // The init file, the key and the two segments are listed in the order the text names them. The
    // session data address is not among them, so it is never a resource to fetch.
    ASSERT_EQ(playlist.resources.size(), 4);
    EXPECT_EQ(playlist.resources[0].kind, Resource::Kind::Init);
    EXPECT_EQ(playlist.resources[0].localName, QStringLiteral("init-1.mp4"));
    EXPECT_EQ(playlist.resources[1].kind, Resource::Kind::Key);
    EXPECT_EQ(playlist.resources[1].uri, QUrl(QStringLiteral("https://keys.test/k?id=1")));
    // Four steps up from /show/1/ pass the root and stop there, which leaves /etc/passwd on
    // media.test: a remote address, not a path on this disk.
    EXPECT_EQ(playlist.resources[2].uri, QUrl(QStringLiteral("https://media.test/etc/passwd")));
    // Segment names come from a counter starting at 1, padded to five digits, so nothing of the
    // remote path, its escaped slashes or its query reaches a file name. This address has no
    // suffix, yet its name ends in .m4s.
    EXPECT_EQ(playlist.resources[2].localName, QStringLiteral("segment-00001.m4s"));
    EXPECT_EQ(playlist.resources[3].localName, QStringLiteral("segment-00002.m4s"));
    // Comparing the whole text proves that the session data line is dropped, and that the other
    // tags, the IV included, keep their values and order.
    EXPECT_EQ(QString::fromUtf8(playlist.localText),
              QStringLiteral("#EXTM3U\n#EXT-X-VERSION:7\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:4\n"
                             "#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-MAP:URI=\"init-1.mp4\"\n"
                             "#EXT-X-KEY:METHOD=AES-128,URI=\"key-1.key\",IV=0x00000000000000000000000000000004\n"
                             "#EXTINF:2.000,\nsegment-00001.m4s\n#EXT-X-DISCONTINUITY\n#EXTINF:1.5,\n"
                             "segment-00002.m4s\n#EXT-X-ENDLIST\n"));
}

TEST(HlsPlaylist, StreamsThatCannotBeSavedSayWhy)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        QString error;
    };
    const QString insecure = QStringLiteral("The stream names an address that is not secure.");
    const QString format = QStringLiteral("This stream's format cannot be saved offline.");
    // Each row has one reason to be refused. The live text lacks the end tag, the credentials row
    // is https but carries a user and password, the bad IV has the 0x prefix without hex digits,
    // and the empty one ends without a segment.
    const QList<Case> cases{
        {"live", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\na.ts\n",
         QStringLiteral("Live streams cannot be saved offline.")},
        {"http segment", "#EXTM3U\n#EXTINF:2,\nhttp://cdn.test/a.ts\n#EXT-X-ENDLIST\n", insecure},
        {"file segment", "#EXTM3U\n#EXTINF:2,\nfile:///etc/passwd\n#EXT-X-ENDLIST\n", insecure},
        {"credentials", "#EXTM3U\n#EXTINF:2,\nhttps://u:p@cdn.test/a.ts\n#EXT-X-ENDLIST\n", insecure},
        {"http key", "#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"http://k.test/k\"\n#EXTINF:2,\na.ts\n#EXT-X-ENDLIST\n",
         insecure},
        {"sample aes", "#EXTM3U\n#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"k\"\n#EXTINF:2,\na.ts\n#EXT-X-ENDLIST\n",
         QStringLiteral("This stream's encryption cannot be saved offline.")},
        {"byte range", "#EXTM3U\n#EXTINF:2,\n#EXT-X-BYTERANGE:100@0\na.ts\n#EXT-X-ENDLIST\n", format},
        {"bad iv", "#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"k\",IV=0xZZ\n#EXTINF:2,\na.ts\n#EXT-X-ENDLIST\n",
         QStringLiteral("The stream's playlist could not be read.")},
        {"not a playlist", "<html>", QStringLiteral("The stream's playlist could not be read.")},
        {"empty", "#EXTM3U\n#EXT-X-ENDLIST\n", QStringLiteral("The stream's playlist holds no video.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseMedia(c.text, base);
            // Reached only when parseMedia returns normally. It records a failure without
            // stopping, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const PlaylistError &error) {
            EXPECT_EQ(error.text(), c.error);
        }
    }
    // These go through parseMaster and so stand outside the table: one variant has a plain http
    // address, and the other text lists no variant at all. Only the type of the error is checked.
    EXPECT_THROW(parseMaster("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nhttp://x.test/a.m3u8\n", base), PlaylistError);
    EXPECT_THROW(parseMaster("#EXTM3U\n#EXT-X-VERSION:3\n", base), PlaylistError);
}

} // namespace
} // namespace orvane::hls
