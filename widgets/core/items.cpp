/*
 * Turns the episode records into JSON and back, and words their times for display. Writing moves a
 * time from the 1970 epoch to the 2001 one and reading moves it back, so each pair of methods must
 * agree on member names and on the offset. Reads run inside one wrapper that turns a JSON error
 * into an empty result, so a record comes back whole or not at all.
 */
#include "items.h"

#include "platform/json.h"
#include "platform/numbers.h"

namespace orvane::widgets {

namespace {

void putCover(QJsonObject &object, const std::optional<QString> &cover)
{
    // Without a cover the member is left out, not written as null; a cover that is present but
    // empty is still written.
    if (cover)
        object.insert(QStringLiteral("cover"), *cover);
}

double readDate(const QJsonObject &object, QStringView key)
{
    // A stored 0 becomes 978307200, the first second of 2001.
    return json::strict::number(object, key) + referenceDateOffset;
}

QJsonValue writeDate(double secondsSince1970)
{
    // 978307260.5 is stored as 60.5, and a time before 2001 as a negative number.
    return secondsSince1970 - referenceDateOffset;
}

template<typename Item, typename Read>
std::optional<Item> readStrictly(Read read)
{
    try {
        // Only JsonError becomes an empty result; any other exception passes on to the caller.
        return read();
    } catch (const json::JsonError &) {
        return std::nullopt;
    }
}

} // namespace

QJsonObject AiringItem::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("episode"), episode},
                       {QStringLiteral("airedAt"), writeDate(airedAt)}};
    putCover(object, cover);
    return object;
}

std::optional<AiringItem> AiringItem::fromJson(const QJsonObject &object)
{
    return readStrictly<AiringItem>([&] {
        // The braces fill the members by position, so this order must follow the struct's
        // declaration; two integers swapped would still compile.
        return AiringItem{json::strict::integer(object, u"id"), json::strict::text(object, u"title"),
                          json::strict::integer(object, u"episode"), readDate(object, u"airedAt"),
                          json::strict::optionalText(object, u"cover")};
    });
}

QJsonObject ReleaseItem::toJson() const
{
    QJsonObject object{{QStringLiteral("animeID"), animeID},
                       {QStringLiteral("episode"), episode},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("airedAt"), writeDate(airedAt)}};
    putCover(object, cover);
    return object;
}

std::optional<ReleaseItem> ReleaseItem::fromJson(const QJsonObject &object)
{
    return readStrictly<ReleaseItem>([&] {
        return ReleaseItem{json::strict::integer(object, u"animeID"), json::strict::integer(object, u"episode"),
                           json::strict::text(object, u"title"), readDate(object, u"airedAt"),
                           json::strict::optionalText(object, u"cover")};
    });
}

QJsonObject SubtitleItem::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), id},           {QStringLiteral("animeID"), animeID},
                       {QStringLiteral("episode"), episode}, {QStringLiteral("lang"), lang},
                       {QStringLiteral("title"), title},     {QStringLiteral("at"), writeDate(at)}};
    putCover(object, cover);
    return object;
}

std::optional<SubtitleItem> SubtitleItem::fromJson(const QJsonObject &object)
{
    return readStrictly<SubtitleItem>([&] {
        return SubtitleItem{json::strict::integer(object, u"id"),        json::strict::integer(object, u"animeID"),
                            json::strict::integer(object, u"episode"),   json::strict::text(object, u"lang"),
                            json::strict::text(object, u"title"),        readDate(object, u"at"),
                            json::strict::optionalText(object, u"cover")};
    });
}

QString countdownText(double airedAt, double now)
{
    // Remote times may be anything: the difference and its whole minutes saturate instead of overflowing.
    const double seconds = airedAt - now;
    // The negated test also catches NaN, which a plain "seconds <= 0" would let through.
    if (!(seconds > 0))
        return QStringLiteral("on air now");
    // Part minutes are dropped, then raised to at least 1: both 30 and 119 seconds ahead read "in
    // 1m".
    const qint64 minutes = std::max<qint64>(saturatingTruncate(seconds / 60), 1);
    if (minutes < 60)
        return QStringLiteral("in %1m").arg(minutes);
    if (minutes < 1440)
        return QStringLiteral("in %1h %2m").arg(minutes / 60).arg(minutes % 60);
    // 1630 minutes are 1 day and 27 whole hours, 27 % 24 = 3, so "in 1d 3h"; the 10 minutes left
    // over are dropped.
    return QStringLiteral("in %1d %2h").arg(minutes / 1440).arg((minutes / 60) % 24);
}

QString agoText(double at, double now)
{
    const qint64 seconds = saturatingTruncate(now - at);
    if (seconds < 60)
        return QStringLiteral("1m ago");
    if (seconds < 3600)
        return QStringLiteral("%1m ago").arg(seconds / 60);
    if (seconds < 86400)
        return QStringLiteral("%1h ago").arg(seconds / 3600);
    return QStringLiteral("%1d ago").arg(seconds / 86400);
}

std::optional<qint64> subtitleItemId(qint64 animeId, const QString &lang)
{
    qint64 id = 0;
    // Title 123 gives 1230, or 1231 for "en". Every other language shares the plain multiple, and
    // the episode plays no part.
    if (__builtin_mul_overflow(animeId, 10, &id))
        return std::nullopt;
    if (lang == u"en" && __builtin_add_overflow(id, 1, &id))
        return std::nullopt;
    return id;
}

} // namespace orvane::widgets
