#pragma once
// Reading HLS playlists for saving them offline, and writing the package's own playlists. Every address
// in a saved playlist is a file name of ours; nothing a remote playlist names reaches the disk as a name.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace orvane::hls {

struct Variant
{
    QUrl uri;
    qint64 bandwidth = 0;
    QString resolution; // "1280x720", as sent; only copied to the local master
    QString codecs;
    QString audioGroup;
};

struct Rendition
{
    QUrl uri; // empty when the audio is muxed into the variant
    QString groupId;
    QString name;
    QString language;
    bool isDefault = false;
};

struct MasterPlaylist
{
    QList<Variant> variants;
    QList<Rendition> audio;
};

// One resource a media playlist needs: a segment, its key or its initialization section.
struct Resource
{
    enum class Kind { Segment, Key, Init };
    Kind kind = Kind::Segment;
    QUrl uri;
    QString localName; // ours: "segment-00001.ts", "key-1.key", "init-1.mp4"
};

struct MediaPlaylist
{
    QList<Resource> resources; // in playlist order, each key and init before the segments it covers
    int segmentCount = 0;
    // The playlist as it is saved, with every address replaced by a local name.
    QByteArray localText;
};

// Thrown for a playlist that cannot be saved; the text is for the viewer.
class PlaylistError : public std::exception
{
public:
    explicit PlaylistError(QString text) : m_text(std::move(text)) {}
    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return "playlist error"; }

private:
    QString m_text;
};

bool isMasterPlaylist(const QByteArray &text);
// Throws PlaylistError when the text is no playlist or names no variant.
MasterPlaylist parseMaster(const QByteArray &text, const QUrl &base);
// The variant with the highest bandwidth (the first of equals).
const Variant &bestVariant(const MasterPlaylist &master);
// The rendition of the variant's audio group that plays by default, else the group's first; none when
// the group has no separate audio.
std::optional<Rendition> audioFor(const MasterPlaylist &master, const Variant &variant);
// Throws PlaylistError for a live playlist (no end), byte ranges, keys other than AES-128 and addresses
// that are not https.
MediaPlaylist parseMedia(const QByteArray &text, const QUrl &base);

// The saved master playlist of a package whose media playlists are "video/index.m3u8" and, when there is
// separate audio, "audio/index.m3u8".
QByteArray localMaster(const Variant &variant, const std::optional<Rendition> &audio);

} // namespace orvane::hls
