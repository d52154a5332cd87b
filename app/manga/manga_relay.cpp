/*
 * Fetches one page of titles from the service and reads it: fetchMangaPage sends the request, and
 * readMangaPage turns the body into titles without touching the network.
 */
#include "manga_relay.h"

#include "app/client/api_client.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/task_scope.h"

namespace orvane {

MangaPage readMangaPage(const QByteArray &body, const QUrl &serviceBase)
{
    const std::optional<QJsonObject> reply = json::parseObject(body);
    if (!reply)
        throw AppFailure(QStringLiteral("Unsupported server response."));
    MangaPage page;
    for (const QJsonObject &record : json::objects(*reply, u"data").value_or(QList<QJsonObject>())) {
        // A record that does not parse is skipped, so a page can hold fewer titles than the reply
        // had records; "total" is passed on without adjustment.
        if (auto title = MangaTitle::parse(record, serviceBase))
            page.titles.append(std::move(*title));
    }
    page.total = json::integer(*reply, u"total");
    return page;
}

// The query and the stop token are taken by value because the coroutine outlives the call that
// starts it; `api` is a reference and has to live until the coroutine ends.
QCoro::Task<MangaPage> fetchMangaPage(APIClient &api, qint64 offset, QString query, std::stop_token stop)
{
    APIClient::Query parameters{{QStringLiteral("offset"), QString::number(offset)}};
    if (!query.isEmpty())
        parameters.insert(QStringLiteral("q"), query);
    const QByteArray body = co_await api.request(QStringLiteral("/api/manga"), "GET", parameters, std::nullopt, stop);
    throwIfStopped(stop);
    co_return readMangaPage(body, api.base());
}

} // namespace orvane
