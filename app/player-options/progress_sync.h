#pragma once
// Tells the service how far a signed-in viewer got in an online episode: one post to
// "/api/watchlist/progress" when the position enters each new 30-second step from the 10th second on,
// and one more when the player closes. A failure is kept as the player's warning text; nothing is
// retried. Posts run in a task scope that outlives the player screen, so closing does not cut the
// final post short.

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <stop_token>

namespace orvane {

class APIClient;
class Playback;
class Settings;
class TaskScope;
struct PlaybackRoute;

class ProgressSync : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Progress sync belongs to the player screen's C++ side.")
    Q_PROPERTY(QString saveMessage READ saveMessage NOTIFY saveMessageChanged FINAL)

public:
    static inline const QString path = QStringLiteral("/api/watchlist/progress");
    static inline const QString failurePrefix = QStringLiteral("Account progress not synced: ");
    static constexpr int stepSeconds = 30;
    static constexpr double firstPostSeconds = 10;

    struct Services
    {
        APIClient &api;
        Settings &settings;
        TaskScope &tasks;
    };

    // Follows `playback`'s position and route for as long as both live.
    ProgressSync(Playback &playback, Services services, QObject *parent = nullptr);

    // The posting rule for a new position in seconds.
    void track(double position);
    // The closing post: no step rule and no 10-second minimum.
    void finish();

    int syncedBucket() const { return m_syncedBucket; }
    QString saveMessage() const { return m_saveMessage; }

    // The post's seven members.
    static QJsonObject body(const PlaybackRoute &route, double position, double duration, bool completed);

signals:
    void saveMessageChanged();

private:
    bool allowed() const;
    void startPost();
    void setSaveMessage(const QString &message);
    // Sends one post and keeps its failure on `self`, when that still exists.
    static QCoro::Task<> report(APIClient &api, QJsonObject post, QPointer<ProgressSync> self, std::stop_token stop);

    QPointer<Playback> m_playback;
    APIClient &m_api;
    Settings &m_settings;
    TaskScope &m_tasks;
    QUuid m_routeId;
    int m_syncedBucket = -1;
    QString m_saveMessage;
};

} // namespace orvane
