#pragma once
// The local watch history as the history screen lists it: one row per title, newest first, with its
// episode line and progress, and the removal of a title's records.

#include "app/client/watch_record.h"
#include "platform/keyed_list_model.h"

#include <QObject>

namespace orvane {

class AnimeLibrary;

// "Episode 3 · 12 min · In progress": the episode, the whole minutes of the saved position and the state.
QString historyLine(const WatchRecord &record);
// The share of the episode watched, at most 1; nothing while the duration is unknown.
std::optional<double> historyProgress(const WatchRecord &record);

template<>
struct ListTraits<WatchRecord>
{
    enum Role {
        AnimeIdRole = Qt::UserRole + 1,
        TitleRole,
        LineRole,
        HasProgressRole,
        ProgressRole,
        EpisodeRole,
        AnimeRole,
    };
    using Key = qint64;
    static Key key(const WatchRecord &record) { return record.anime.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const WatchRecord &record, int role);
};

class HistoryListModel : public KeyedListModel<WatchRecord>
{
    Q_OBJECT
public:
    using KeyedListModel<WatchRecord>::KeyedListModel;
};

class HistoryModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvane::HistoryListModel *rows READ rows CONSTANT FINAL)

public:
    explicit HistoryModel(AnimeLibrary &library, QObject *parent = nullptr);

    HistoryListModel *rows() { return &m_rows; }
    // The row's "Remove": every record of that title goes, and the history is saved.
    Q_INVOKABLE void remove(qint64 animeId);

private:
    AnimeLibrary &m_library;
    HistoryListModel m_rows;
};

} // namespace orvane
