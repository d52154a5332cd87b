/*
 * Turns the user's choices on history rows into work on the library: a row's menu action removes
 * by anime id, and a chosen row is looked up again so that its anime and episode go out with
 * titleRequested. Inserts, removals and resets of the rows each raise emptyChanged, as `empty` is
 * computed from the row count.
 */
#include "history_screen.h"

#include "app/client/anime_library.h"

namespace orvane {

HistoryScreen::HistoryScreen(AnimeLibrary &library, QObject *parent)
    : QObject(parent), m_library(library), m_model(library)
{
    m_rowActions.setActions({{removeAction, QStringLiteral("Remove"), QStringLiteral("trash"), true}});
    // The row's subject is its anime id.
    connect(&m_rowActions, &MenuModel::triggered, this, [this](const QString &key, const QString &subject) {
        bool ok = false;
        const qint64 animeId = subject.toLongLong(&ok);
        // toLongLong yields 0 for text that is no number; `ok` keeps that 0 from being removed as
        // an id.
        if (key == removeAction && ok)
            m_model.remove(animeId);
    });
    HistoryListModel *rows = m_model.rows();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &HistoryScreen::emptyChanged);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &HistoryScreen::emptyChanged);
    connect(rows, &QAbstractItemModel::modelReset, this, &HistoryScreen::emptyChanged);
}

void HistoryScreen::open(qint64 animeId)
{
    // The first record with this id wins; an id that is not in the history emits nothing.
    for (const WatchRecord &record : m_library.history()) {
        if (record.anime.id == animeId) {
            emit titleRequested(record.anime, record.episode);
            return;
        }
    }
}

} // namespace orvane
