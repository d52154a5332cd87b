/*
 * Keeps the state behind a sheet for starting a chat: the typed text, the users found for it, the
 * friends and the last error. Opening resets that state and loads the friends, while typing may
 * start a search. Both paths end in refreshCandidates(), which picks the list to show. Their
 * requests share one task scope, cancelled on opening and on closing.
 */
#include "new_message_sheet.h"

#include "conversation_rows.h"

#include "app/client/api_client.h"
#include "app/social/social_calls.h"
#include "platform/failure.h"

namespace orvane {

QHash<int, QByteArray> ListTraits<SocialUser>::roleNames()
{
    return {{UserId, "userId"}, {Name, "name"}, {Avatar, "avatar"}};
}

QVariant ListTraits<SocialUser>::data(const SocialUser &user, int role)
{
    switch (role) {
    case UserId:
        // A JavaScript number is exact for integers only up to 2^53, so the 64-bit id crosses to
        // QML as text.
        return QString::number(user.id);
    case Name:
        return user.name;
    case Avatar:
        return user.avatar.value_or(QString());
    }
    return {};
}

NewMessageSheet::NewMessageSheet(APIClient &api, std::function<void(const QString &)> openChat, QObject *parent)
    : QObject(parent), m_api(api), m_openChat(std::move(openChat))
{
    connect(&m_friends, &KeyedListModelBase::countChanged, this, &NewMessageSheet::friendsChanged);
}

void NewMessageSheet::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    emit searchChanged();
    if (messages::searches(search)) {
        // Earlier searches run on; whichever answers the field's text as it is then is shown.
        m_scope.start([this, search](std::stop_token stop) { return searchFor(search, stop); });
    } else {
        setFound({});
    }
    // The choice of list depends on the text, so it is made again at once. Until a new reply
    // arrives, m_found still holds the previous one.
    refreshCandidates();
}

void NewMessageSheet::opened()
{
    m_scope.cancelAll();
    m_search.clear();
    emit searchChanged();
    m_found.clear();
    m_friends.setItems({});
    setError({});
    refreshCandidates();
    m_scope.start([this](std::stop_token stop) { return loadFriends(stop); });
}

void NewMessageSheet::closed()
{
    m_scope.cancelAll();
}

void NewMessageSheet::open(const QString &username)
{
    if (m_openChat && !username.isEmpty())
        m_openChat(username);
}

QCoro::Task<> NewMessageSheet::loadFriends(std::stop_token stop)
{
    if (!co_await m_api.restoreSession(stop))
        co_return;
    try {
        m_friends.setItems(co_await social::fetchFriends(m_api, stop));
        refreshCandidates();
    } catch (const Failure &failure) {
        // A load cancelled by closing or reopening the sheet must not leave its error there.
        if (!stop.stop_requested())
            setError(failure.text());
    }
}

// `text` is a copy because the coroutine outlives the call that started it.
QCoro::Task<> NewMessageSheet::searchFor(QString text, std::stop_token stop)
{
    try {
        QList<SocialUser> users = co_await social::searchUsers(m_api, text, stop);
        // If "an" is answered after the field became "ann", the reply is dropped here.
        if (text == m_search)
            setFound(std::move(users));
    } catch (const Failure &failure) {
        if (!stop.stop_requested() && text == m_search)
            setError(failure.text());
    }
}

void NewMessageSheet::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged();
}

void NewMessageSheet::setFound(QList<SocialUser> found)
{
    m_found = std::move(found);
    refreshCandidates();
}

void NewMessageSheet::refreshCandidates()
{
    m_candidates.setItems(messages::listsFound(m_search) ? m_found : m_friends.items());
}

} // namespace orvane
