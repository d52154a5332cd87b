/*
 * Turns the library's watch history into the rows of a searchable list and passes deletions back
 * to the library. A new query and the library's historyChanged both lead to refresh, which filters
 * the records, builds their subtitles, replaces the rows and then emits shownChanged. Deleting and
 * clearing do not touch the rows themselves: they change the library, and the rows follow through
 * its signal.
 */
#include "history_search.h"

#include "app/client/anime_library.h"
#include "platform/text.h"

#include <cmath>
#include <limits>

namespace orvane {

QHash<int, QByteArray> ListTraits<HistorySearchRow>::roleNames()
{
    return {{AnimeIdRole, "animeId"},   {TitleRole, "title"},     {CoverRole, "cover"},
            {SubtitleRole, "subtitle"}, {EpisodeRole, "episode"}, {AnimeRole, "anime"}};
}

QVariant ListTraits<HistorySearchRow>::data(const HistorySearchRow &row, int role)
{
    switch (role) {
    case AnimeIdRole:
        return row.record.anime.id;
    case TitleRole:
        return row.record.anime.title;
    case CoverRole:
        // A record without a cover gives an empty string, so the role holds text in either case.
        return row.record.anime.cover.value_or(QUrl()).toString();
    case SubtitleRole:
        return row.subtitle;
    case EpisodeRole:
        return row.record.episode;
    case AnimeRole:
        return QVariant::fromValue(row.record.anime);
    default:
        return {};
    }
}

QList<WatchRecord> filterHistory(const QList<WatchRecord> &history, const QString &query)
{
    if (trimSpacesAndTabs(query).isEmpty())
        return history;
    QList<WatchRecord> shown;
    for (const WatchRecord &record : history) {
        if (record.anime.title.contains(query, Qt::CaseInsensitive))
            shown.append(record);
    }
    return shown;
}

QString historySearchSubtitle(const WatchRecord &record, const QLocale &locale)
{
    QString line = QStringLiteral("Episode %1").arg(record.episode);
    // A position that is not a number, or too large for whole seconds, has no minute count.
    if (std::isfinite(record.seconds) && record.seconds >= 0
        && record.seconds < double(std::numeric_limits<qint64>::max())) {
        // 754.9 seconds are cut to 754 and give 12 min; 59 seconds give 0 min. The upper bound
        // above is strict because the largest qint64 becomes 2^63 as a double, one more than the
        // cast can hold.
        line += QStringLiteral(" · %1 min").arg(qint64(record.seconds) / 60);
    }
    if (record.updatedAt.isValid()) {
        // Date and time both come from the converted value, so they agree near midnight: 23:30 UTC
        // reads as 01:30 of the next day at UTC+2.
        const QDateTime local = record.updatedAt.toLocalTime();
        line += QStringLiteral(" · ") + locale.toString(local.date(), QStringLiteral("MMM d, yyyy"))
            + QStringLiteral(", ") + shortTimeText(local.time(), locale);
    }
    return line;
}

QString historyEmptyText(const QString &query)
{
    if (query.isEmpty())
        return QStringLiteral("Nothing watched yet.");
    return QStringLiteral("No match for “") + query + QStringLiteral("”.");
}

History8Screen::History8Screen(AnimeLibrary &library, QObject *parent) : QObject(parent), m_library(library)
{
    m_rowActions.setActions({{deleteAction, QStringLiteral("Delete"), QStringLiteral("trash"), true}});
    // A row's subject is its anime id.
    connect(&m_rowActions, &MenuModel::triggered, this, [this](const QString &key, const QString &subject) {
        // toLongLong gives 0 for text that is no number, so without this flag such a subject would
        // delete under id 0.
        bool ok = false;
        const qint64 animeId = subject.toLongLong(&ok);
        if (key == deleteAction && ok)
            deleteRecord(animeId);
    });
    m_clearQuestion.setConfirmation(true);
    m_clearQuestion.setContent(QStringLiteral("Clear the whole watch history?"), {},
                               {{clearAction, QStringLiteral("Clear history"), DialogAction::Destructive},
                                {QStringLiteral("cancel"), QStringLiteral("Cancel"), DialogAction::Cancel}});
    // Only the clear key acts; the cancel key arrives here too and changes nothing.
    connect(&m_clearQuestion, &DialogModel::chosen, this, [this](const QString &key) {
        if (key == clearAction)
            clearAll();
    });
    connect(&m_library, &AnimeLibrary::historyChanged, this, &History8Screen::refresh);
    // The connection brings later changes only, so the first rows are filled in here.
    refresh();
}

bool History8Screen::canClear() const
{
    return !m_library.history().isEmpty();
}

void History8Screen::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    // The query is stored before the signal and the refresh, since both the handlers and the
    // filter read m_query.
    m_query = query;
    emit queryChanged();
    refresh();
}

void History8Screen::deleteRecord(qint64 animeId)
{
    m_library.removeHistory({animeId});
}

void History8Screen::askToClear()
{
    if (canClear())
        m_clearQuestion.present();
}

void History8Screen::clearAll()
{
    m_library.clearHistory();
}

void History8Screen::refresh()
{
    const QLocale locale;
    QList<HistorySearchRow> rows;
    for (const WatchRecord &record : filterHistory(m_library.history(), m_query))
        rows.append({record, historySearchSubtitle(record, locale)});
    // The rows are replaced before shownChanged, because showsEmpty counts them when QML reads it
    // again.
    m_rows.setItems(rows);
    emit shownChanged();
}

} // namespace orvane
