#include "catalog_snapshot.h"

#include "platform/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>

namespace orvane {

Q_LOGGING_CATEGORY(lcSnapshot, "orvane.catalog.snapshot")

namespace {

// Snapshot dates are seconds since 2001-01-01 00:00:00 UTC.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

QJsonArray encodeList(const QList<Anime> &list)
{
    QJsonArray array;
    for (const Anime &anime : list)
        array.append(anime.toJson());
    return array;
}

// The entries of `array` from `from` to `to`.
QList<Anime> decodeList(const QJsonArray &array, qsizetype from, qsizetype to)
{
    QList<Anime> list;
    list.reserve(std::max<qsizetype>(to - from, 0));
    for (qsizetype i = from; i < to; ++i)
        list.append(Anime::fromJson(json::strict::asObject(array.at(i))));
    return list;
}

QList<Anime> decodeList(const QJsonArray &array)
{
    return decodeList(array, 0, array.size());
}

// The snapshot in `bytes`, with its first `earlyTitles` titles handed to `early` first; with `startOnly`,
// those alone.
std::optional<CatalogSnapshot> decode(const QByteArray &bytes, qsizetype earlyTitles,
                                      const std::function<void(const CatalogSnapshot &)> &early, bool startOnly)
{
    const auto object = json::parseObject(bytes);
    if (!object)
        return std::nullopt;
    try {
        CatalogSnapshot snapshot;
        snapshot.trending = decodeList(json::strict::array(*object, u"trending"));
        snapshot.seasonal = decodeList(json::strict::array(*object, u"seasonal"));
        snapshot.date = referenceDate.addMSecs(qint64(json::strict::number(*object, u"date") * 1000.0));
        snapshot.source = json::strict::optionalText(*object, u"source");
        snapshot.backup = json::strict::optionalFlag(*object, u"backup");
        const QJsonArray titles = json::strict::array(*object, u"titles");
        if (early || startOnly) {
            snapshot.titles = decodeList(titles, 0, std::min(earlyTitles, titles.size()));
            if (early)
                early(snapshot);
            if (startOnly)
                return snapshot;
        }
        snapshot.titles += decodeList(titles, snapshot.titles.size(), titles.size());
        return snapshot;
    } catch (const json::JsonError &error) {
        qCWarning(lcSnapshot) << "ignored an unreadable catalogue snapshot:" << error.what();
        return std::nullopt;
    }
}

} // namespace

std::optional<CatalogSnapshot> decodeCatalogSnapshot(const QByteArray &bytes)
{
    return decode(bytes, 0, {}, false);
}

std::optional<CatalogSnapshot> decodeCatalogSnapshot(const QByteArray &bytes, qsizetype earlyTitles,
                                                     const std::function<void(const CatalogSnapshot &)> &early)
{
    return decode(bytes, earlyTitles, early, false);
}

std::optional<CatalogSnapshot> decodeCatalogSnapshotStart(const QByteArray &bytes, qsizetype titles)
{
    return decode(bytes, titles, {}, true);
}

QByteArray encodeCatalogSnapshot(const CatalogSnapshot &snapshot)
{
    QJsonObject object{
        {QStringLiteral("trending"), encodeList(snapshot.trending)},
        {QStringLiteral("seasonal"), encodeList(snapshot.seasonal)},
        {QStringLiteral("titles"), encodeList(snapshot.titles)},
        {QStringLiteral("date"), double(referenceDate.msecsTo(snapshot.date)) / 1000.0},
    };
    if (snapshot.source)
        object.insert(QStringLiteral("source"), *snapshot.source);
    if (snapshot.backup)
        object.insert(QStringLiteral("backup"), *snapshot.backup);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace orvane
