#pragma once
// The form in which one widget load travels from the short-lived process that ran it to the program that
// shows it: a compact JSON object with the form's version, the kind, the entry (its date, whether it came
// from the cache, and its items in order, each with its thumbnail in base64 and its accent) and whatever
// else the kind's view needs of the load (the feeds' count of today). A reader takes a load whole or not at
// all: another version, another kind or any member out of place refuses it.

#include "widgets/core/provider.h"

#include "platform/json.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace orvane::widgets {

inline constexpr int loadFormVersion = 1;

// The bytes of one load of `kind`: `body` with the version and the kind.
QByteArray writeLoadForm(const QString &kind, QJsonObject body);
// The body, when `bytes` are a whole load of `kind` in this version.
std::optional<QJsonObject> readLoadForm(const QByteArray &bytes, const QString &kind);

namespace load_form {
// The members of an entry's item that are no part of the item record.
std::optional<QByteArray> readArtwork(const QJsonValue &value); // absent gives an empty array
std::optional<int> readAccent(const QJsonValue &value);         // absent gives -1
std::optional<QDateTime> readDate(const QJsonValue &value);
} // namespace load_form

template<typename Item>
QJsonObject entryToJson(const WidgetEntry<Item> &entry)
{
    QJsonArray items;
    for (const Item &item : entry.items) {
        QJsonObject object{{QStringLiteral("item"), item.toJson()}};
        if (const auto art = entry.artwork.constFind(item.key()); art != entry.artwork.cend())
            object.insert(QStringLiteral("artwork"), QString::fromLatin1(art->toBase64()));
        if (const auto accent = entry.accent.constFind(item.key()); accent != entry.accent.cend())
            object.insert(QStringLiteral("accent"), *accent);
        items.append(object);
    }
    return {{QStringLiteral("date"), double(entry.date.toMSecsSinceEpoch())},
            {QStringLiteral("saved"), entry.saved},
            {QStringLiteral("items"), items}};
}

template<typename Item>
std::optional<WidgetEntry<Item>> entryFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<QDateTime> date = load_form::readDate(object.value(u"date"));
    const QJsonValue saved = object.value(u"saved");
    const QJsonValue items = object.value(u"items");
    if (!date || !saved.isBool() || !items.isArray())
        return std::nullopt;
    WidgetEntry<Item> entry;
    entry.date = *date;
    entry.saved = saved.toBool();
    for (const QJsonValue &each : items.toArray()) {
        if (!each.isObject() || !each.toObject().value(u"item").isObject())
            return std::nullopt;
        const QJsonObject member = each.toObject();
        std::optional<Item> item = Item::fromJson(member.value(u"item").toObject());
        const std::optional<QByteArray> artwork = load_form::readArtwork(member.value(u"artwork"));
        const std::optional<int> accent = load_form::readAccent(member.value(u"accent"));
        if (!item || !artwork || !accent)
            return std::nullopt;
        if (!artwork->isEmpty())
            entry.artwork.insert(item->key(), *artwork);
        if (*accent >= 0)
            entry.accent.insert(item->key(), *accent);
        entry.items.append(std::move(*item));
    }
    return entry;
}

// The load of a kind whose view needs only the entry.
template<typename Item>
QByteArray writeEntryLoad(const QString &kind, const WidgetEntry<Item> &entry)
{
    return writeLoadForm(kind, {{QStringLiteral("entry"), entryToJson(entry)}});
}

template<typename Item>
std::optional<WidgetEntry<Item>> readEntryLoad(const QJsonObject &body)
{
    return entryFromJson<Item>(body.value(u"entry"));
}

} // namespace orvane::widgets
