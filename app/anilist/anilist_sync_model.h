#pragma once
// The AniList link of the signed-in account, as the service keeps it: its state, the browser sign-in that
// links an AniList account through a pairing code, the list import, automatic sending of watched
// episodes, and unlinking. The device never holds an AniList credential; every call goes to the service.
// No operation throws: every outcome lands in the properties.

#include "platform/task_scope.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <optional>

namespace orvane {

class APIClient;
class Clock;
class WebSignIn;

class AniListSyncModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool linked READ linked NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString avatar READ avatar NOTIFY stateChanged FINAL)
    Q_PROPERTY(qint64 anilistId READ anilistId NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasToken READ hasToken NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool autosync READ autosync NOTIFY stateChanged FINAL)
    Q_PROPERTY(QDateTime lastSync READ lastSyncValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(bool linking READ linking NOTIFY linkingChanged FINAL)
    Q_PROPERTY(QString linkingStage READ linkingStage NOTIFY linkingChanged FINAL)
    Q_PROPERTY(QString message READ messageText NOTIFY messageChanged FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged FINAL)

public:
    static constexpr int maxPolls = 45;
    static constexpr std::chrono::seconds pollInterval{2};

    // `serviceBase` is the service's address, which also serves the browser sign-in page.
    AniListSyncModel(QUrl serviceBase, QString callbackScheme, WebSignIn &signIn, Clock &clock,
                     QObject *parent = nullptr);

    bool linked() const { return m_linked; }
    QString name() const { return m_name; }
    QString avatar() const { return m_avatar; }
    qint64 anilistId() const { return m_anilistId; }
    bool hasToken() const { return m_hasToken; }
    bool autosync() const { return m_autosync; }
    const std::optional<QDateTime> &lastSync() const { return m_lastSync; }
    QDateTime lastSyncValue() const { return m_lastSync.value_or(QDateTime()); }
    bool busy() const { return m_busy; }
    bool linking() const { return m_linking; }
    QString linkingStage() const { return m_linkingStage; }
    const std::optional<QString> &message() const { return m_message; }
    QString messageText() const { return m_message.value_or(QString()); }
    const std::optional<QString> &error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    // The start of the sign-in page's address; the device code follows it.
    QString loginUrl() const { return m_loginUrl; }
    QString callbackScheme() const { return m_callbackScheme; }

    // The operations, as awaitable steps; the invokable forms below start them in the model's scope.
    QCoro::Task<> refresh(std::stop_token stop);
    QCoro::Task<> startDeviceFlow(std::stop_token stop);
    QCoro::Task<> importList(std::stop_token stop);
    QCoro::Task<> setAutosync(bool on, std::stop_token stop);
    QCoro::Task<> unlink(std::stop_token stop);

    // A refresh is the screen's own work and stops with stopRefresh(); the other operations run to their
    // end once started, whoever started them.
    Q_INVOKABLE void startRefresh();
    Q_INVOKABLE void startLinking();
    Q_INVOKABLE void startImport();
    Q_INVOKABLE void startAutosync(bool on);
    Q_INVOKABLE void startUnlink();
    void stopRefresh();
    // Stops what runs, as when the model goes; an import, unlink or sign-in that is stopped ends here.
    void stopAll();
    // Sign-ins, imports, switches and unlinks started and not yet ended.
    int operationsRunning() const { return m_operations; }

signals:
    void stateChanged();
    void busyChanged();
    void linkingChanged();
    void messageChanged();
    void errorChanged();
    // The last running operation ended.
    void operationsEnded();

private:
    void runOperation(std::function<QCoro::Task<>(std::stop_token)> operation);
    void applyState(const QJsonObject &state);
    void resetState();
    void setBusy(bool busy);
    void setLinking(bool linking, const QString &stage);
    void setLinking(bool linking);
    void setMessage(const QString &message);
    void setError(std::optional<QString> error);
    void endLinking(const QString &error);

    QString m_loginUrl;
    QString m_callbackScheme;
    WebSignIn &m_signIn;
    Clock &m_clock;
    bool m_linked = false;
    QString m_name;
    QString m_avatar;
    qint64 m_anilistId = 0;
    bool m_hasToken = false;
    bool m_autosync = true;
    std::optional<QDateTime> m_lastSync;
    bool m_busy = false;
    bool m_linking = false;
    QString m_linkingStage;
    std::optional<QString> m_message;
    std::optional<QString> m_error;
    int m_operations = 0;
    TaskScope m_tasks;
    TaskScope m_refreshes;
};

// Tells the service that an episode was watched to its end, for the AniList list. Fire and forget: without
// a client nothing is sent, and every failure is dropped. Stops only on `stop`.
QCoro::Task<> reportAniListProgress(qint64 animeId, qint64 episode, std::stop_token stop);

} // namespace orvane
