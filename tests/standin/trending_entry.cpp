/*
 * Extends the home feed entry with flat members; score, English title and next airing are left out
 * when unknown.
 */
#include "trending_entry.h"

#include <QDateTime>

namespace standin {

QJsonObject trendingEntry(const Addresses &addresses, const Title &title, qint64 now)
{
    QJsonObject entry = homeFeedEntry(addresses, title, now);
    // The nested title from homeFeedEntry still carries "english" as null when there is none; only
    // the flat member is missing then.
    if (!title.english.isEmpty())
        entry.insert(QStringLiteral("titleEnglish"), title.english);
    entry.insert(QStringLiteral("titleRomaji"), title.romaji);
    entry.insert(QStringLiteral("cover"), coverUrl(addresses, title, true));
    if (title.averageScore > 0)
        entry.insert(QStringLiteral("score"), title.averageScore / 10.0);
    // The service writes the next airing as an ISO date.
    if (const std::optional<Airing> next = title.nextAiring(now))
        entry.insert(QStringLiteral("nextAiringAt"),
                     QDateTime::fromSecsSinceEpoch(next->airingAt, Qt::UTC).toString(Qt::ISODate));
    return entry;
}

} // namespace standin
