/*
 * Shows friends, incoming requests and search results as one list of rows and runs the work behind
 * its buttons. An id from a button is looked up in the three user lists, then a coroutine in
 * m_actions calls the service; a successful post or removal reloads friends and requests, while
 * the results stay until the next search. Whether the viewer is signed in follows from the client,
 * with the keychain's answer as the fallback.
 */
#include "friends_screen.h"

#include "people_rules.h"

#include "app/client/api_client.h"
#include "app/social/social_calls.h"
#include "platform/failure.h"
#include "platform/keychain.h"

namespace orvane {

namespace people {

QList<FriendsRow> friendsRows(const QList<SocialUser> &found, const QList<SocialUser> &requests,
                              const QList<SocialUser> &friends, bool loading)
{
    using Kind = FriendsRow::Kind;
    // The prefix keeps keys apart when one person stands in two sections: user 7 as a result and
    // as a friend gives "found-7" and "friend-7".
    const auto person = [](Kind kind, const char *prefix, const SocialUser &user) {
        return FriendsRow{kind, QLatin1String(prefix) + QString::number(user.id), user, {}};
    };
    QList<FriendsRow> rows;
    for (const SocialUser &user : found)
        rows.append(person(Kind::Found, "found-", user));
    if (!requests.isEmpty()) {
        rows.append({Kind::RequestsHeading, QStringLiteral("requests"), {}, QStringLiteral("Requests")});
        for (const SocialUser &user : requests)
            rows.append(person(Kind::Request, "request-", user));
    }
    rows.append({Kind::FriendsHeading, QStringLiteral("friends"), {}, friendsHeading(friends.size())});
    if (friends.isEmpty())
        rows.append({Kind::FriendsNote, QStringLiteral("note"), {}, noFriendsText(loading)});
    for (const SocialUser &user : friends)
        rows.append(person(Kind::Friend, "friend-", user));
    return rows;
}

} // namespace people

QHash<int, QByteArray> ListTraits<FriendsRow>::roleNames()
{
    return {{KindRole, "kind"}, {RowKey, "rowKey"}, {UserId, "userId"},
            {Name, "name"},     {Avatar, "avatar"}, {Text, "text"}};
}

QVariant ListTraits<FriendsRow>::data(const FriendsRow &row, int role)
{
    switch (role) {
    case KindRole:
        switch (row.kind) {
        case FriendsRow::Kind::Found:
            return QStringLiteral("found");
        case FriendsRow::Kind::RequestsHeading:
        case FriendsRow::Kind::FriendsHeading:
            return QStringLiteral("heading");
        case FriendsRow::Kind::Request:
            return QStringLiteral("request");
        case FriendsRow::Kind::Friend:
            return QStringLiteral("friend");
        case FriendsRow::Kind::FriendsNote:
            return QStringLiteral("note");
        }
        return {};
    case RowKey:
        return row.key;
    case UserId:
        // A QML number is a double, exact for whole numbers up to 2^53: 9007199254740993 would
        // come back as 9007199254740992, and findUser would miss the person or find another.
        return QString::number(row.user.id);
    case Name:
        return row.user.name;
    case Avatar:
        return row.user.avatar.value_or(QString());
    case Text:
        return row.text;
    }
    return {};
}

FriendsScreen::FriendsScreen(Services services, QObject *parent)
    : PageLifecycle(parent), m_api(services.api), m_keychain(services.keychain), m_open(std::move(services.open)),
      m_refresher([this](std::stop_token stop) { return reload(stop); })
{
    setTitle(heading());
    m_friendMenu.setActions({{QStringLiteral("remove"), removeText(), QStringLiteral("trash"), true}});
    // A friend row's menu is about the friend's username, which assistive tools read as the menu's name.
    connect(&m_friendMenu, &MenuModel::triggered, this, [this](const QString &key, const QString &subject) {
        // The menu gives back a username, so the id is looked up among the present friends; one
        // gone meanwhile matches nothing. The loop ends with the call, since the removal it starts
        // leads to m_friends being replaced.
        for (const SocialUser &user : std::as_const(m_friends)) {
            if (key == u"remove" && user.name == subject) {
                removeById(user.id);
                return;
            }
        }
    });
    // The rule reads the client's user and validation, and the keychain when neither settles it.
    const auto recheck = [this] {
        emit signedInChanged();
        m_actions.start([this](std::stop_token stop) { return checkStoredCookies(stop); });
    };
    connect(&m_api, &APIClient::userChanged, this, recheck);
    connect(&m_api, &APIClient::sessionValidatedChanged, this, recheck);
    m_actions.start([this](std::stop_token stop) { return checkStoredCookies(stop); });
    refreshRows();
}

FriendsScreen::~FriendsScreen() = default;

// The client's user settles it first; with none, a finished validation means signed out. The
// keychain counts only when neither decides, and until it answers the viewer passes for signed in.
bool FriendsScreen::signedIn() const
{
    if (m_api.user())
        return true;
    if (m_api.sessionValidated())
        return false;
    // Stored cookies count until signing out deletes them: a session the service turned down keeps them.
    return m_cookiesStored.value_or(true);
}

QCoro::Task<> FriendsScreen::checkStoredCookies(std::stop_token stop)
{
    const bool stored = (co_await m_keychain.read(APIClient::cookieKey, stop)).has_value();
    throwIfStopped(stop);
    // An unset flag equals neither answer, so the first one is stored in any case. If that is
    // true, no signal follows, because unset already counted as stored.
    if (m_cookiesStored == stored)
        co_return;
    const bool was = signedIn();
    m_cookiesStored = stored;
    if (was != signedIn())
        emit signedInChanged();
}

void FriendsScreen::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    emit searchChanged();
}

