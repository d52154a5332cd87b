/*
 * Works out what the trending widget draws for one family from the ranked list and the thumbnail
 * addresses. trendingFaces fills the lock-screen texts and the first title for every family, then
 * adds columns or rows for the larger layouts that use them. Each drawn title is built by row, and
 * its rank is simply its place in the list, so the order of `items` must be the ranking.
 */
#include "trending_faces.h"

#include "widgets/core/links.h"

namespace orvane::widgets {

namespace {

constexpr int rankTints[] = {0x2FB3A0, 0x3F6EE0, 0x8F52F0};
constexpr int laterRankTint = 0xD05A8A;
constexpr int mediumColumns = 3;
// These are ranks, but they also serve as exclusive index bounds: index < 4 ends at index 3, which
// is rank 4.
constexpr int largeLastRank = 4;
constexpr int extraLargeLastRank = 6;

// `index` must lie within `items`; callers bound it by the count.
TrendRow row(const QList<TrendItem> &items, const QHash<qint64, QUrl> &artwork, int index)
{
    const TrendItem &item = items.at(index);
    TrendRow row;
    row.rank = index + 1;
    row.rankText = QString::number(row.rank);
    row.title = item.title;
    row.scoreText = item.score ? scoreText(*item.score) : QString();
    row.formatLabel = item.formatLabel().value_or(QString());
    row.tint = rankTint(row.rank);
    row.link = item.deepLink().value_or(QUrl()).toString();
    row.artwork = artwork.value(item.animeID).toString();
    // Reads like "Rank 2, Some Title, Movie, score 8.5". Missing parts are skipped, so no empty
    // pieces are read out. The rank is filled in before the title joins, so a "%1" in a title
    // stays as it is.
    QStringList name{QStringLiteral("Rank %1").arg(row.rank), row.title};
    if (!row.formatLabel.isEmpty())
        name << row.formatLabel;
    if (!row.scoreText.isEmpty())
        name << QStringLiteral("score ") + row.scoreText;
    row.accessibleName = name.join(QStringLiteral(", "));
    return row;
}

QString layoutOf(Family family)
{
    // Without a default, a compiler that warns about unhandled enumerators points here when a
    // family is added. Until it is handled, it would draw as medium.
    switch (family) {
    case Family::Small:
        return QStringLiteral("small");
    case Family::Large:
    case Family::ExtraLarge:
        return QStringLiteral("large");
    case Family::Circular:
        return QStringLiteral("circular");
    case Family::Rectangular:
        return QStringLiteral("rectangular");
    case Family::Inline:
        return QStringLiteral("inline");
    case Family::Medium:
        break;
    }
    return QStringLiteral("medium");
}

} // namespace

int rankTint(int rank)
{
    // Rank 2 reads rankTints[1]; rank 4 and up, and anything below 1, take the later tint instead
    // of reading outside the array.
    return rank >= 1 && rank <= int(std::size(rankTints)) ? rankTints[rank - 1] : laterRankTint;
}

QString scoreText(double score)
{
    return QString::asprintf("%.1f", score);
}

TrendingFaces trendingFaces(const QList<TrendItem> &items, const QHash<qint64, QUrl> &artwork, Family family)
{
    TrendingFaces faces;
    faces.layout = layoutOf(family);
    faces.accessory = isAccessory(family);
    const int count = int(items.size());
    faces.hasItems = count > 0;
    // Must return before row is asked for index 0, which an empty list lacks. Fields not set here
    // keep their defaults.
    if (!faces.hasItems) {
        faces.widgetLink = widgetHomeUrl().toString();
        faces.circularValue = QStringLiteral("—");
        faces.lockLabel = QStringLiteral("OrvaneAnime trending");
        faces.rectangularKicker = QStringLiteral("ORVANE ANIME");
        faces.rectangularTitle = QStringLiteral("Trending ranking unavailable");
        return faces;
    }
    faces.first = row(items, artwork, 0);
    faces.widgetLink = faces.first.link.isEmpty() ? widgetHomeUrl().toString() : faces.first.link;
    faces.circularValue = faces.first.scoreText.isEmpty() ? QStringLiteral("—") : faces.first.scoreText;
    faces.lockLabel = QStringLiteral("Trending: ") + faces.first.title;
    faces.rectangularKicker = QStringLiteral("ORVANE · TRENDING");
    faces.rectangularTitle = faces.first.title;
    faces.rectangularDetail = !faces.first.scoreText.isEmpty() ? faces.first.scoreText
        : !faces.first.formatLabel.isEmpty()                   ? faces.first.formatLabel
                                                               : QStringLiteral("Top 1");
    if (family == Family::Medium) {
        // The columns include rank 1, and a list of two gives just two.
        for (int index = 0; index < std::min(count, mediumColumns); ++index)
            faces.columns << row(items, artwork, index);
    }
    if (family == Family::Large || family == Family::ExtraLarge) {
        const int lastRank = family == Family::Large ? largeLastRank : extraLargeLastRank;
        faces.rowColumns = family == Family::Large ? 1 : 2;
        // Starts at 1 because rank 1 is already in `first`. With ten titles, large gets ranks 2 to
        // 4 and extra large 2 to 6; with one title there are no rows.
        for (int index = 1; index < std::min(count, lastRank); ++index)
            faces.rows << row(items, artwork, index);
    }
    return faces;
}

} // namespace orvane::widgets
