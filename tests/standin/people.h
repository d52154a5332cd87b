#pragma once
// The people behind the invented titles (staff, studios, characters and their voices), their trailers
// and the titles related to them, made from each title's id so that every run tells the same story. They
// answer the credits and extras parts of a Media query.

#include "catalog.h"
#include "title_json.h"

#include <QJsonObject>
#include <QString>

namespace standin {

// Adds to `media` what `query` (without white space) asks of the title beyond its media fields: staff,
// mainStudios, subStudios, characters, relations, recommendations and trailer.
void addTitleExtras(QJsonObject &media, const Catalog &catalog, const Addresses &addresses, const Title &title,
                    const QString &query, qint64 now);

} // namespace standin
