#pragma once
// The C++ side of one user's public profile: the card's values, the friend count, the watchlist shelf, the
// recent activity and the friendship button. It loads each time the screen is shown; the button sends a
// friend request or an acceptance and then loads the whole profile again. A failed load, stats call or
// button keeps what is shown and sets the error, which only a load that reaches its end clears.

#include "app/client/anime_list_model.h"
#include "app/client/native_user.h"
#include "app/navigation/page_lifecycle.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class APIClient;
class Clock;

class PublicProfileScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    Q_PROPERTY(qint64 userId READ userId CONSTANT FINAL)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY profileChanged FINAL)
    // The page's title: the username, or "Profile" while none is loaded.
    Q_PROPERTY(QString heading READ heading NOTIFY profileChanged FINAL)
    // The card's values; empty while no user is loaded.
    Q_PROPERTY(QString username READ username NOTIFY profileChanged FINAL)
    Q_PROPERTY(QString avatar READ avatar NOTIFY profileChanged FINAL)
    Q_PROPERTY(QString banner READ banner NOTIFY profileChanged FINAL)
    Q_PROPERTY(QString status READ status NOTIFY profileChanged FINAL)
    Q_PROPERTY(QString bio READ bio NOTIFY profileChanged FINAL)
    Q_PROPERTY(QString decoration READ decoration NOTIFY profileChanged FINAL)
    Q_PROPERTY(QString accent READ accent NOTIFY profileChanged FINAL)
    Q_PROPERTY(int friendCount READ friendCount NOTIFY friendCountChanged FINAL)
    Q_PROPERTY(orvane::AnimeListModel *watchlist READ watchlist CONSTANT FINAL)
    Q_PROPERTY(bool hasWatchlist READ hasWatchlist NOTIFY profileChanged FINAL)
    Q_PROPERTY(QStringList activity READ activity NOTIFY profileChanged FINAL)
    Q_PROPERTY(QString friendStatus READ friendStatus NOTIFY profileChanged FINAL)
    Q_PROPERTY(QString friendButtonTitle READ friendButtonTitle NOTIFY profileChanged FINAL)
    Q_PROPERTY(bool friendButtonEnabled READ friendButtonEnabled NOTIFY profileChanged FINAL)
    // Signed in, and looking at someone else's profile.
    Q_PROPERTY(bool actionRowShown READ actionRowShown NOTIFY actionRowChanged FINAL)
    // Nothing to show yet and nothing failed: the progress line.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    // Fixed texts.
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)
    Q_PROPERTY(QString watchlistHeading READ watchlistHeading CONSTANT FINAL)
    Q_PROPERTY(QString activityHeading READ activityHeading CONSTANT FINAL)
    Q_PROPERTY(QString messageText READ messageText CONSTANT FINAL)

public:
    struct Services
    {
        APIClient &api;
        Clock &clock;
        // Opens the named screen about someone: "Chat" about a username.
        std::function<void(const QString &screen, const QString &subject)> open;
    };

    PublicProfileScreen(Services services, qint64 userId, QObject *parent = nullptr);
    ~PublicProfileScreen() override;

    qint64 userId() const { return m_userId; }
    bool hasUser() const { return m_user.has_value(); }
    const std::optional<NativeUser> &user() const { return m_user; }
    QString username() const { return m_user ? m_user->username : QString(); }
    QString heading() const { return m_user ? m_user->username : QStringLiteral("Profile"); }
    QString avatar() const { return textOf(&NativeUser::avatar); }
    QString banner() const { return textOf(&NativeUser::banner); }
    QString status() const { return textOf(&NativeUser::status); }
    QString bio() const { return textOf(&NativeUser::bio); }
    // "none" for a user with no decoration.
    QString decoration() const;
    QString accent() const { return textOf(&NativeUser::accent); }
    int friendCount() const;
    qint64 friendCountValue() const { return m_count; }
    AnimeListModel *watchlist() { return &m_watchlist; }
    bool hasWatchlist() const { return m_watchlist.count() > 0; }
    QStringList activity() const { return m_activity; }
    QString friendStatus() const { return m_friendStatus; }
    QString friendButtonTitle() const;
    bool friendButtonEnabled() const;
    bool actionRowShown() const;
    bool loading() const { return !m_user && m_error.isEmpty(); }
    QString error() const { return m_error; }

    static QString loadingText() { return QStringLiteral("Loading profile…"); }
    static QString watchlistHeading() { return QStringLiteral("Watchlist"); }
    static QString activityHeading() { return QStringLiteral("Recent activity"); }
    static QString messageText() { return QStringLiteral("Message"); }

    // The error block's Retry: a load that does not stop when the screen is hidden.
    Q_INVOKABLE void retry();
    // The friendship button: a request, or an acceptance of theirs; then the profile again.
    Q_INVOKABLE void friendAct();
    // "Message": the conversation with the shown user.
    Q_INVOKABLE void message();

    // The steps behind them, for tests to await.
    QCoro::Task<> load(std::stop_token stop);
    QCoro::Task<> befriend(std::stop_token stop);

signals:
    void profileChanged();
    void friendCountChanged();
    void actionRowChanged();
    void loadingChanged();
    void errorChanged();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    QString textOf(std::optional<QString> NativeUser::*field) const
    {
        return m_user ? ((*m_user).*field).value_or(QString()) : QString();
    }
    void setError(const QString &error);
    // Emits what the loading line follows after `change` has run.
    void keepingLoading(const std::function<void()> &change);

    APIClient &m_api;
    Clock &m_clock;
    std::function<void(const QString &, const QString &)> m_open;
    qint64 m_userId;
    std::optional<NativeUser> m_user;
    AnimeListModel m_watchlist;
    QStringList m_activity;
    QString m_friendStatus = QStringLiteral("none");
    qint64 m_count = 0;
    QString m_error;
    // The retry and the button: they outlive a hiding of the screen, not the screen.
    TaskScope m_actions;
};

} // namespace orvane
