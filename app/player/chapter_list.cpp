/*
 * Turns chapter markers into list rows and works out which markers lie close to a playing
 * position. The rows are rebuilt as a whole on each call.
 */
#include "chapter_list.h"

#include <cmath>

namespace orvane {

QHash<int, QByteArray> ListTraits<ChapterRow>::roleNames()
{
    return {{IndexRole, "chapterIndex"}, {TitleRole, "title"}, {StartRole, "start"}, {StartTextRole, "startText"}};
}

QVariant ListTraits<ChapterRow>::data(const ChapterRow &row, int role)
{
    switch (role) {
    case IndexRole:
        return row.index;
    case TitleRole:
        return row.title;
    case StartRole:
        return row.start;
    case StartTextRole:
        return row.startText;
    default:
        return {};
    }
}

void ChapterListModel::setMarkers(const QList<ChapterMarker> &markers)
{
    QList<ChapterRow> rows;
    for (qsizetype i = 0; i < markers.size(); ++i)
        rows.append({int(i), markers[i].title, markers[i].start, playerTimeText(markers[i].start)});
    setItems(rows);
}

int litChapterBits(const QList<ChapterMarker> &markers, double position)
{
    // Bits 0 to 30 are used, so the shift stays clear of the sign bit of a 32-bit int. With starts
    // 0, 90 and 91 and position 90.4, the last two are 0.4 and 0.6 away, which gives 2 | 4 = 6.
    constexpr qsizetype bits = 31; // the markers are at most five; more are never lit
    int lit = 0;
    for (qsizetype i = 0; i < std::min(markers.size(), bits); ++i) {
        if (std::abs(position - markers[i].start) < 1.0)
            lit |= 1 << i;
    }
    return lit;
}

} // namespace orvane
