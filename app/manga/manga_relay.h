#pragma once
// The service's relay of MangaDex titles: one page of "/api/manga" through the service client.

#include "manga_title.h"

#include <QCoroTask>
#include <QList>

#include <optional>
#include <stop_token>

namespace orvane {

class APIClient;

struct MangaPage
{
    QList<MangaTitle> titles;    // the records that read as titles, in reply order
    std::optional<qint64> total; // the reply's "total" when it is a whole number
};

// A reply's body as a page. A body that is no JSON object throws AppFailure "Unsupported server
// response."; a "data" that is not an array of objects is an empty page.
MangaPage readMangaPage(const QByteArray &body, const QUrl &serviceBase);

// GET "/api/manga" with "offset" and, when `query` is not empty, "q" exactly as typed. Throws what the
// service client throws, and AppFailure for a reply of the wrong shape.
QCoro::Task<MangaPage> fetchMangaPage(APIClient &api, qint64 offset, QString query, std::stop_token stop);

} // namespace orvane
