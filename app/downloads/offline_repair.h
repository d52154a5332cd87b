#pragma once
// What the player's end panel offers for an episode played from disk: removing its broken download, or
// fetching it again. Found by the route's resume key among the engine's items; a route that is not a
// local file offers neither. The player hands it each route it moves to (the next episode, the online
// source that stands in for a broken copy), so the offers are always those of the episode on screen.

#include <QObject>
#include <QPointer>
#include <QUrl>

namespace orvane {

class Downloads;

class OfflineRepair : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offerRemove READ offerRemove NOTIFY changed FINAL)
    Q_PROPERTY(bool offerDownloadAgain READ offerDownloadAgain NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
public:
    // `downloads` may be null (no engine): nothing is offered.
    OfflineRepair(Downloads *downloads, QUrl url, QString key, QObject *parent = nullptr);

    // The route the player now plays; a note on an earlier episode's download goes.
    void follow(QUrl url, QString key);

    bool offerRemove() const;
    bool offerDownloadAgain() const;
    // Why "Download again" could not queue the episode; empty otherwise.
    QString message() const { return m_message; }

    // Removes the item; true when the player should close.
    Q_INVOKABLE bool removeBroken();
    // Queues a fresh download whatever the item's state; true when the player should close. When it
    // cannot, `message` says why and the player stays.
    Q_INVOKABLE bool downloadAgain();

signals:
    void changed();

private:
    QPointer<Downloads> m_downloads;
    QUrl m_url;
    QString m_key;
    QString m_message;
};

} // namespace orvane
