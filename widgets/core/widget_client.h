#pragma once
// The widget program's only network client. It reads the airing schedule and covers from AniList and the
// release and subtitle feeds from the service, always without cookies, each reply bounded in size before it
// is read, and turns the replies into item records. The list fetches throw when nothing usable came back;
// the cover lookup and the artwork download never throw and answer with nothing instead.
//
// The readers of the replies are free functions of the bytes and the time, so that the rules are tested
// without a network.

#include "widgets/core/items.h"

#include "platform/failure.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QUrl>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <stop_token>

namespace orvane {
class Transfer;
struct TransferRequest;
} // namespace orvane

namespace orvane::widgets {

// A list fetch that gave nothing usable. No widget shows the sentence; the providers fall back to their cache.
class WidgetFetchError : public Failure
{
public:
    QString text() const override;
};

// A reply whose body does not decode as the feed it should be.
class WidgetDecodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct WidgetEndpoints
{
    QString serviceBase; // https, without a trailing slash
    QUrl anilist;        // the GraphQL endpoint

    // This build's addresses, or the ORVANE_SERVICE_URL and ORVANE_ANILIST_URL of a development run.
    static WidgetEndpoints configured();
};

// Reply caps, in bytes.
inline constexpr qint64 airingScheduleCap = 1000000;
inline constexpr qint64 releaseFeedCap = 400000;
inline constexpr qint64 subtitleFeedCap = 600000;
inline constexpr qint64 coverLookupCap = 400000;
inline constexpr qint64 artworkCap = 900000;
// Rows turned into items, and ids in one cover lookup.
inline constexpr int airingRowLimit = 24;
inline constexpr int releaseRowLimit = 24;
inline constexpr int subtitleRowLimit = 40;
inline constexpr int coverLookupLimit = 20;
// Longest title kept, in characters.
inline constexpr int titleLimit = 180;

extern const QString upcomingAiringsQuery;
extern const QString coversQuery;

// The readers. `now` is seconds since 1970. Each throws WidgetFetchError or WidgetDecodeError as its fetch does.
QList<AiringItem> readAiringSchedule(const QByteArray &body, double now);
QList<ReleaseItem> readReleaseFeed(const QByteArray &body, double now);
QList<SubtitleItem> readSubtitleFeed(const QByteArray &body);
// Never throws: anything unexpected gives an empty map.
QHash<qint64, QString> readCovers(const QByteArray &body);
// The ids one cover lookup asks for: those above 0, each once, at most 20, in their first order.
QList<qint64> coverLookupIds(const QList<qint64> &ids);
// Whether a cover address may be downloaded: https, with a host, without a user name or password.
bool isDownloadableCover(const QString &cover);
// The most pixels a cover may have as its header says (for a GIF, its screen too), before it is scaled.
inline constexpr qint64 coverSourcePixels = 16LL * 1024 * 1024;
// A JPEG whose longer side is at most `maxPixelSize`, decoded straight at that size; nothing when the bytes
// are no picture or their size passes `coverSourcePixels`.
std::optional<QByteArray> thumbnailJpeg(const QByteArray &picture, int maxPixelSize);

class WidgetClient
{
public:
    // Every request goes through `transfer`, which the provider makes for one load and drops after it.
    WidgetClient(Transfer &transfer, WidgetEndpoints endpoints);

    QCoro::Task<QList<AiringItem>> upcomingAirings(double now, std::stop_token stop);
    QCoro::Task<QList<ReleaseItem>> latestReleases(double now, std::stop_token stop);
    QCoro::Task<QList<SubtitleItem>> subtitleRadar(int days, std::stop_token stop);
    QCoro::Task<QHash<qint64, QString>> covers(QList<qint64> ids, std::stop_token stop);
    QCoro::Task<std::optional<QByteArray>> artwork(std::optional<QString> cover, int maxPixelSize,
                                                   std::stop_token stop);

    // A GET of a service path with the widget's user agent, 8 s time-out and the given cap; the body of a
    // reply from 200 to 299, else WidgetFetchError. The other feeds' widgets read through it.
    QCoro::Task<QByteArray> getServiceFeed(QString pathAndQuery, QByteArray userAgent, qint64 cap,
                                           std::stop_token stop);
    // A POST of one GraphQL query to AniList; the body of a reply from 200 to 299 within `cap`, else
    // WidgetFetchError.
    QCoro::Task<QByteArray> postGraphQL(QString query, QJsonObject variables, qint64 cap, std::stop_token stop);

    const WidgetEndpoints &endpoints() const { return m_endpoints; }

    static constexpr std::chrono::seconds requestTimeout{8};
    static constexpr std::chrono::seconds resourceTimeout{12};
    static constexpr std::chrono::seconds artworkTimeout{5};

private:
    // Sends `request` without cookies, its body capped at `cap`: the body of a reply from 200 to 299; a
    // reply past the cap or of another status is a WidgetFetchError, any other failure passes on.
    QCoro::Task<QByteArray> fetchBody(TransferRequest request, qint64 cap, std::stop_token stop);
    template<typename Item>
    QCoro::Task<QList<Item>> withCovers(QList<Item> items, std::stop_token stop);

    Transfer &m_transfer;
    WidgetEndpoints m_endpoints;
};

} // namespace orvane::widgets
