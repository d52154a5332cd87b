#pragma once
// The app's one client of the public MangaDex API: a title's English chapter feed and the page addresses
// of one chapter. Requests go out without cookies, so the service's session never reaches another host.
// The client keeps no state and no cache; every call goes to the network.

#include "manga_chapter.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QUrl>

#include <chrono>
#include <stop_token>

namespace orvane {

class Transfer;

class MangaDexClient
{
public:
    static constexpr std::chrono::seconds timeout{15};
    static constexpr int feedPageSize = 100;
    // The feed is read at offsets 0 to 400: at most five requests and 500 chapters.
    static constexpr int lastFeedOffset = 499;

    // `base` is the API's https address, scheme and host (and port) with no trailing slash.
    MangaDexClient(Transfer &transfer, QUrl base);

    QUrl base() const { return m_base; }

    // GET `url`; its top-level object. A reply outside 2xx, or JSON that is no object, throws AppFailure
    // "MangaDex is not responding right now."; a body that is no JSON "MangaDex sent a reply that could
    // not be read."; transfer failures and Cancelled pass through.
    QCoro::Task<QJsonObject> requestJSON(QUrl url, std::stop_token stop);
    // The title's English chapters in chapter order. A failed feed page fails the whole feed.
    QCoro::Task<QList<MangaChapter>> fetchChapters(QString mangaId, std::stop_token stop);
    // The chapter's page addresses in reply order; never empty. Throws AppFailure "Invalid chapter." for an
    // id that names no chapter ("", ".", "..") and "This chapter has no readable pages." when the reply
    // gives none.
    QCoro::Task<QList<QUrl>> fetchPages(QString chapterId, std::stop_token stop);

    // The address of one feed page.
    QUrl feedURL(const QString &mangaId, int offset) const;

private:
    Transfer &m_transfer;
    QUrl m_base;
};

// The page addresses of a page-server reply: "baseUrl" + "/data/" (or "/data-saver/" when the full-size
// list is empty) + hash + "/" + file name, the hash and each name encoded as one path segment. Only https
// addresses with a host and no user or password are kept, and no name "." or "..", which would lead out of
// the chapter's folder. Throws AppFailure "This chapter has no readable pages." when none remains or the
// reply lacks "baseUrl", "chapter" or its "hash" (or its hash is "." or "..").
QList<QUrl> chapterPageAddresses(const QJsonObject &reply);

// The header MangaDex asks its clients to send: "OrvaneAnime/<version> (Linux app)".
QByteArray mangaDexUserAgent();

} // namespace orvane
