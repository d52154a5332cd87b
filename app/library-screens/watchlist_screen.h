#pragma once
// The watchlist screen's side in C++: its fixed texts, its model, which loads when the screen is shown,
// on pull to refresh or F5 and on Retry, and the title the viewer picked, for whoever opens title screens.

#include "app/navigation/refresh_control.h"
#include "app/watchlist/watchlist_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class WatchlistScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LibraryScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString localCaption READ localCaption CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    Q_PROPERTY(QString emptyDetail READ emptyDetail CONSTANT FINAL)
    Q_PROPERTY(orvane::AnimeListModel *items READ items CONSTANT FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    // Signed out: the list is this device's only.
    Q_PROPERTY(bool local READ local NOTIFY localChanged FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)
    // Nothing to show and nothing loading.
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged FINAL)

public:
    explicit WatchlistScreen(WatchlistModel::Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Watchlist"); }
    static QString localCaption() { return QStringLiteral("Local watchlist · Sign in for account sync"); }
    static QString emptyTitle() { return QStringLiteral("Your watchlist is empty"); }
    static QString emptyDetail() { return QStringLiteral("Use + on an anime's detail page."); }
    WatchlistModel *model() { return &m_model; }
    AnimeListModel *items() { return m_model.items(); }
    QString error() const { return m_model.errorText(); }
    bool loading() const { return m_model.loading(); }
    bool local() const { return m_model.local(); }
    RefreshControl *refresher() { return &m_refresher; }
    bool empty();

    Q_INVOKABLE void shown() { m_model.shown(); }
    Q_INVOKABLE void hidden() { m_model.hidden(); }
    Q_INVOKABLE void retry() { m_model.refresh(); }
    Q_INVOKABLE void open(const orvane::Anime &anime) { emit titleRequested(anime); }

signals:
    void emptyChanged();
    void errorChanged();
    void loadingChanged();
    void localChanged();
    // The viewer chose a title of the grid.
    void titleRequested(const orvane::Anime &anime);

private:
    WatchlistModel m_model;
    // Declared after the model: it goes first and stops its load before the model goes.
    RefreshControl m_refresher;
};

} // namespace orvane
