#pragma once
// The GraphQL answers of the stand-in's AniList host and of the service's metadata proxy. It reads the
// structure the app's queries use (aliased Page blocks over media with arguments, one Media by id, an
// airing schedule page) from the query text, filters, sorts and pages the catalogue, and answers in
// AniList's shapes. A query it does not understand gets AniList's error shape and status 400.

#include "catalog.h"
#include "title_json.h"

#include <QByteArray>
#include <QJsonObject>

namespace standin {

struct GraphQLAnswer
{
    int status = 200;
    QJsonObject body; // {"data": ...} or {"errors": [...]}
};

GraphQLAnswer answerGraphQL(const Catalog &catalog, const Addresses &addresses, const QByteArray &requestBody,
                            qint64 now);

} // namespace standin