QCoro::Task<> FriendsScreen::whileShown(std::stop_token stop)
{
    co_await reload(stop);
}

QCoro::Task<> FriendsScreen::reload(std::stop_token stop)
{
    if (!co_await m_api.restoreSession(stop)) {
        setLoading(false);
        co_return;
    }
    try {
        QList<SocialUser> friends = co_await social::fetchFriends(m_api, stop);
        QList<SocialUser> requests = co_await social::fetchFriendRequests(m_api, stop);
        m_friends = std::move(friends);
        m_requests = std::move(requests);
        refreshRows();
        setError({});
    } catch (const Failure &failure) {
        // Both lists stay as they were, even when only the second call failed.
        if (stop.stop_requested())
            co_return;
        setError(failure.text());
    }
    // A stop returns before this, so a first load cut short still counts as loading at the next
    // showing. Nothing sets the flag back to true: later reloads run with the old rows in view.
    setLoading(false);
}

void FriendsScreen::runSearch()
{
    if (!canSearch())
        return;
    m_actions.start([this](std::stop_token stop) { return searchUsers(stop); });
}

QCoro::Task<> FriendsScreen::searchUsers(std::stop_token stop)
{
    setBusy(true);
    try {
        // The text goes as typed: no trimming and no shortest length.
        m_found = co_await social::searchUsers(m_api, m_search, stop);
        refreshRows();
        setError({});
    } catch (const Failure &failure) {
        if (stop.stop_requested())
            co_return;
        setError(failure.text());
    }
    setBusy(false);
}

void FriendsScreen::sendRequest(const QString &id)
{
    // The name is copied into the task, since a reload may replace the list it came from. An id
    // that is not listed starts nothing.
    if (const auto user = findUser(id))
        m_actions.start([this, name = user->name](std::stop_token stop) { return request(name, stop); });
}

void FriendsScreen::accept(const QString &id)
{
    if (const auto user = findUser(id))
        m_actions.start([this, id = user->id](std::stop_token stop) { return acceptRequest(id, stop); });
}

void FriendsScreen::remove(const QString &id)
{
    if (const auto user = findUser(id))
        removeById(user->id);
}

void FriendsScreen::removeById(qint64 id)
{
    m_actions.start([this, id](std::stop_token stop) { return removeUser(id, stop); });
}

QCoro::Task<> FriendsScreen::request(QString username, std::stop_token stop)
{
    co_await post([this, username](std::stop_token stop) { return social::sendFriendRequest(m_api, username, stop); },
                  stop);
}

QCoro::Task<> FriendsScreen::acceptRequest(qint64 requesterId, std::stop_token stop)
{
    co_await post(
        [this, requesterId](std::stop_token stop) { return social::acceptFriendRequest(m_api, requesterId, stop); },
        stop);
}

// Holding the function by value in this frame keeps its captures, such as the username, alive
// until the awaited call ends. Busy lasts through the reload, so canSearch stays false until then;
// a failed call ends it at once and reloads nothing.
QCoro::Task<> FriendsScreen::post(std::function<QCoro::Task<>(std::stop_token)> call, std::stop_token stop)
{
    setBusy(true);
    try {
        co_await call(stop);
    } catch (const Failure &failure) {
        if (stop.stop_requested())
            co_return;
        setError(failure.text());
        setBusy(false);
        co_return;
    }
    // The results stay as they are: someone just asked is still listed with their "Add".
    co_await reload(stop);
    setBusy(false);
}

// Leaves busy alone, so the search stays usable meanwhile. The row goes away with the reload, not
// before the service has agreed.
QCoro::Task<> FriendsScreen::removeUser(qint64 id, std::stop_token stop)
{
    try {
        co_await social::removeFriend(m_api, id, stop);
    } catch (const Failure &failure) {
        if (!stop.stop_requested())
            setError(failure.text());
        co_return;
    }
    co_await reload(stop);
}

void FriendsScreen::openProfile(const QString &id)
{
    // Calling an empty std::function would throw, hence the test of m_open. A profile opens for
    // listed ids only, whereas openChat takes any name that is not empty.
    if (m_open && findUser(id))
        m_open(QStringLiteral("PublicProfile"), id);
}

void FriendsScreen::openChat(const QString &username)
{
    if (m_open && !username.isEmpty())
        m_open(QStringLiteral("Chat"), username);
}

std::optional<SocialUser> FriendsScreen::findUser(const QString &decimal) const
{
    bool ok = false;
    // Empty text, "12a" and a number beyond 64 bits all clear `ok`, so none of them is taken for
    // the 0 that toLongLong returns on failure.
    const qint64 id = decimal.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Someone in several lists is taken from the first that has them: results, then requests, then
    // friends. The copy returned stays valid when the lists are replaced.
    for (const QList<SocialUser> *list : {&m_found, &m_requests, &m_friends}) {
        for (const SocialUser &user : *list) {
            if (user.id == id)
                return user;
        }
    }
    return std::nullopt;
}

void FriendsScreen::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    // busy and canSearch have no signals of their own: both properties are declared with
    // searchChanged.
    emit searchChanged();
}

void FriendsScreen::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
    refreshRows();
}

void FriendsScreen::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged();
}

void FriendsScreen::refreshRows()
{
    // Has to run after any change to the three lists or to m_loading, which words the empty list's
    // note, as nothing else feeds m_rows.
    m_rows.setItems(people::friendsRows(m_found, m_requests, m_friends, m_loading));
}

} // namespace orvane
