#pragma once
// Loads one title by its id for the linked-detail sheet, which links, search results and screens that hold
// only an id open. A loaded title stays on screen while a later load runs; a stopped load shows no error.

#include "app/client/anime.h"
#include "platform/task_scope.h"

#include <QObject>

#include <optional>

namespace orvane {

class CatalogModel;

class LinkedDetailModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 animeId READ animeId WRITE setAnimeId NOTIFY animeIdChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY animeChanged FINAL)
    Q_PROPERTY(orvane::Anime anime READ animeValue NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    // The progress text shown while neither a title nor an error is there.
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)

public:
    explicit LinkedDetailModel(CatalogModel &catalog, QObject *parent = nullptr);

    qint64 animeId() const { return m_animeId; }
    // A new id stops the load of the previous one and, while the view is shown, starts its own.
    void setAnimeId(qint64 id);
    bool loaded() const { return m_anime.has_value(); }
    const std::optional<Anime> &anime() const { return m_anime; }
    Anime animeValue() const { return m_anime.value_or(Anime{}); }
    QString error() const { return m_error; }
    static QString loadingText();

    // The view came on screen (each showing loads afresh) or left it (its load stops).
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    // The error's "Retry": a load of its own, not stopped by a later showing.
    Q_INVOKABLE void retry();

signals:
    void animeIdChanged();
    void animeChanged();
    void errorChanged();

private:
    QCoro::Task<> load(qint64 id, std::stop_token stop);
    void setError(const QString &error);

    CatalogModel &m_catalog;
    qint64 m_animeId = 0;
    bool m_shown = false;
    std::optional<Anime> m_anime;
    QString m_error;
    TaskScope m_shownScope;
    TaskScope m_retryScope;
};

} // namespace orvane
