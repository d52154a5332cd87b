/*
 * Converts watch history entries to and from their stored JSON. Dates pass through a pair of
 * functions that count seconds from 2001, and fromJson relies on the invalid date one of them
 * returns to refuse a record.
 */
#include "watch_record.h"

#include "platform/json.h"
#include "platform/text.h"

#include <cmath>

namespace orvane {

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since 1970.
constexpr qint64 referenceDateMs = 978'307'200'000;
// QDateTime covers some 292 million years either side; stay well inside it.
constexpr double largestReferenceSeconds = 1e15;

} // namespace

double secondsSinceReferenceDate(const QDateTime &date)
{
    // The reference date itself gives 0, a moment 1500 ms later gives 1.5, and earlier dates are
    // negative.
    return double(date.toMSecsSinceEpoch() - referenceDateMs) / 1000.0;
}

QDateTime dateFromReferenceSeconds(double seconds)
{
    // Tested before the conversion: at the limit, 1e15 seconds make 1e18 ms, which still fits a
    // qint64 with the offset added. NaN, infinities and anything larger give an invalid date.
    if (!std::isfinite(seconds) || std::abs(seconds) > largestReferenceSeconds)
        return {};
    // Rounded, not truncated, because a fraction such as 0.001 has no exact double and could
    // otherwise lose a millisecond.
    return QDateTime::fromMSecsSinceEpoch(referenceDateMs + qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

QJsonObject WatchRecord::toJson() const
{
    return {
        {QStringLiteral("anime"), anime.toJson()},
        {QStringLiteral("episode"), episode},
        {QStringLiteral("language"), language},
        {QStringLiteral("seconds"), seconds},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("completed"), completed},
        {QStringLiteral("updatedAt"), secondsSinceReferenceDate(updatedAt)},
    };
}

WatchRecord WatchRecord::fromJson(const QJsonObject &object)
{
    namespace strict = json::strict;
    WatchRecord record;
    record.anime = Anime::fromJson(strict::object(object, u"anime"));
    record.episode = strict::integer(object, u"episode");
    record.language = sharedWord(strict::text(object, u"language"));
    record.seconds = strict::number(object, u"seconds");
    record.duration = strict::number(object, u"duration");
    record.completed = strict::flag(object, u"completed");
    record.updatedAt = dateFromReferenceSeconds(strict::number(object, u"updatedAt"));
    if (!record.updatedAt.isValid())
        throw json::JsonError("member \"updatedAt\" must be a date");
    return record;
}

} // namespace orvane
