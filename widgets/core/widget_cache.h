#pragma once
// The last good list of each widget, kept as a JSON array in the program's caches folder under
// "orvane-widget-<name>.json". The file's modification time is the time of the fetch that wrote it. Both
// writing and reading are bounded, and every failure is silent: a save that cannot be made leaves the older
// file, a load that cannot be satisfied gives nothing, and the widget starts cold.
//
// The item type needs `QJsonObject toJson() const` and `static std::optional<T> fromJson(const QJsonObject &)`.

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace orvane::widgets {

class WidgetCache
{
public:
    // Files larger than this are neither written nor read.
    static constexpr qint64 maxBytes = 400000;

    // `folder` is the program's caches folder; an empty one means there is none, and nothing is kept.
    explicit WidgetCache(QString folder) : m_folder(std::move(folder)) {}

    // The file of the cache `name`, or empty when there is no folder.
    QString filePath(const QString &name) const;

    template<typename Item>
    void save(const QList<Item> &items, const QString &name) const
    {
        QJsonArray array;
        for (const Item &item : items)
            array.append(item.toJson());
        saveBytes(QJsonDocument(array).toJson(QJsonDocument::Compact), name);
    }

    // The list, when the file exists, decodes whole and is at most `maxAge` seconds old at `now`.
    template<typename Item>
    std::optional<QList<Item>> load(const QString &name, double maxAge, const QDateTime &now) const
    {
        const std::optional<QJsonArray> array = loadArray(name, maxAge, now);
        if (!array)
            return std::nullopt;
        QList<Item> items;
        items.reserve(array->size());
        for (const QJsonValue &value : *array) {
            if (!value.isObject())
                return std::nullopt;
            std::optional<Item> item = Item::fromJson(value.toObject());
            if (!item)
                return std::nullopt;
            items.append(std::move(*item));
        }
        return items;
    }

    // Writes `bytes` in one step when they fit; public for the tests of the size bound.
    void saveBytes(const QByteArray &bytes, const QString &name) const;

private:
    std::optional<QJsonArray> loadArray(const QString &name, double maxAge, const QDateTime &now) const;

    QString m_folder;
};

} // namespace orvane::widgets
