#pragma once
// The extras block's side in C++: loads the trailer, the related and the recommended titles of one title
// each time the block is shown, keeps the last good ones when a load fails, and opens the trailer on the
// desktop and a chosen title through whoever opens title screens.

#include "extras.h"

#include "app/client/anime.h"
#include "app/client/anime_list_model.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class APIClient;
class Clock;

class ExtrasModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 mediaId READ mediaId WRITE setMediaId NOTIFY mediaIdChanged FINAL)
    // The shown title; only its id counts.
    Q_PROPERTY(orvane::Anime anime READ anime WRITE setAnime NOTIFY mediaIdChanged FINAL)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(orvane::AnimeListModel *related READ related CONSTANT FINAL)
    Q_PROPERTY(orvane::AnimeListModel *recommended READ recommended CONSTANT FINAL)
    Q_PROPERTY(QUrl trailer READ trailer NOTIFY trailerChanged FINAL)
    Q_PROPERTY(bool hasTrailer READ hasTrailer NOTIFY trailerChanged FINAL)
    Q_PROPERTY(bool hasRelated READ hasRelated NOTIFY shelvesChanged FINAL)
    Q_PROPERTY(bool hasRecommended READ hasRecommended NOTIFY shelvesChanged FINAL)
    // "Related metadata: " and the failure, or empty.
    Q_PROPERTY(QString errorLine READ errorLine NOTIFY errorChanged FINAL)
    Q_PROPERTY(QString trailerLabel READ trailerLabel CONSTANT FINAL)
    Q_PROPERTY(QString relatedHeading READ relatedHeading CONSTANT FINAL)
    Q_PROPERTY(QString recommendedHeading READ recommendedHeading CONSTANT FINAL)

public:
    struct Services
    {
        APIClient &api;
        Clock &clock;
        QUrl trailerSite;
        std::function<bool(const QUrl &)> openUrl;
    };

    explicit ExtrasModel(QObject *parent = nullptr);
    ExtrasModel(Services services, QObject *parent = nullptr);

    qint64 mediaId() const { return m_mediaId; }
    void setMediaId(qint64 id);
    Anime anime() const { return m_anime; }
    void setAnime(const Anime &anime);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    AnimeListModel *related() { return &m_related; }
    AnimeListModel *recommended() { return &m_recommended; }
    QUrl trailer() const { return m_trailer; }
    bool hasTrailer() const { return m_trailer.isValid(); }
    bool hasRelated() const { return m_related.count() > 0; }
    bool hasRecommended() const { return m_recommended.count() > 0; }
    std::optional<QString> error() const { return m_error; }
    QString errorLine() const { return m_error ? QStringLiteral("Related metadata: ") + *m_error : QString(); }
    static QString trailerLabel() { return QStringLiteral("Watch official trailer on YouTube"); }
    static QString relatedHeading() { return QStringLiteral("Related titles"); }
    static QString recommendedHeading() { return QStringLiteral("Recommended"); }

    // Hands the trailer's watch page to the desktop.
    Q_INVOKABLE bool openTrailer();

    QCoro::Task<> load(qint64 mediaID, std::stop_token stop);

signals:
    void mediaIdChanged();
    void shownChanged();
    void trailerChanged();
    void shelvesChanged();
    void errorChanged();

private:
    void start();
    void setError(std::optional<QString> error);
    void setTrailer(const QUrl &trailer);

    Services m_services;
    qint64 m_mediaId = 0;
    Anime m_anime;
    bool m_shown = false;
    AnimeListModel m_related;
    AnimeListModel m_recommended;
    QUrl m_trailer;
    std::optional<QString> m_error;
    TaskScope m_tasks;
};

} // namespace orvane
