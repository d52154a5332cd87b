/*
 * Asks AniList and the service for lists, covers and pictures, and turns the reply bytes into
 * records for the providers. A list call builds a request, sends it through fetchBody and hands
 * the body to a reader, which throws rather than return an empty list. The release and subtitle
 * lists then pass through withCovers, which makes a second request for their pictures' addresses.
 * Failure of that lookup or of a picture download costs only the picture, never the list. The
 * client holds no state between calls beyond its transfer and endpoints.
 */
#include "widget_client.h"

#include "platform/app_info.h"
#include "platform/json.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "platform/transfer.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrlQuery>

#include <cmath>

namespace orvane::widgets {

// Sorted by time, soonest first; readAiringSchedule relies on this when it keeps the first row of
// each anime. The type and isAdult fields are asked for because the reader drops rows by them. The
// page size equals airingRowLimit.
const QString upcomingAiringsQuery = QStringLiteral(
    "query($now:Int){Page(page:1,perPage:24){airingSchedules(notYetAired:true,airingAt_greater:$now,sort:TIME_ASC)"
    "{episode airingAt media{id type isAdult title{english romaji} coverImage{large}}}}}");
// The page of 30 is larger than coverLookupLimit, so one page holds the answer to a full lookup of
// 20 ids.
const QString coversQuery
    = QStringLiteral("query($ids:[Int]){Page(page:1,perPage:30){media(id_in:$ids,type:ANIME){id coverImage{large "
                     "extraLarge}}}}");

QString WidgetFetchError::text() const
{
    return QStringLiteral("Current episode data is unavailable.");
}

WidgetEndpoints WidgetEndpoints::configured()
{
    return {serviceBaseUrl(), QUrl(anilistUrl())};
}

namespace {

// Two to the 63rd is exact as a double, while the largest signed 64-bit integer is not, so range
// tests compare strictly below this value.
constexpr double twoTo63 = 9223372036854775808.0;
constexpr double millisecondsAbove = 1000000000000.0;

// Being noreturn lets a reader end on this call without a return value, and makes it sound to use
// a value right after its test.
[[noreturn]] void undecodable(const char *what)
{
    throw WidgetDecodeError(what);
}

// A required integer of a feed row, read as a strict decoder reads it: a missing, null or non-integral value
// fails the whole body. A whole number beyond the signed 64-bit range gives nothing, and the row is skipped.
std::optional<qint64> rowInteger(const QJsonObject &row, QStringView key)
{
    const QJsonValue value = row.value(key);
    if (!value.isDouble())
        undecodable("a row's integer is missing or of another kind");
    // The exact reading comes first. What is left is either whole but out of range, such as 1e30,
    // which costs one row, or has a fraction, such as 1.5, which fails the body.
    if (const std::optional<qint64> exact = json::integer(value))
        return exact;
    const double number = value.toDouble();
    if (std::isfinite(number) && std::trunc(number) == number)
        return std::nullopt;
    undecodable("a row's integer has a fraction");
}

double rowNumber(const QJsonObject &row, QStringView key)
{
    const QJsonValue value = row.value(key);
    if (!value.isDouble())
        undecodable("a row's number is missing or of another kind");
    return value.toDouble();
}

// Missing and null both give nothing; a number, flag, array or object in the text's place fails
// the whole body.
std::optional<QString> rowOptionalText(const QJsonObject &row, QStringView key)
{
    const QJsonValue value = row.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        undecodable("a row's text is of another kind");
    return value.toString();
}

// The body's rows: an object whose "items" is an array of objects, with "ok" a flag when it is there.
QList<QJsonObject> feedRows(const QByteArray &body)
{
    const std::optional<QJsonValue> document = json::parse(body);
    if (!document || !document->isObject())
        undecodable("the feed is not a JSON object");
    const QJsonObject object = document->toObject();
    // Only the kind of "ok" is tested here, not its value. Missing and null are accepted too.
    const QJsonValue ok = object.value(u"ok");
    if (!ok.isUndefined() && !ok.isNull() && !ok.isBool())
        undecodable("the feed's \"ok\" is no flag");
    if (!object.value(u"items").isArray())
        undecodable("the feed has no \"items\" array");
    QList<QJsonObject> rows;
    for (const QJsonValue &row : object.value(u"items").toArray()) {
        if (!row.isObject())
            undecodable("a feed row is no object");
        rows.append(row.toObject());
    }
    return rows;
}

// A time that is finite, above 0 and within the signed 64-bit range of its unit.
bool isUsableTime(double value)
{
    // The finite test also turns away NaN. The upper bound applies to the raw number, before a
    // caller changes its unit.
    return std::isfinite(value) && value > 0 && value < twoTo63;
}

// The episode number stands in only when the title is missing or null: episode 7 then reads
// "Episode 7". The cut counts graphemes, so an accented letter or a joined emoji is not split.
QString rowTitle(const std::optional<QString> &title, qint64 episode)
{
    // Trimmed again after the cut, which may end at a space.
    return firstGraphemes((title ? *title : QStringLiteral("Episode %1").arg(episode)).trimmed(), titleLimit).trimmed();
}

} // namespace

// A body that is not JSON throws WidgetDecodeError; JSON of the wrong shape, or without a usable
// row, throws WidgetFetchError. loadEntry catches both and turns to the cache.
QList<AiringItem> readAiringSchedule(const QByteArray &body, double now)
{
    if (body.size() > airingScheduleCap)
        throw WidgetFetchError();
    const std::optional<QJsonValue> document = json::parse(body);
    if (!document)
        undecodable("the airing schedule is not JSON");
    if (!document->isObject())
        throw WidgetFetchError();
    const QJsonObject root = document->toObject();
    // A GraphQL reply can carry errors beside partial data; one reported error is enough to refuse
    // the whole reply.
    if (const auto errors = json::objects(root, u"errors"); errors && !errors->isEmpty())
        throw WidgetFetchError();
    const auto data = json::object(root, u"data");
    const auto page = data ? json::object(*data, u"Page") : std::nullopt;
    const auto schedules = page ? json::objects(*page, u"airingSchedules") : std::nullopt;
    if (!schedules)
        throw WidgetFetchError();

    QList<AiringItem> items;
    QSet<qint64> taken;
    // The limit is applied before the tests below, so a skipped row still uses up one of the 24
    // places.
    for (const QJsonObject &schedule : schedules->mid(0, airingRowLimit)) {
        const auto media = json::object(schedule, u"media");
        // The type must be given and be exactly "ANIME"; a row that does not state it is dropped,
        // not assumed to fit.
        if (!media || json::flag(*media, u"isAdult") != false || json::text(*media, u"type") != u"ANIME")
            continue;
        const auto id = json::integer(*media, u"id");
        const auto episode = json::integer(schedule, u"episode");
        const auto airingAt = json::number(schedule, u"airingAt");
        // The airing must lie strictly after now: one at exactly now has begun and is no longer
        // upcoming.
        if (!id || *id < 1 || !episode || *episode < 1 || !airingAt || !isUsableTime(*airingAt) || !(*airingAt > now))
            continue;
        const auto titles = json::object(*media, u"title");
        if (!titles)
            continue;
        QString title;
        // English is preferred, then romaji. Trimming before the test makes a title of spaces
        // count as empty, so it falls through to the next key.
        for (const QStringView key : {u"english", u"romaji"}) {
            title = json::text(*titles, key).value_or(QString()).trimmed();
            if (!title.isEmpty())
                break;
        }
        if (title.isEmpty() || taken.contains(*id))
            continue;
        // Marked only after the other tests, so a rejected row does not block a later good one of
        // the same anime. With the query's order, the row kept is the next episode.
        taken.insert(*id);
        const auto coverImage = json::object(*media, u"coverImage");
        // Trimmed again after the cut, which may end at a space.
        items.append({*id, firstGraphemes(title, titleLimit).trimmed(), *episode, *airingAt,
                      coverImage ? json::text(*coverImage, u"large") : std::nullopt});
    }
    // An empty list counts as a failure, so that it cannot replace the saved list in the cache.
    if (items.isEmpty())
        throw WidgetFetchError();
    return items;
}

// Works in two passes: all rows are decoded, then the leading ones are filtered. A malformed row
// past releaseRowLimit therefore still fails the body, while a well-formed row with unusable
// values is only skipped.
QList<ReleaseItem> readReleaseFeed(const QByteArray &body, double now)
{
    if (body.size() > releaseFeedCap)
        throw WidgetFetchError();
    const QList<QJsonObject> rows = feedRows(body);
    // Every row is decoded first, as the feed's format asks: a row without its "id" spoils the whole body.
    struct Row
    {
        std::optional<qint64> aid, ep;
        double ts;
        std::optional<QString> title;
    };
    QList<Row> decoded;
    for (const QJsonObject &row : rows) {
        if (!row.value(u"id").isString())
            undecodable("a release row has no text \"id\"");
        decoded.append(
            {rowInteger(row, u"aid"), rowInteger(row, u"ep"), rowNumber(row, u"ts"), rowOptionalText(row, u"title")});
    }
    QList<ReleaseItem> items;
    for (const Row &row : decoded.mid(0, releaseRowLimit)) {
        if (!row.aid || *row.aid < 1 || !row.ep || *row.ep < 1 || !isUsableTime(row.ts))
            continue;
        // This feed's times are in milliseconds, while now and the item's time are in seconds.
        const double airedAt = row.ts / 1000.0;
        // Up to one hour ahead of now is tolerated. With now at 1700000000, a ts of 1700003600000
        // becomes 1700003600 and is kept; one second more and the row is skipped.
        if (airedAt > now + 3600)
            continue;
        // Several episodes of one anime may all stay, since nothing is deduplicated here. The
        // cover is left empty for withCovers to fill.
        items.append({*row.aid, *row.ep, rowTitle(row.title, *row.ep), airedAt, std::nullopt});
    }
    if (items.isEmpty())
        throw WidgetFetchError();
    return items;
}

// Decodes all rows before filtering, as the release reader does, but keeps one row for each id
// that subtitleItemId makes from anime and language. The first such row wins.
QList<SubtitleItem> readSubtitleFeed(const QByteArray &body)
{
    if (body.size() > subtitleFeedCap)
        throw WidgetFetchError();
    const QList<QJsonObject> rows = feedRows(body);
    struct Row
    {
        std::optional<qint64> aid, ep;
        double ts;
        std::optional<QString> lang, title;
    };
    QList<Row> decoded;
    for (const QJsonObject &row : rows) {
        // Called only for its check: the id may be missing or null here, but one of another kind
        // fails the body. The release feed, in contrast, requires it.
        rowOptionalText(row, u"id");
        decoded.append({rowInteger(row, u"aid"), rowInteger(row, u"ep"), rowNumber(row, u"ts"),
                        rowOptionalText(row, u"lang"), rowOptionalText(row, u"title")});
    }
    QList<SubtitleItem> items;
    QSet<qint64> taken;
    for (const Row &row : decoded.mid(0, subtitleRowLimit)) {
        if (!row.aid || *row.aid < 1 || !row.ep || *row.ep < 1 || !isUsableTime(row.ts))
            continue;
        const QString lang = row.lang.value_or(QStringLiteral("hu"));
        // The id is made from the language as sent, with empty text for a missing one, not from
        // the "hu" default above. A row for which no id comes back is skipped.
        const std::optional<qint64> id = subtitleItemId(*row.aid, row.lang.value_or(QString()));
        if (!id || taken.contains(*id))
            continue;
        taken.insert(*id);
        // The unit is told by size, as a ts may come in either: 1700000000 is taken as seconds and
        // kept, 1700000000000 is above the bound and is divided to the same 1700000000.
        const double at = row.ts > millisecondsAbove ? row.ts / 1000.0 : row.ts;
        items.append({*id, *row.aid, *row.ep, lang, rowTitle(row.title, *row.ep), at, std::nullopt});
    }
    if (items.isEmpty())
        throw WidgetFetchError();
    return items;
}

// Each step down the reply yields nothing if a level is missing, so a reply of another shape ends
// in the empty map. A single bad entry is skipped without losing the others.
QHash<qint64, QString> readCovers(const QByteArray &body)
{
    QHash<qint64, QString> covers;
    if (body.size() > coverLookupCap)
        return covers;
    const auto root = json::parseObject(body);
    const auto data = root ? json::object(*root, u"data") : std::nullopt;
    const auto page = data ? json::object(*data, u"Page") : std::nullopt;
    const auto media = page ? json::objects(*page, u"media") : std::nullopt;
    if (!media)
        return covers;
    for (const QJsonObject &entry : *media) {
        const auto id = json::integer(entry, u"id");
        const auto image = json::object(entry, u"coverImage");
        if (!id || !image)
            continue;
        std::optional<QString> address = json::text(*image, u"extraLarge");
        if (!address)
            address = json::text(*image, u"large");
        if (!address)
            continue;
        const QUrl url(*address, QUrl::StrictMode);
        // QUrl lowers the case of a scheme, so the test on the raw text is the stricter one: it
        // also demands lower case and no leading space. The stored value is that raw text.
        if (url.isValid() && address->startsWith(u"https:") && url.scheme() == u"https")
            covers.insert(*id, *address);
    }
    return covers;
}

// Ids {5, 0, 5, 7} give {5, 7}. Repeats are normal, since one anime can have several episodes or
// languages in a list. Anime past the twentieth distinct id go without a cover.
QList<qint64> coverLookupIds(const QList<qint64> &ids)
{
    QList<qint64> kept;
    QSet<qint64> seen;
    for (const qint64 id : ids) {
        if (id > 0 && !seen.contains(id) && kept.size() < coverLookupLimit) {
            seen.insert(id);
            kept.append(id);
        }
    }
    return kept;
}

// Stricter than the test in readCovers, and applied just before a download because covers also
// arrive from the airing schedule, which does not check them, and from the cache file.
bool isDownloadableCover(const QString &cover)
{
    const QUrl url(cover, QUrl::StrictMode);
    return url.isValid() && cover.startsWith(u"https:") && url.scheme() == u"https" && !url.host().isEmpty()
        && url.userName().isEmpty() && url.password().isEmpty();
}

std::optional<QByteArray> thumbnailJpeg(const QByteArray &picture, int maxPixelSize)
{
    if (maxPixelSize < 1)
        return std::nullopt;
    // Decoded straight at the size shown, so that a large cover never lands in memory whole; a header
    // that gives a size past the bound is refused before anything is decoded.
    std::variant<QImage, PictureRefusal> decoded
        = decodeBoundedPicture(picture, QSize(maxPixelSize, maxPixelSize), Qt::KeepAspectRatio, coverSourcePixels);
    // The result is either the image or the reason for refusal; the reason is dropped, since
    // callers only need to know that there is no picture.
    QImage *image = std::get_if<QImage>(&decoded);
    if (!image)
        return std::nullopt;
    QByteArray jpeg;
    QBuffer target(&jpeg);
    target.open(QIODevice::WriteOnly);
    QImageWriter writer(&target, "jpeg");
    writer.setQuality(86);
    // JPEG has no transparency, so the image is brought to an opaque format before it is written.
    if (!writer.write(image->convertToFormat(QImage::Format_RGB32)))
        return std::nullopt;
    return jpeg;
}

// The transfer is held by reference and must outlive the client and each task started from it.
WidgetClient::WidgetClient(Transfer &transfer, WidgetEndpoints endpoints)
    : m_transfer(transfer), m_endpoints(std::move(endpoints))
{
}

// The one place where the feed and GraphQL requests are sent. Cap and cookie setting are written
// over whatever the request held, so a caller cannot forget them.
QCoro::Task<QByteArray> WidgetClient::fetchBody(TransferRequest request, qint64 cap, std::stop_token stop)
{
    request.maxBytes = cap;
    request.cookies = false;
    TransferReply reply;
    try {
        reply = co_await m_transfer.send(std::move(request), stop);
    } catch (const TransferFailure &failure) {
        // A reply cut off for its size becomes the same error the readers throw for an oversized
        // body. Other transfer failures keep their kind.
        if (failure.kind() == TransferFailure::Kind::TooLarge)
            throw WidgetFetchError();
        throw;
    }
    if (!reply.isSuccess())
        throw WidgetFetchError();
    co_return reply.body;
}

QCoro::Task<QByteArray> WidgetClient::getServiceFeed(QString pathAndQuery, QByteArray userAgent, qint64 cap,
                                                     std::stop_token stop)
{
    // The parts are simply joined, so the base must have no trailing slash and the path must start
    // with one. A result that is invalid or not https throws before anything is sent.
    const QUrl url(m_endpoints.serviceBase + pathAndQuery, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https")
        throw WidgetFetchError();
    TransferRequest request;
    request.url = url;
    request.headers = {{QByteArrayLiteral("User-Agent"), userAgent}};
    // The two limits work together: 8 seconds without progress end the request, and 12 seconds end
    // it even if data still trickles in.
    request.idleTimeout = requestTimeout;
    request.totalTimeout = resourceTimeout;
    co_return co_await fetchBody(std::move(request), cap, stop);
}

QCoro::Task<QByteArray> WidgetClient::postGraphQL(QString query, QJsonObject variables, qint64 cap,
                                                  std::stop_token stop)
{
    TransferRequest request;
    request.url = m_endpoints.anilist;
    request.method = QByteArrayLiteral("POST");
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")},
                       {QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")}};
    request.body
        = QJsonDocument(QJsonObject{{QStringLiteral("query"), query}, {QStringLiteral("variables"), variables}})
              .toJson(QJsonDocument::Compact);
    // The idle limit equals the total one, so a slow query may stay silent for the full 12
    // seconds, unlike a service feed.
    request.idleTimeout = resourceTimeout;
    request.totalTimeout = resourceTimeout;
    co_return co_await fetchBody(std::move(request), cap, stop);
}

QCoro::Task<QList<AiringItem>> WidgetClient::upcomingAirings(double now, std::stop_token stop)
{
    // The query's variable is an Int, so the fraction is cut off: 1000.7 asks for airings after
    // 1000. The reader then compares with the uncut time.
    const qint64 seconds = qint64(std::floor(now));
    const QByteArray body = co_await postGraphQL(upcomingAiringsQuery, QJsonObject{{QStringLiteral("now"), seconds}},
                                                 airingScheduleCap, stop);
    co_return readAiringSchedule(body, now);
}

// Items are taken by value because the coroutine outlives the caller's expression while it waits.
// Order and number of items stay as they were; an item without a found cover has its cover
// cleared.
template<typename Item>
QCoro::Task<QList<Item>> WidgetClient::withCovers(QList<Item> items, std::stop_token stop)
{
    QList<qint64> ids;
    for (const Item &item : items)
        ids.append(item.animeID);
    const QHash<qint64, QString> found = co_await covers(ids, stop);
    for (Item &item : items) {
        const auto cover = found.constFind(item.animeID);
        item.cover = cover == found.cend() ? std::nullopt : std::optional<QString>(*cover);
    }
    co_return items;
}

QCoro::Task<QList<ReleaseItem>> WidgetClient::latestReleases(double now, std::stop_token stop)
{
    const QByteArray body = co_await getServiceFeed(QStringLiteral("/api/app/epfeed"),
                                                    QByteArrayLiteral("OrvaneAnimeWidget/4.0"), releaseFeedCap, stop);
    // The feed is read before the covers are asked for, so an unusable one throws without costing
    // a second request.
    co_return co_await withCovers(readReleaseFeed(body, now), stop);
}

QCoro::Task<QList<SubtitleItem>> WidgetClient::subtitleRadar(int days, std::stop_token stop)
{
    // The service is asked for 60 rows; readSubtitleFeed decodes all that come but considers only
    // the first subtitleRowLimit.
    QUrlQuery query;
    query.setQueryItems({{QStringLiteral("lang"), QStringLiteral("hu,en")},
                         {QStringLiteral("days"), QString::number(days)},
                         {QStringLiteral("limit"), QStringLiteral("60")}});
    const QByteArray body
        = co_await getServiceFeed(QStringLiteral("/api/app/subfeed?") + query.toString(QUrl::FullyEncoded),
                                  QByteArrayLiteral("OrvaneAnimeWidget/6.0"), subtitleFeedCap, stop);
    co_return co_await withCovers(readSubtitleFeed(body), stop);
}

QCoro::Task<QHash<qint64, QString>> WidgetClient::covers(QList<qint64> ids, std::stop_token stop)
{
    const QList<qint64> asked = coverLookupIds(ids);
    // With no id left to ask for, no request is made.
    if (asked.isEmpty())
        co_return {};
    QJsonArray list;
    for (const qint64 id : asked)
        list.append(id);
    try {
        const QByteArray body
            = co_await postGraphQL(coversQuery, QJsonObject{{QStringLiteral("ids"), list}}, coverLookupCap, stop);
        co_return readCovers(body);
    } catch (const Failure &) {
        co_return {};
    }
}

QCoro::Task<std::optional<QByteArray>> WidgetClient::artwork(std::optional<QString> cover, int maxPixelSize,
                                                             std::stop_token stop)
{
    if (!cover || !isDownloadableCover(*cover))
        co_return std::nullopt;
    TransferRequest request;
    request.url = QUrl(*cover, QUrl::StrictMode);
    request.idleTimeout = artworkTimeout;
    request.totalTimeout = resourceTimeout;
    request.maxBytes = artworkCap;
    request.cookies = false;
    TransferReply reply;
    try {
        reply = co_await m_transfer.send(std::move(request), stop);
    } catch (const Failure &) {
        co_return std::nullopt;
    }
    if (reply.status != 200 || !reply.header(QByteArrayLiteral("Content-Type")).startsWith("image/"))
        co_return std::nullopt;
    co_return thumbnailJpeg(reply.body, maxPixelSize);
}

} // namespace orvane::widgets
