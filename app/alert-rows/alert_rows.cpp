/*
 * Maps the fields of an alert row to the role names QML uses, and tells apart rows that share a
 * key. A new role needs its entry in both roleNames() and data().
 */
#include "alert_rows.h"

#include <QHash>

namespace orvane {

QHash<int, QByteArray> ListTraits<AlertRow>::roleNames()
{
    return {{KeyRole, "key"},         {AnimeIdRole, "animeId"},
            {TitleRole, "title"},     {LineRole, "line"},
            {DetailRole, "detail"},   {PillRole, "pill"},
            {SectionRole, "section"}, {CoverRole, "cover"},
            {FlagRole, "flag"},       {AccessibleNameRole, "accessibleName"}};
}

QVariant ListTraits<AlertRow>::data(const AlertRow &row, int role)
{
    switch (role) {
    case KeyRole:
        return row.key;
    case AnimeIdRole:
        // QML numbers are doubles, which hold whole numbers exactly up to 2^53.
        return double(row.animeId);
    case TitleRole:
        return row.title;
    case LineRole:
        return row.line;
    case DetailRole:
        return row.detail;
    case PillRole:
        return row.pill;
    case SectionRole:
        return row.section;
    case CoverRole:
        return row.cover;
    case FlagRole:
        return row.flag;
    case AccessibleNameRole:
        return row.accessibleName;
    default:
        return {};
    }
}

void makeKeysUnique(QList<AlertRow> &rows)
{
    QHash<QString, int> seen;
    for (AlertRow &row : rows) {
        // Counts under the key as it came, before any suffix: three rows keyed "a" become "a",
        // "a#2" and "a#3".
        const int times = ++seen[row.key];
        if (times > 1)
            row.key += QStringLiteral("#%1").arg(times);
    }
}

} // namespace orvane
