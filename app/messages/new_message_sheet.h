#pragma once
// The C++ side of the "New message" sheet: the viewer's friends, loaded each time the sheet opens, and
// the users found for the name typed in its field. A search starts for every change of the text that
// leaves at least two characters between its spaces and tabs; a reply to a text that is no longer the
// field's is dropped, so the list always answers what the field shows. Picking a user opens the chat in
// the sheet's own stack.

#include "app/social/social_records.h"
#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class APIClient;

template<>
struct ListTraits<SocialUser>
{
    using Key = qint64;
    enum Role { UserId = Qt::UserRole + 1, Name, Avatar };
    static Key key(const SocialUser &user) { return user.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const SocialUser &user, int role);
};

class UserListModel : public KeyedListModel<SocialUser>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the new message sheet.")
public:
    using KeyedListModel::KeyedListModel;
};

class NewMessageSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the conversation list.")
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    // The "To" section: the users found while the field holds a name, else the friends.
    Q_PROPERTY(orvane::UserListModel *candidates READ candidates CONSTANT FINAL)
    Q_PROPERTY(orvane::UserListModel *friends READ friends CONSTANT FINAL)
    Q_PROPERTY(bool hasFriends READ hasFriends NOTIFY friendsChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString closeText READ closeText CONSTANT FINAL)
    Q_PROPERTY(QString toText READ toText CONSTANT FINAL)
    Q_PROPERTY(QString friendsText READ friendsText CONSTANT FINAL)
    Q_PROPERTY(QString searchPrompt READ searchPrompt CONSTANT FINAL)

public:
    NewMessageSheet(APIClient &api, std::function<void(const QString &)> openChat, QObject *parent = nullptr);

    QString search() const { return m_search; }
    void setSearch(const QString &search);
    UserListModel *candidates() { return &m_candidates; }
    UserListModel *friends() { return &m_friends; }
    bool hasFriends() const { return m_friends.count() > 0; }
    const QList<SocialUser> &found() const { return m_found; }
    QString error() const { return m_error; }

    static QString title() { return QStringLiteral("New message"); }
    static QString closeText() { return QStringLiteral("Close"); }
    static QString toText() { return QStringLiteral("To"); }
    static QString friendsText() { return QStringLiteral("Friends"); }
    static QString searchPrompt() { return QStringLiteral("Search a username"); }

    // The sheet opened: everything starts empty and the friends load. Closing stops what is under way.
    void opened();
    void closed();
    // A user row: the conversation with that name.
    Q_INVOKABLE void open(const QString &username);

    // The steps, for tests to await.
    QCoro::Task<> loadFriends(std::stop_token stop);
    QCoro::Task<> searchFor(QString text, std::stop_token stop);

signals:
    void searchChanged();
    void friendsChanged();
    void errorChanged();

private:
    void setError(const QString &error);
    void setFound(QList<SocialUser> found);
    void refreshCandidates();

    APIClient &m_api;
    std::function<void(const QString &)> m_openChat;
    QString m_search;
    QList<SocialUser> m_found;
    UserListModel m_candidates;
    UserListModel m_friends;
    QString m_error;
    TaskScope m_scope;
};

} // namespace orvane
