/*
 * Filters a list of titles by a trimmed, lower-cased query, or returns the start of the list when
 * the query is blank.
 */
#include "title_search.h"

#include <QLocale>

namespace orvane {

namespace {

QString trimmedQuery(const QString &query)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype start = 0, end = query.size();
    // For a query of blanks only, `start` reaches `end`, the second loop doesn't run and the slice
    // is empty. Blanks between words stay.
    while (start < end && blank(query.at(start)))
        ++start;
    while (end > start && blank(query.at(end - 1)))
        --end;
    return query.sliced(start, end - start);
}

} // namespace

QList<Anime> labTitleSearch(const QList<Anime> &titles, const QString &query, qsizetype firstTitles)
{
    const QString q = trimmedQuery(query);
    // `mid` stops at the end of a shorter list.
    if (q.isEmpty())
        return titles.mid(0, firstTitles);
    // Case is folded by the locale's rules, as the catalogue's titles are compared elsewhere.
    const QLocale locale;
    const QString needle = locale.toLower(q);
    QList<Anime> found;
    for (const Anime &anime : titles) {
        if (locale.toLower(anime.title).contains(needle))
            found.append(anime);
    }
    return found;
}

} // namespace orvane
