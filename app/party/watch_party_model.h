#pragma once
// One viewer's side of a watch party: the room that the party screen shows, every watch-party call to the
// service, the poll of the room every 3 seconds while in one, and the other members' play, pause and seek
// applied to the player the model is attached to. The player screen owns one for its lifetime and reports
// the viewer's own transport to it; a party card in a chat may make one that is attached to nothing and so
// can show a room but never enter one.
//
// Replies that land after the viewer left the room, or after the model moved to another room, change
// nothing. A stop (the model going, or the caller's own) is never reported as a failure.

#include "app/party/party_message.h"
#include "app/party/party_replies.h"
#include "platform/task_scope.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <optional>
#include <stop_token>

namespace orvane {

class APIClient;
class Clock;
class Playback;

class WatchPartyModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString room READ room NOTIFY roomChanged FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QString subject READ subject NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QStringList members READ members NOTIFY membersChanged FINAL)
    Q_PROPERTY(QStringList reactions READ reactions NOTIFY reactionsChanged FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    // Invalid while the room has not yet moved the player or answered a first full refresh.
    Q_PROPERTY(QDateTime lastSync READ lastSyncValue NOTIFY lastSyncChanged FINAL)
    Q_PROPERTY(bool inSync READ inSync NOTIFY inSyncChanged FINAL)

public:
    static constexpr std::chrono::seconds pollPeriod{3};
    // A room counts as in step for this long after its last complete, successful refresh.
    static constexpr std::chrono::seconds syncWindow{12};
    // How far the local player may stand from the room's time before a play or pause also seeks it.
    static constexpr double allowedDrift = 2.0;
    static constexpr int nameLimit = partyNameLimit;    // characters sent when creating or joining
    static constexpr int messageLimit = partyLineLimit; // characters of a chat line
    static constexpr int reactionsShown = partyReactionsShown;
    static inline const QString guestName = partyGuestName;

    struct Texts
    {
        static inline const QString episodeRequired = QStringLiteral("A live anime episode is required.");
        static inline const QString otherAnime = QStringLiteral("This room is watching another anime.");
        static inline const QString otherEpisode = QStringLiteral("This room is watching another episode.");
        static inline const QString noRoomCode = QStringLiteral("No room code returned.");
    };

    explicit WatchPartyModel(Clock &clock, QObject *parent = nullptr);
    ~WatchPartyModel() override;

    // The service client and the player that follows the room; the model keeps neither alive. Takes the
    // signed-in user's name, and from then on the playing route's title and episode label as the subject.
    void attach(APIClient *api, Playback *playback);

    // Creates a room for the episode that plays (no code, or one of only white space) or joins the room of
    // that code. Failures land in `error`.
    QCoro::Task<> enterRoom(std::optional<QString> code, std::stop_token stop);
    // One round: the room's state, the other members' newest action applied, then its chat.
    QCoro::Task<> refresh(std::stop_token stop);
    // Posts a chat line and refreshes; throws its failure to the caller instead of setting `error`.
    QCoro::Task<> sendMessage(QString text, std::stop_token stop);
    QCoro::Task<> react(QString reaction, std::stop_token stop);
    // Tells the room of a play, pause or seek of the viewer's own; returns at once. Nothing is sent outside
    // a room. A control already started is sent even if the viewer leaves meanwhile.
    void sendControl(const QString &action, double seconds);
    // Shows a failure that the screen met itself (a chat line that could not be posted) as the model's own.
    void showFailure(const QString &text) { setError(text); }
    // Stops the poll and forgets the room, its members, chat and reactions. Harmless outside a room.
    Q_INVOKABLE void leave();

    // The same operations started in the model's own scope, for the party screen.
    Q_INVOKABLE void startEnterRoom(const QString &code);
    Q_INVOKABLE void startReact(const QString &reaction);

    const QString &room() const { return m_room; }
    const QString &name() const { return m_name; }
    void setName(const QString &name);
    const QString &subject() const { return m_subject; }
    const QStringList &members() const { return m_members; }
    const QList<PartyMessage> &chat() const { return m_chat; }
    const QStringList &reactions() const { return m_reactions; }
    const std::optional<QString> &error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool busy() const { return m_busy; }
    const std::optional<QDateTime> &lastSync() const { return m_lastSync; }
    QDateTime lastSyncValue() const { return m_lastSync.value_or(QDateTime()); }
    bool inSync() const;
    // Names this model to the service in its control posts: its own actions come back marked with it.
    const QString &client() const { return m_client; }
    double lastUpdate() const { return m_lastUpdate; }

signals:
    void roomChanged();
    void nameChanged();
    void subjectChanged();
    void membersChanged();
    void chatChanged();
    void reactionsChanged();
    void errorChanged();
    void busyChanged();
    void lastSyncChanged();
    void inSyncChanged();

private:
    QCoro::Task<> poll(std::stop_token stop);
    QCoro::Task<> postControl(QPointer<APIClient> api, QString room, QString action, double seconds,
                              std::stop_token stop);
    void follow(const PartyRoomState &state);
    void updateSubject();
    void noteCompleteRefresh();
    void setRoom(const QString &room);
    void setMembers(const QStringList &members);
    void setChat(const QList<PartyMessage> &chat);
    void setReactions(const QStringList &reactions);
    void setError(std::optional<QString> error);
    void setBusy(bool busy);
    void setLastSync(std::optional<QDateTime> when);
    void setLastRefresh(std::optional<QDateTime> when);

    Clock &m_clock;
    QPointer<APIClient> m_api;
    QPointer<Playback> m_playback;
    QMetaObject::Connection m_routeConnection;

    QString m_room;
    QString m_name = guestName;
    QString m_subject;
    QStringList m_members;
    QList<PartyMessage> m_chat;
    QStringList m_reactions;
    std::optional<QString> m_error;
    bool m_busy = false;
    std::optional<QDateTime> m_lastSync;
    std::optional<QDateTime> m_lastRefresh; // the last complete, successful refresh
    bool m_inSync = false;                  // as last announced

    const QString m_client;
    double m_lastUpdate = 0;
    quint64 m_entries = 0; // enterRoom calls begun; the newest one alone may enter or end `busy`
    quint64 m_leaves = 0;  // leave calls; a room entered before one is never entered

    TaskScope m_tasks;    // entering, reactions
    TaskScope m_poll;     // the one polling loop
    TaskScope m_controls; // control posts, which leaving does not stop
    TaskScope m_syncEnd;  // the moment `inSync` runs out
};

} // namespace orvane
