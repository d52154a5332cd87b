/*
 * Turns a request path into a reply by trying anchored patterns one after another, and the first
 * that matches decides. Covers, banners and portraits come from the shared artwork object, and
 * captions are built per request from the title and episode. Streams and packages are read from
 * the media folder through one cache, which a mutex guards. Paths under "/package/" branch off
 * early to their own matcher, which also derives a live playlist from a stored one. A path that
 * nothing claims ends in a 404.
 */
#include "media_host.h"

#include "captions.h"

#include <QFile>
#include <QRegularExpression>

#include <chrono>
#include <thread>

namespace standin {

// The catalogue and the artwork are held by reference, so both must outlive this object.
MediaHost::MediaHost(const Catalog &catalog, Artwork &artwork, QString mediaDir, double videoSeconds)
    : m_catalog(catalog), m_artwork(artwork), m_mediaDir(std::move(mediaDir)), m_videoSeconds(videoSeconds)
{
}

Reply MediaHost::handle(const httplib::Request &request)
{
    if (request.method != "GET" && request.method != "HEAD")
        return errorReply(405, QStringLiteral("Method not allowed."));
    const QString path = QString::fromStdString(request.path);
    // The wait comes before any lock is taken, so overlapping requests wait side by side. A
    // refused method is answered above without it.
    if (m_delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs));
    if (path.startsWith(QLatin1String("/package/")))
        return package(path);

    // Group 3 is optional, so hasCaptured(3) tells "/covers/5-medium.jpg" from "/covers/5.jpg". A
    // banner address may carry "-medium" too, but gets the same banner.
    static const QRegularExpression picture(QStringLiteral(R"(^/(covers|banners)/(\d+)(-medium)?\.jpg$)"));
    if (const auto match = picture.match(path); match.hasMatch()) {
        const Title *title = m_catalog.find(match.captured(2).toLongLong());
        if (!title)
            return errorReply(404, QStringLiteral("No such picture."));
        const bool cover = match.captured(1) == u"covers";
        const QByteArray bytes = cover ? m_artwork.cover(*title, match.hasCaptured(3)) : m_artwork.banner(*title);
        return {200, bytes, "image/jpeg", {{"Cache-Control", "max-age=86400"}}};
    }

    static const QRegularExpression person(QStringLiteral(R"(^/people/(\d+)\.jpg$)"));
    // No catalogue lookup here: any number gets a portrait, which suits the person and character
    // ids that people.cpp works out from title ids.
    if (const auto match = person.match(path); match.hasMatch())
        return {200,
                m_artwork.portrait(match.captured(1).toLongLong()),
                "image/jpeg",
                {{"Cache-Control", "max-age=86400"}}};

    // Every title and episode plays the same files; the address still names both, as real ones do.
    static const QRegularExpression stream(
        QStringLiteral(R"(^/stream/(\d+)/(\d+)/((?:\d+p/)?[a-z0-9-]+\.(m3u8|ts|mp4))$)"));
    // "/stream/12/3/720p/index.m3u8" gives title 12, the name "720p/index.m3u8" and the extension
    // "m3u8", so "hls/720p/index.m3u8" is read. The title must exist, but the episode number is
    // not checked. The name can hold one quality folder at most and no "..", so the joined path
    // stays under "hls/".
    if (const auto match = stream.match(path); match.hasMatch()) {
        if (!m_catalog.find(match.captured(1).toLongLong()))
            return errorReply(404, QStringLiteral("No such stream."));
        const QString name = match.captured(3);
        const QString extension = match.captured(4);
        if (extension == u"mp4")
            return name == u"video.mp4" ? file(QStringLiteral("video.mp4"), "video/mp4")
                                        : errorReply(404, QStringLiteral("No such file."));
        return file(QStringLiteral("hls/") + name, extension == u"ts" ? "video/mp2t" : "application/vnd.apple.mpegurl");
    }

