/*
 * Converts one ranked title to and from its JSON record and derives its link and short format
 * name. toJson and fromJson must use the same keys, or records already written lose fields or fail
 * to read.
 */
#include "trend_item.h"

#include "widgets/core/links.h"

#include "platform/json.h"

namespace orvane::widgets {

namespace {

struct FormatLabel
{
    QStringView code;
    QStringView label;
};

constexpr FormatLabel formatLabels[] = {
    {u"TV", u"TV"}, {u"ONA", u"ONA"}, {u"OVA", u"OVA"}, {u"MOVIE", u"Movie"}, {u"TV_SHORT", u"Short"},
};

// An absent value writes no key at all; an empty string is still a value and is written.
void insertOptional(QJsonObject &object, QStringView key, const std::optional<QString> &value)
{
    if (value)
        object.insert(key, *value);
}

} // namespace

std::optional<QUrl> TrendItem::deepLink() const
{
    return animeLink(animeID);
}

std::optional<QString> TrendItem::formatLabel() const
{
    if (!format)
        return std::nullopt;
    // Codes match exactly, including case. One that is not in the table is returned unchanged, so
    // a new code still shows as text.
    for (const FormatLabel &known : formatLabels) {
        if (*format == known.code)
            return known.label.toString();
    }
    return format;
}

QJsonObject TrendItem::toJson() const
{
    QJsonObject object{{QStringLiteral("animeID"), animeID}, {QStringLiteral("title"), title}};
    insertOptional(object, u"cover", cover);
    if (score)
        object.insert(QStringLiteral("score"), *score);
    insertOptional(object, u"format", format);
    insertOptional(object, u"aired", aired);
    return object;
}

std::optional<TrendItem> TrendItem::fromJson(const QJsonObject &object)
{
    // The first field that breaks its rule throws, and the partly filled item is dropped. Only
    // JsonError is caught here.
    try {
        TrendItem item;
        item.animeID = json::strict::integer(object, u"animeID");
        item.title = json::strict::text(object, u"title");
        item.cover = json::strict::optionalText(object, u"cover");
        item.score = json::strict::optionalNumber(object, u"score");
        item.format = json::strict::optionalText(object, u"format");
        item.aired = json::strict::optionalText(object, u"aired");
        return item;
    } catch (const json::JsonError &) {
        return std::nullopt;
    }
}

} // namespace orvane::widgets
