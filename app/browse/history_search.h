#pragma once
// The searchable watch history: one row per series with its last episode, what the search field lets
// through, deleting a series, and clearing the whole history after a confirmation. The history itself is
// the library's; this screen reads it and removes from it, and follows every change made elsewhere.

#include "app/client/watch_record.h"
#include "app/navigation/dialog_model.h"
#include "app/navigation/menu_model.h"
#include "platform/keyed_list_model.h"

#include <QLocale>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class AnimeLibrary;

// One row: the record, told apart from the other history lists' rows.
struct HistorySearchRow
{
    WatchRecord record;
    QString subtitle;
    friend bool operator==(const HistorySearchRow &, const HistorySearchRow &) = default;
};

template<>
struct ListTraits<HistorySearchRow>
{
    enum Role { AnimeIdRole = Qt::UserRole + 1, TitleRole, CoverRole, SubtitleRole, EpisodeRole, AnimeRole };
    using Key = qint64;
    static Key key(const HistorySearchRow &row) { return row.record.anime.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const HistorySearchRow &row, int role);
};

class HistorySearchRows : public KeyedListModel<HistorySearchRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The watch history screen's rows.")
public:
    using KeyedListModel<HistorySearchRow>::KeyedListModel;
};

// The records whose title holds `query` ignoring case, in history order; all of them when the query is
// only spaces and tabs. The query is matched as typed: only the emptiness test trims it.
QList<WatchRecord> filterHistory(const QList<WatchRecord> &history, const QString &query);
// "Episode 3 · 12 min · Dec 28, 2026, 14:05": whole minutes of the saved position, rounded down, and the
// date and time of the record in `locale`. A position that is no number of seconds shows no minutes.
QString historySearchSubtitle(const WatchRecord &record, const QLocale &locale);
// "No match for “sky”." while searching, else "Nothing watched yet.".
QString historyEmptyText(const QString &query);

class History8Screen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BrowseScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString prompt READ prompt CONSTANT FINAL)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged FINAL)
    Q_PROPERTY(orvane::HistorySearchRows *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString clearLabel READ clearLabel CONSTANT FINAL)
    Q_PROPERTY(bool canClear READ canClear NOTIFY shownChanged FINAL)
    Q_PROPERTY(orvane::MenuModel *rowActions READ rowActions CONSTANT FINAL)
    Q_PROPERTY(orvane::DialogModel *clearQuestion READ clearQuestion CONSTANT FINAL)

public:
    static inline const QString deleteAction = QStringLiteral("delete");
    static inline const QString clearAction = QStringLiteral("clear");

    explicit History8Screen(AnimeLibrary &library, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Watch history"); }
    static QString prompt() { return QStringLiteral("Search history"); }
    QString query() const { return m_query; }
    HistorySearchRows *rows() { return &m_rows; }
    bool showsEmpty() const { return m_rows.rowCount() == 0; }
    QString emptyText() const { return historyEmptyText(m_query); }
    static QString clearLabel() { return QStringLiteral("Clear"); }
    // The whole history, not what the search lets through.
    bool canClear() const;
    MenuModel *rowActions() { return &m_rowActions; }
    DialogModel *clearQuestion() { return &m_clearQuestion; }

    Q_INVOKABLE void setQuery(const QString &query);
    // Every record of the series goes, at once and without a question.
    Q_INVOKABLE void deleteRecord(qint64 animeId);
    // "Clear": asks first; "Clear history" empties the history and removes it from the settings.
    Q_INVOKABLE void askToClear();
    void clearAll();

signals:
    void queryChanged();
    void shownChanged();

private:
    void refresh();

    AnimeLibrary &m_library;
    QString m_query;
    HistorySearchRows m_rows;
    MenuModel m_rowActions;
    DialogModel m_clearQuestion;
};

} // namespace orvane
