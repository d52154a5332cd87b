/*
 * Reads HLS playlists and writes the local ones that a saved copy plays from. parseMaster lists
 * the versions of a stream, bestVariant and audioFor choose from them, and localMaster writes a
 * master for that choice. parseMedia turns a media playlist into a list of files to fetch and a
 * text that names those files locally, so the two must agree on each name. Addresses are resolved
 * against the playlist's own and must be https; what cannot be saved faithfully ends in a
 * PlaylistError.
 */
#include "hls_playlist.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

namespace orvane::hls {

namespace {

// The attribute list of a tag: KEY=value pairs, values optionally quoted, commas inside quotes kept.
QHash<QString, QString> attributes(QStringView list)
{
    // For BANDWIDTH=800000,CODECS="a,b" the result holds 800000 and a,b without the quotes. A name
    // given twice keeps its last value, and a rest without an equals sign is dropped.
    QHash<QString, QString> result;
    qsizetype i = 0;
    while (i < list.size()) {
        const qsizetype equals = list.indexOf(u'=', i);
        if (equals < 0)
            break;
        const QString name = list.mid(i, equals - i).trimmed().toString();
        qsizetype j = equals + 1;
        QString value;
        if (j < list.size() && list[j] == u'"') {
            const qsizetype close = list.indexOf(u'"', j + 1);
            // A quote that is never closed takes the rest of the list as its value, which also
            // ends the loop.
            const qsizetype end = close < 0 ? list.size() : close;
            value = list.mid(j + 1, end - j - 1).toString();
            j = close < 0 ? list.size() : close + 1;
            const qsizetype comma = list.indexOf(u',', j);
            i = comma < 0 ? list.size() : comma + 1;
        } else {
            const qsizetype comma = list.indexOf(u',', j);
            const qsizetype end = comma < 0 ? list.size() : comma;
            value = list.mid(j, end - j).trimmed().toString();
            i = comma < 0 ? list.size() : comma + 1;
        }
        result.insert(name, value);
    }
    return result;
}

// Trimming removes the carriage return of CRLF files, and blank lines are dropped, so the parsers
// can compare whole lines.
QStringList linesOf(const QByteArray &text)
{
    QStringList lines;
    for (const QByteArray &line : text.split('\n')) {
        const QString trimmed = QString::fromUtf8(line).trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

// A relative reference takes its scheme and host from `base`, while an absolute one brings its
// own. The check therefore runs on the resolved address, and an https playlist cannot lead to a
// plain http file.
QUrl secureAddress(const QUrl &base, const QString &reference)
{
    const QUrl url = base.resolved(QUrl(reference));
    if (url.scheme() != u"https" || url.host().isEmpty() || !url.userInfo().isEmpty())
        throw PlaylistError(QStringLiteral("The stream names an address that is not secure."));
    return url;
}

// An HLS quoted string has no escape for these characters. Left in, a quote would end the value
// early and a line break would start a new playlist line.
QString quoted(const QString &text)
{
    QString clean = text;
    clean.remove(u'"');
    clean.remove(u'\n');
    clean.remove(u'\r');
    return u'"' + clean + u'"';
}

void requirePlaylist(const QStringList &lines)
{
    if (lines.isEmpty() || lines.first() != u"#EXTM3U")
        throw PlaylistError(QStringLiteral("The stream's playlist could not be read."));
}

} // namespace

// Only a master playlist carries this tag, so finding it anywhere is enough to tell the two kinds
// apart.
bool isMasterPlaylist(const QByteArray &text)
{
    return text.contains("#EXT-X-STREAM-INF");
}

MasterPlaylist parseMaster(const QByteArray &text, const QUrl &base)
{
    const QStringList lines = linesOf(text);
    requirePlaylist(lines);
    MasterPlaylist master;
    // A version is spread over two lines: the tag gives its properties and the next line that is
    // not a tag gives its address. An address without such a tag before it is ignored, and a
    // second tag replaces the one still waiting.
    std::optional<Variant> pending;
    for (const QString &line : lines) {
        if (line.startsWith(u"#EXT-X-STREAM-INF:")) {
            // 18 is the length of the tag with its colon; the offsets 13 and 11 further down are
            // those of their own tags.
            const auto values = attributes(QStringView(line).mid(18));
            Variant variant;
            variant.bandwidth = values.value(QStringLiteral("BANDWIDTH")).toLongLong();
            variant.resolution = values.value(QStringLiteral("RESOLUTION"));
            variant.codecs = values.value(QStringLiteral("CODECS"));
            variant.audioGroup = values.value(QStringLiteral("AUDIO"));
            pending = variant;
        } else if (line.startsWith(u"#EXT-X-MEDIA:")) {
            const auto values = attributes(QStringView(line).mid(13));
            if (values.value(QStringLiteral("TYPE")) != u"AUDIO")
                continue;
            Rendition rendition;
            rendition.groupId = values.value(QStringLiteral("GROUP-ID"));
            rendition.name = values.value(QStringLiteral("NAME"));
            rendition.language = values.value(QStringLiteral("LANGUAGE"));
            rendition.isDefault = values.value(QStringLiteral("DEFAULT")) == u"YES";
            // An audio entry may have no address of its own, when its sound is already in the
            // video stream. It stays in the list with an empty uri, and audioFor passes over it.
            if (const QString uri = values.value(QStringLiteral("URI")); !uri.isEmpty())
                rendition.uri = secureAddress(base, uri);
            master.audio << rendition;
        } else if (!line.startsWith(u'#') && pending) {
            pending->uri = secureAddress(base, line);
            master.variants << *pending;
            pending.reset();
        }
    }
    if (master.variants.isEmpty())
        throw PlaylistError(QStringLiteral("The stream offers no version to save."));
    return master;
}

// Needs at least one variant, which parseMaster ensures. With equal bandwidths the earlier one
// wins, and a missing or unreadable bandwidth counts as 0. The reference leads into `master`,
// which must outlive it.
const Variant &bestVariant(const MasterPlaylist &master)
{
    const Variant *best = &master.variants.first();
    for (const Variant &variant : master.variants) {
        if (variant.bandwidth > best->bandwidth)
            best = &variant;
    }
    return *best;
}

// Prefers the group's default entry, else its first with an address. nullopt means there is no
// separate audio to fetch.
std::optional<Rendition> audioFor(const MasterPlaylist &master, const Variant &variant)
{
    if (variant.audioGroup.isEmpty())
        return std::nullopt;
    std::optional<Rendition> first;
    for (const Rendition &rendition : master.audio) {
        if (rendition.groupId != variant.audioGroup || rendition.uri.isEmpty())
            continue;
        if (rendition.isDefault)
            return rendition;
        if (!first)
            first = rendition;
    }
    return first;
}

// Walks the lines once and builds the list of files and the local text side by side. A tag that is
// neither handled nor in the kept list is left out of the copy.
MediaPlaylist parseMedia(const QByteArray &text, const QUrl &base)
{
    const QStringList lines = linesOf(text);
    requirePlaylist(lines);
    // Tags copied as they stand: they carry no address and mean the same in the saved copy.
    static const QStringList kept{
        QStringLiteral("#EXT-X-VERSION"),
        QStringLiteral("#EXT-X-TARGETDURATION"),
        QStringLiteral("#EXT-X-MEDIA-SEQUENCE"),
        QStringLiteral("#EXT-X-DISCONTINUITY-SEQUENCE"),
        QStringLiteral("#EXT-X-PLAYLIST-TYPE"),
        QStringLiteral("#EXT-X-INDEPENDENT-SEGMENTS"),
        QStringLiteral("#EXTINF"),
        QStringLiteral("#EXT-X-DISCONTINUITY"),
        QStringLiteral("#EXT-X-PROGRAM-DATE-TIME"),
    };
    MediaPlaylist playlist;
    QStringList out{QStringLiteral("#EXTM3U")};
    bool ended = false;
    bool sawInfo = false;
    bool fragmented = false;
    int keys = 0;
    int inits = 0;
    for (const QString &line : lines.mid(1)) {
        if (line.startsWith(u"#EXT-X-ENDLIST")) {
            ended = true;
        } else if (line.startsWith(u"#EXT-X-BYTERANGE")) {
            throw PlaylistError(QStringLiteral("This stream's format cannot be saved offline."));
        } else if (line.startsWith(u"#EXT-X-KEY:")) {
            const auto values = attributes(QStringView(line).mid(11));
            const QString method = values.value(QStringLiteral("METHOD"));
            if (method == u"NONE") {
                out << QStringLiteral("#EXT-X-KEY:METHOD=NONE");
                continue;
            }
            // A tag without a METHOD ends here too, since its empty value matches neither case.
            if (method != u"AES-128")
                throw PlaylistError(QStringLiteral("This stream's encryption cannot be saved offline."));
            const QString name = QStringLiteral("key-%1.key").arg(++keys);
            playlist.resources << Resource{Resource::Kind::Key,
                                           secureAddress(base, values.value(QStringLiteral("URI"))), name};
            QString tag = QStringLiteral("#EXT-X-KEY:METHOD=AES-128,URI=") + quoted(name);
            // The IV goes into the tag unquoted, so only 0x with 1 to 32 hex digits is let
            // through. Without one, HLS takes the segment's sequence number as IV, which is why
            // the media sequence tag has to be kept.
            if (const QString iv = values.value(QStringLiteral("IV")); !iv.isEmpty()) {
                static const QRegularExpression hex(QStringLiteral("^0[xX][0-9a-fA-F]{1,32}$"));
                if (!hex.match(iv).hasMatch())
                    throw PlaylistError(QStringLiteral("The stream's playlist could not be read."));
                tag += QStringLiteral(",IV=") + iv;
            }
            out << tag;
        } else if (line.startsWith(u"#EXT-X-MAP:")) {
            const auto values = attributes(QStringView(line).mid(11));
            if (values.contains(QStringLiteral("BYTERANGE")))
                throw PlaylistError(QStringLiteral("This stream's format cannot be saved offline."));
            const QString name = QStringLiteral("init-%1.mp4").arg(++inits);
            playlist.resources << Resource{Resource::Kind::Init,
                                           secureAddress(base, values.value(QStringLiteral("URI"))), name};
            out << QStringLiteral("#EXT-X-MAP:URI=") + quoted(name);
            // From here on segments are named .m4s instead of .ts, because a stream with an init
            // section holds fragmented MP4.
            fragmented = true;
        } else if (line.startsWith(u'#')) {
            for (const QString &tag : kept) {
                // The colon keeps a tag from matching a longer one that begins the same way:
                // DISCONTINUITY must not claim DISCONTINUITY-SEQUENCE.
                if (line == tag || line.startsWith(tag + u':')) {
                    out << line;
                    if (tag == u"#EXTINF")
                        sawInfo = true;
                    break;
                }
            }
        } else {
            // HLS requires an #EXTINF before every segment. The flag is cleared after each
            // address, so one tag cannot serve two.
            if (!sawInfo)
                throw PlaylistError(QStringLiteral("The stream's playlist could not be read."));
            sawInfo = false;
            ++playlist.segmentCount;
            // The first segment becomes segment-00001.ts. The zeros keep names in playing order
            // when sorted, up to 99999; beyond that the number just grows longer.
            const QString name = QStringLiteral("segment-%1.%2")
                                     .arg(playlist.segmentCount, 5, 10, QLatin1Char('0'))
                                     .arg(fragmented ? QStringLiteral("m4s") : QStringLiteral("ts"));
            playlist.resources << Resource{Resource::Kind::Segment, secureAddress(base, line), name};
            out << name;
        }
    }
    // Without the end tag the playlist may still grow, and a copy would hold only the part listed
    // now.
    if (!ended)
        throw PlaylistError(QStringLiteral("Live streams cannot be saved offline."));
    if (playlist.segmentCount == 0)
        throw PlaylistError(QStringLiteral("The stream's playlist holds no video."));
    out << QStringLiteral("#EXT-X-ENDLIST");
    playlist.localText = out.join(u'\n').toUtf8() + '\n';
    return playlist;
}

// Writes a master with a single version. The paths video/index.m3u8 and audio/index.m3u8 are
// fixed, so the media playlists must be stored in those folders beside it.
QByteArray localMaster(const Variant &variant, const std::optional<Rendition> &audio)
{
    QStringList out{QStringLiteral("#EXTM3U")};
    // BANDWIDTH is required in this tag; an unknown value, read as 0, is written as 1.
    QString info = QStringLiteral("#EXT-X-STREAM-INF:BANDWIDTH=%1").arg(qMax<qint64>(1, variant.bandwidth));
    static const QRegularExpression resolution(QStringLiteral("^\\d{1,5}x\\d{1,5}$"));
    // The resolution is written unquoted, so only a plain form such as 1920x1080 is taken over;
    // anything else is left out, as the attribute is optional.
    if (resolution.match(variant.resolution).hasMatch())
        info += QStringLiteral(",RESOLUTION=") + variant.resolution;
    if (!variant.codecs.isEmpty())
        info += QStringLiteral(",CODECS=") + quoted(variant.codecs);
    // The original group name is replaced by "audio" both here and in the version's AUDIO
    // attribute; the two must match for a player to link them.
    if (audio) {
        out << QStringLiteral("#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"audio\",NAME=%1,DEFAULT=YES,AUTOSELECT=YES,"
                              "URI=\"audio/index.m3u8\"")
                   .arg(quoted(audio->name.isEmpty() ? QStringLiteral("Audio") : audio->name));
        info += QStringLiteral(",AUDIO=\"audio\"");
    }
    out << info << QStringLiteral("video/index.m3u8");
    return out.join(u'\n').toUtf8() + '\n';
}

} // namespace orvane::hls
