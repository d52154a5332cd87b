#pragma once
// The watch history screen's side in C++: its fixed texts, its rows, the row action "Remove" (which a
// full swipe and the row's context menu both reach) and the title a row opens.

#include "app/navigation/menu_model.h"
#include "app/watchlist/history_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class HistoryScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LibraryScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    Q_PROPERTY(QString emptyDetail READ emptyDetail CONSTANT FINAL)
    Q_PROPERTY(orvane::HistoryListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *rowActions READ rowActions CONSTANT FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged FINAL)

public:
    static inline const QString removeAction = QStringLiteral("remove");

    explicit HistoryScreen(AnimeLibrary &library, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Watch history"); }
    static QString emptyTitle() { return QStringLiteral("No watch history yet"); }
    static QString emptyDetail() { return QStringLiteral("Episodes played in this app appear here."); }
    HistoryListModel *rows() { return m_model.rows(); }
    MenuModel *rowActions() { return &m_rowActions; }
    bool empty() { return m_model.rows()->rowCount() == 0; }

    // A row was chosen: its title, with the episode to resume.
    Q_INVOKABLE void open(qint64 animeId);

signals:
    void emptyChanged();
    void titleRequested(const orvane::Anime &anime, qint64 episode);

private:
    AnimeLibrary &m_library;
    HistoryModel m_model;
    MenuModel m_rowActions;
};

} // namespace orvane