    static const QRegularExpression caption(QStringLiteral(R"(^/captions/(\d+)/(\d+)/(hu\.vtt|en\.vtt|en\.srt)$)"));
    if (const auto match = caption.match(path); match.hasMatch()) {
        const Title *title = m_catalog.find(match.captured(1).toLongLong());
        const int episode = match.captured(2).toInt();
        // Episodes count from 1 and have no upper bound here.
        if (!title || episode < 1)
            return errorReply(404, QStringLiteral("No such caption file."));
        const QString name = match.captured(3);
        if (name == u"hu.vtt" && !title->hasHungarian)
            return errorReply(404, QStringLiteral("No Hungarian captions for this title."));
        const CaptionKind kind = name == u"hu.vtt" ? CaptionKind::HungarianVtt
            : name == u"en.vtt"                    ? CaptionKind::EnglishVtt
                                                   : CaptionKind::EnglishSrt;
        return {200,
                captionFile(*title, episode, kind, m_videoSeconds),
                kind == CaptionKind::EnglishSrt ? "application/x-subrip; charset=utf-8" : "text/vtt; charset=utf-8",
                {}};
    }

    return errorReply(404, QStringLiteral("Not found."));
}

Reply MediaHost::package(const QString &path)
{
    // A live stream: the short package's video playlist while it is still growing, without its end.
    if (path == u"/package/live/index.m3u8") {
        // Built from the stored playlist on each request, so a missing package passes its own 404
        // on.
        const Reply full = file(QStringLiteral("offline/video/index.m3u8"), "application/vnd.apple.mpegurl");
        if (full.status != 200)
            return full;
        QByteArray live;
        for (const QByteArray &line : full.body.split('\n')) {
            // In HLS the end tag, or a VOD playlist type, tells a player the list is final; with
            // either left in, it would not reload the list as a live one.
            if (line.startsWith("#EXT-X-ENDLIST") || line.startsWith("#EXT-X-PLAYLIST-TYPE"))
                continue;
            if (line.startsWith("#EXT-X-MAP") || line.startsWith("#EXT-X-KEY") || line.startsWith("#"))
                live += line + '\n';
            else if (!line.isEmpty())
                live += "../short/video/" + line + '\n';
        }
        // Addresses inside a playlist resolve against its own folder, here "/package/live/".
        // "init_0.mp4" must therefore become "../short/video/init_0.mp4", and the key, one folder
        // above the video, "../short/key.bin".
        live.replace("URI=\"init", "URI=\"../short/video/init");
        live.replace("URI=\"../key.bin", "URI=\"../short/key.bin");
        return {200, live, "application/vnd.apple.mpegurl", {}};
    }
    static const QRegularExpression packaged(QStringLiteral(
        R"(^/package/(short|long)/(master\.m3u8|key\.bin|(?:video|audio)/(?:index\.m3u8|init_\d\.mp4|segment-\d{3}\.m4s))$)"));
    const auto match = packaged.match(path);
    if (!match.hasMatch())
        return errorReply(404, QStringLiteral("No such file."));
    // "/package/long/audio/segment-007.m4s" reads "offline-long/audio/segment-007.m4s". Audio
    // segments are sent as "video/mp4" as well.
    const QString folder = match.captured(1) == u"short" ? QStringLiteral("offline/") : QStringLiteral("offline-long/");
    const QString name = match.captured(2);
    const std::string type = name.endsWith(QLatin1String(".m3u8")) ? "application/vnd.apple.mpegurl"
        : name.endsWith(QLatin1String(".bin"))                     ? "application/octet-stream"
                                                                   : "video/mp4";
    return file(folder + name, type);
}

Reply MediaHost::file(const QString &relativePath, const std::string &contentType)
{
    // The lock is held through the disk read, so two requests for one new file read it once. It is
    // not recursive: callers must not hold it.
    const std::lock_guard lock(m_mutex);
    auto it = m_files.find(relativePath);
    if (it == m_files.end()) {
        QFile source(m_mediaDir + u'/' + relativePath);
        if (!source.open(QIODevice::ReadOnly))
            return errorReply(404, QStringLiteral("No such file."));
        // Only files that opened are kept, so one that appears after a 404 is still found. A kept
        // file is not read again, and later changes on disk go unseen.
        it = m_files.emplace(relativePath, source.readAll()).first;
    }
    return {200, it->second, contentType, {{"Cache-Control", "max-age=3600"}}};
}

} // namespace standin
