/*
 * Asks the MangaDex API for a title's English chapters and for the picture addresses of one
 * chapter. Both fetches build an encoded address with joined and send it through requestJSON,
 * which turns a failed or unreadable reply into an AppFailure whose text names the problem. The
 * JSON object then goes to MangaChapter::parse or to chapterPageAddresses. The pictures' addresses
 * are built on a base named in the reply, not on the client's own.
 */
#include "mangadex_client.h"

#include "app/client/service_url.h"
#include "platform/app_info.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/task_scope.h"
#include "platform/transfer.h"

namespace orvane {

namespace {

AppFailure notResponding()
{
    return AppFailure(QStringLiteral("MangaDex is not responding right now."));
}

AppFailure noPages()
{
    return AppFailure(QStringLiteral("This chapter has no readable pages."));
}

// "." and ".." pass the path encoding as they are, and a server resolves them to another folder.
bool isDotSegment(const QString &segment)
{
    return segment == u"." || segment == u"..";
}

// `base` followed by `path`, which is already encoded.
QUrl joined(const QUrl &base, const QByteArray &path, const QByteArray &query = {})
{
    // The trailing slash is stripped because `path` starts with one. Strict parsing makes a
    // malformed address invalid instead of repairing it, which is why the callers test isValid.
    QUrl url(base.toString(QUrl::FullyEncoded | QUrl::StripTrailingSlash) + QString::fromLatin1(path),
             QUrl::StrictMode);
    if (!query.isEmpty())
        url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace

QByteArray mangaDexUserAgent()
{
    return "OrvaneAnime/" + appVersion().toUtf8() + " (Linux app)";
}

MangaDexClient::MangaDexClient(Transfer &transfer, QUrl base) : m_transfer(transfer), m_base(std::move(base)) {}

QCoro::Task<QJsonObject> MangaDexClient::requestJSON(QUrl url, std::stop_token stop)
{
    TransferRequest request;
    request.url = url;
    request.headers = {{"Accept", "application/json"}, {"User-Agent", mangaDexUserAgent()}};
    // The same limit applies to silence and to the whole transfer, so a reply that keeps trickling
    // in is cut off as well.
    request.idleTimeout = timeout;
    request.totalTimeout = timeout;
    request.cookies = false;
    const TransferReply reply = co_await m_transfer.send(std::move(request), stop);
    throwIfStopped(stop);
    if (!reply.isSuccess())
        throw notResponding();
    const std::optional<QJsonValue> value = json::parse(reply.body);
    if (!value)
        throw AppFailure(QStringLiteral("MangaDex sent a reply that could not be read."));
    // Valid JSON of another kind, such as an array, is reported like a failed request; only a body
    // that is not JSON gets the message above.
    if (!value->isObject())
        throw notResponding();
    co_return value->toObject();
}

QUrl MangaDexClient::feedURL(const QString &mangaId, int offset) const
{
    // Encoding the id keeps it one path segment. The query is set in strict mode, so its brackets
    // are written as "%5B" and "%5D" here.
    return joined(m_base, "/manga/" + QUrl::toPercentEncoding(mangaId) + "/feed",
                  "limit=" + QByteArray::number(feedPageSize) + "&offset=" + QByteArray::number(offset)
                      + "&translatedLanguage%5B%5D=en&order%5Bchapter%5D=asc");
}

QCoro::Task<QList<MangaChapter>> MangaDexClient::fetchChapters(QString mangaId, std::stop_token stop)
{
    QList<MangaChapter> chapters;
    int offset = 0;
    while (true) {
        const QUrl url = feedURL(mangaId, offset);
        if (!url.isValid())
            break;
        // A failure on any page leaves through this await, and the chapters gathered so far are
        // lost with it; the caller gets the whole result or an exception.
        const QJsonObject reply = co_await requestJSON(url, stop);
        const QJsonArray data = json::array(reply, u"data").value_or(QJsonArray());
        for (const QJsonValue element : data) {
            if (!element.isObject())
                continue;
            if (auto chapter = MangaChapter::parse(element.toObject()))
                chapters.append(std::move(*chapter));
        }
        // Skipped elements count too: the offset moves by what the page held.
        const qsizetype held = data.size();
        // A page that is not full is the last one. When the final page happens to be full, one
        // more request finds an empty page and ends the loop; a reply without "data" counts as
        // empty too.
        if (held < feedPageSize)
            break;
        offset += int(held);
        // Bounds the loop for a very long feed: no request starts past lastFeedOffset, and the
        // chapters read up to there are returned.
        if (offset > lastFeedOffset)
            break;
    }
    // The order asked of the feed is not enough: parse reads a missing or odd number as 0, and
    // chapters with equal numbers need their ids to give a stable order.
    sortChapters(chapters);
    co_return chapters;
}

QList<QUrl> chapterPageAddresses(const QJsonObject &reply)
{
    const std::optional<QString> baseUrl = json::text(reply, u"baseUrl");
    const std::optional<QJsonObject> chapter = json::object(reply, u"chapter");
    const std::optional<QString> hash = chapter ? json::text(*chapter, u"hash") : std::nullopt;
    if (!baseUrl || !chapter || !hash || isDotSegment(*hash))
        throw noPages();
    QStringList names = json::texts(*chapter, u"data").value_or(QStringList());
    QByteArray folder = "data";
    // The smaller set is used only when the first list is missing or empty. The folder changes
    // together with the names, since each list's files live under their own folder.
    if (names.isEmpty()) {
        names = json::texts(*chapter, u"dataSaver").value_or(QStringList());
        folder = "data-saver";
    }
    // The base is read on its own first: a stray "%" in it would otherwise make QUrl's tolerant reading
    // escape every "%" of the whole address, the hash's and the names' included.
    const QByteArray base = QUrl(*baseUrl).toEncoded();
    QList<QUrl> pages;
    for (const QString &name : names) {
        if (isDotSegment(name))
            continue;
        // With hash "ab" and name "1/x.png" the address ends in "/data/ab/1%2Fx.png", so a slash
        // in a name adds no folder.
        const QByteArray text
            = base + '/' + folder + '/' + QUrl::toPercentEncoding(*hash) + '/' + QUrl::toPercentEncoding(name);
        // An address secureRemoteURL refuses is left out and the others keep their order, so there
        // can be fewer pages than names.
        if (auto url = secureRemoteURL(QString::fromUtf8(text)))
            pages.append(*url);
    }
    // A caller therefore gets at least one address or an exception, never an empty list.
    if (pages.isEmpty())
        throw noPages();
    return pages;
}

QCoro::Task<QList<QUrl>> MangaDexClient::fetchPages(QString chapterId, std::stop_token stop)
{
    // The id is one path segment; "." and ".." would name another path once resolved.
    if (chapterId.isEmpty() || chapterId == u"." || chapterId == u"..")
        throw AppFailure(QStringLiteral("Invalid chapter."));
    const QUrl url = joined(m_base, "/at-home/server/" + QUrl::toPercentEncoding(chapterId));
    if (!url.isValid())
        throw AppFailure(QStringLiteral("Invalid chapter."));
    const QJsonObject reply = co_await requestJSON(url, stop);
    co_return chapterPageAddresses(reply);
}

} // namespace orvane
