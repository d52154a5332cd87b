#pragma once
// The C++ side of the friends screen: the viewer's friends, the friend requests addressed to them and the
// results of a user search, as one list of rows under their section headings; the search, a friend request,
// an acceptance, ignoring a request and removing a friend. It reloads each time the screen is shown and on
// a pull; the buttons' work outlives a hiding of the screen. A failure keeps what is shown and sets the
// error, which only a successful search or reload clears.

#include "app/navigation/menu_model.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/refresh_control.h"
#include "app/social/social_records.h"
#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class APIClient;
class Keychain;

// One row of the list: a person of a section, a section's heading, or the line of an empty friends list.
struct FriendsRow
{
    enum class Kind { Found, RequestsHeading, Request, FriendsHeading, Friend, FriendsNote };

    Kind kind = Kind::Found;
    QString key;
    SocialUser user;
    QString text; // a heading's or the note's text

    friend bool operator==(const FriendsRow &, const FriendsRow &) = default;
};

namespace people {

// The rows of the list, in the order of its sections: the results, the requests under their heading when
// there are any, then the friends' heading and the friends or the note of an empty list.
QList<FriendsRow> friendsRows(const QList<SocialUser> &found, const QList<SocialUser> &requests,
                              const QList<SocialUser> &friends, bool loading);

} // namespace people

template<>
struct ListTraits<FriendsRow>
{
    using Key = QString;
    // The user's id is given in decimal.
    enum Role { KindRole = Qt::UserRole + 1, RowKey, UserId, Name, Avatar, Text };
    static Key key(const FriendsRow &row) { return row.key; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const FriendsRow &row, int role);
};

class FriendsRowsModel : public KeyedListModel<FriendsRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the friends screen.")
public:
    using KeyedListModel::KeyedListModel;
};

class FriendsScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    // Signed in, or holding stored cookies that the service has not turned down yet.
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged FINAL)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(bool canSearch READ canSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY searchChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    Q_PROPERTY(orvane::FriendsRowsModel *rows READ rows CONSTANT FINAL)
    // A friend row's swipe and context menu, about the friend's username: "Remove".
    Q_PROPERTY(orvane::MenuModel *friendMenu READ friendMenu CONSTANT FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)
    // Fixed texts.
    Q_PROPERTY(QString heading READ heading CONSTANT FINAL)
    Q_PROPERTY(QString findHeading READ findHeading CONSTANT FINAL)
    Q_PROPERTY(QString usernamePrompt READ usernamePrompt CONSTANT FINAL)
    Q_PROPERTY(QString searchText READ searchText CONSTANT FINAL)
    Q_PROPERTY(QString addText READ addText CONSTANT FINAL)
    Q_PROPERTY(QString acceptText READ acceptText CONSTANT FINAL)
    Q_PROPERTY(QString ignoreText READ ignoreText CONSTANT FINAL)
    Q_PROPERTY(QString chatHint READ chatHint CONSTANT FINAL)
    Q_PROPERTY(QString signedOutTitle READ signedOutTitle CONSTANT FINAL)
    Q_PROPERTY(QString signedOutDetail READ signedOutDetail CONSTANT FINAL)

public:
    struct Services
    {
        APIClient &api;
        // Only asked whether the session's cookies are stored.
        Keychain &keychain;
        // Opens the named screen about someone: "PublicProfile" about an id, "Chat" about a username.
        std::function<void(const QString &screen, const QString &subject)> open;
    };

    FriendsScreen(Services services, QObject *parent = nullptr);
    ~FriendsScreen() override;

    bool signedIn() const;
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    // Any text as typed, spaces alone included, while no search or post runs.
    bool canSearch() const { return !m_search.isEmpty() && !m_busy; }
    bool busy() const { return m_busy; }
    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    FriendsRowsModel *rows() { return &m_rows; }
    MenuModel *friendMenu() { return &m_friendMenu; }
    RefreshControl *refresher() { return &m_refresher; }
    const QList<SocialUser> &found() const { return m_found; }
    const QList<SocialUser> &requests() const { return m_requests; }
    const QList<SocialUser> &friends() const { return m_friends; }

    static QString heading() { return QStringLiteral("Friends"); }
    static QString findHeading() { return QStringLiteral("Find people"); }
    static QString usernamePrompt() { return QStringLiteral("Username"); }
    static QString searchText() { return QStringLiteral("Search"); }
    static QString addText() { return QStringLiteral("Add"); }
    static QString acceptText() { return QStringLiteral("Accept"); }
    static QString ignoreText() { return QStringLiteral("Ignore"); }
    static QString removeText() { return QStringLiteral("Remove"); }
    static QString chatHint() { return QStringLiteral("Tap to open the chat"); }
    static QString signedOutTitle() { return QStringLiteral("Sign in to connect"); }
    static QString signedOutDetail()
    {
        return QStringLiteral("Friend requests and messages need an account. Create one from Profile.");
    }

    // The buttons, by the user's id in decimal: QML's numbers would round a 64-bit id.
    Q_INVOKABLE void runSearch();
    Q_INVOKABLE void sendRequest(const QString &id);
    Q_INVOKABLE void accept(const QString &id);
    // "Ignore" on a request and "Remove" on a friend: the service treats both alike.
    Q_INVOKABLE void remove(const QString &id);
    Q_INVOKABLE void openProfile(const QString &id);
    Q_INVOKABLE void openChat(const QString &username);

    // The steps behind them, for tests to await.
    QCoro::Task<> reload(std::stop_token stop);
    QCoro::Task<> searchUsers(std::stop_token stop);
    QCoro::Task<> request(QString username, std::stop_token stop);
    QCoro::Task<> acceptRequest(qint64 requesterId, std::stop_token stop);
    QCoro::Task<> removeUser(qint64 id, std::stop_token stop);

signals:
    void signedInChanged();
    void searchChanged();
    void loadingChanged();
    void errorChanged();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    // A friend request or an acceptance: busy while it runs, the lists again once it is through.
    QCoro::Task<> post(std::function<QCoro::Task<>(std::stop_token)> call, std::stop_token stop);
    QCoro::Task<> checkStoredCookies(std::stop_token stop);
    // The listed user of that decimal id.
    std::optional<SocialUser> findUser(const QString &id) const;
    void removeById(qint64 id);
    void setBusy(bool busy);
    void setLoading(bool loading);
    void setError(const QString &error);
    void refreshRows();

    APIClient &m_api;
    Keychain &m_keychain;
    std::function<void(const QString &, const QString &)> m_open;
    QList<SocialUser> m_friends;
    QList<SocialUser> m_requests;
    QList<SocialUser> m_found;
    QString m_search;
    QString m_error;
    bool m_busy = false;
    bool m_loading = true;
    // Whether the session's cookies are stored; unknown until the keychain answers, which counts as stored.
    std::optional<bool> m_cookiesStored;
    FriendsRowsModel m_rows;
    MenuModel m_friendMenu;
    RefreshControl m_refresher;
    // The buttons' work and the keychain's answers: they outlive a hiding of the screen, not the screen.
    TaskScope m_actions;
};

} // namespace orvane
