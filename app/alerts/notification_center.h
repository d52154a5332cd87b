#pragma once
// The app's own notification centre over the desktop's notification server. A request without a time is
// shown at once; one with a time waits in a queue on disk until it is due, and is delivered then by the
// running app or by the windowless background run, so that reminders and snoozes arrive while the app is
// closed. Permission is the viewer's own stored consent; without a notification server it reads as denied.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "platform/task_scope.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <stop_token>

namespace orvane {

class Clock;
class NotificationServer;
class Settings;

struct NotificationContent
{
    QString title;
    QString subtitle;
    QString body;
    QString threadID;
    QString category;
    qint64 animeID = 0;            // "aid"
    std::optional<qint64> episode; // "ep"
    std::optional<QUrl> url;       // "url"
    std::optional<qint64> badge;
    QString attachment; // a local copy of the cover, or empty

    bool operator==(const NotificationContent &) const = default;
};

struct NotificationRequest
{
    QString identifier;
    NotificationContent content;
    std::optional<QDateTime> fireAt; // an absolute moment, so that a change of time zone moves nothing

    bool operator==(const NotificationRequest &) const = default;
};

enum class AlertAuthorization { NotDetermined, Denied, Authorized };

class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    // Asks the viewer whether the app may notify; true when allowed. Installed by the screens.
    using ConsentPrompt = std::function<QCoro::Task<bool>(std::stop_token)>;

    NotificationCenter(Settings &settings, Clock &clock, NotificationServer &server, QString queuePath,
                       QObject *parent = nullptr);
    ~NotificationCenter() override;

    static inline const QString consentKey = QStringLiteral("alerts.permission.v1");

    AlertAuthorization authorization() const;
    void setConsentPrompt(ConsentPrompt prompt) { m_prompt = std::move(prompt); }
    // Asks again, also after a refusal; without a prompt (the windowless run) nothing is asked.
    QCoro::Task<bool> requestAuthorization(std::stop_token stop);

    // Shows the request now or queues it; a queued request with the same identifier is replaced.
    QCoro::Task<> add(NotificationRequest request, std::stop_token stop);
    void removePending(const QStringList &identifiers);
    QList<NotificationRequest> pending() const { return m_queue; }
    // Delivers every queued request whose time has come, earliest first.
    QCoro::Task<int> deliverDue(std::stop_token stop);
    // Runs deliverDue whenever the next queued request falls due, while the app runs.
    void deliverWhileRunning(bool on);
    void setBadge(int count);
    // Notifications shown by this process that are still on screen.
    int shownCount() const { return int(m_shown.size()); }
    // Whether the queue file could be read; a damaged file is set aside and the queue starts empty.
    QString setAsidePath() const { return m_setAside; }

    // The actions of a category, with their titles in the language in force.
    static QStringList actionsOf(const QString &category);
    // Stops a delivery under way; it unwinds on a later turn of the event loop.
    void stopWork() { m_scope.cancelAll(); }

signals:
    void authorizationChanged();
    // The viewer chose `action` ("default" for a click) on a notification this process showed.
    void responded(const QString &identifier, const NotificationContent &content, const QString &action);
    void pendingChanged();
    void shownChanged();

private:
    QCoro::Task<> show(NotificationRequest request, std::stop_token stop);
    void load();
    void save();
    void armTimer();
    void onAction(uint id, const QString &key);

    Settings &m_settings;
    Clock &m_clock;
    NotificationServer &m_server;
    QString m_queuePath;
    QString m_setAside;
    ConsentPrompt m_prompt;
    QList<NotificationRequest> m_queue;
    QHash<uint, NotificationRequest> m_shown;
    QTimer m_dueTimer;
    bool m_delivering = false;
    bool m_deliverWhileRunning = false;
    TaskScope m_scope;
};

} // namespace orvane

Q_DECLARE_METATYPE(orvane::NotificationContent)
