/*
 * Keeps one viewer's room, player and shown lists in step with a watch party. An accepted entry
 * starts a polling loop; each round fetches the room's state, lets its newest action move the
 * player, then fetches the chat. All requests are awaited in coroutines, so the room or the client
 * may change during a wait: counters and copies taken beforehand decide whether a result still
 * counts. The setters signal real changes, and the in-step flag is worked out anew whenever the
 * error or the refresh time is set.
 */
#include "watch_party_model.h"

#include "app/client/api_client.h"
#include "app/client/reply_reading.h"
#include "app/playback/playback.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/text.h"

#include <QPointer>
#include <QScopeGuard>
#include <QUuid>

#include <cmath>

namespace orvane {

namespace {

const QString createPath = QStringLiteral("/api/watchparty/create");
const QString joinPath = QStringLiteral("/api/watchparty/join");
const QString statePath = QStringLiteral("/api/watchparty/state");
const QString messagesPath = QStringLiteral("/api/watchparty/messages");
const QString controlPath = QStringLiteral("/api/watchparty/control");
const QString reactionPath = QStringLiteral("/api/watchparty/reaction");

// A time the service may hold: never negative, and a number JSON can carry.
double sendableTime(double seconds)
{
    // JSON has no form for NaN or infinity, so both become 0, as does a negative position: -0.4
    // gives 0, 12.5 stays 12.5.
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

} // namespace

WatchPartyModel::WatchPartyModel(Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_client(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

WatchPartyModel::~WatchPartyModel() = default;

void WatchPartyModel::attach(APIClient *api, Playback *playback)
{
    m_api = api;
    m_playback = playback;
    // Attaching again must first drop the former player's connection, or its route changes would
    // go on calling updateSubject. An empty handle makes this a no-op.
    disconnect(m_routeConnection);
    if (playback)
        m_routeConnection = connect(playback, &Playback::routeChanged, this, &WatchPartyModel::updateSubject);
    if (api && api->user())
        setName(api->user()->username);
    updateSubject();
}

void WatchPartyModel::updateSubject()
{
    if (!m_playback || !m_playback->route().anime)
        return;
    const PlaybackRoute &route = m_playback->route();
    QString subject = route.anime->title;
    if (!route.episodeLabel.isEmpty())
        subject += QStringLiteral(" · ") + route.episodeLabel;
    if (subject == m_subject)
        return;
    m_subject = subject;
    emit subjectChanged();
}

QCoro::Task<> WatchPartyModel::enterRoom(std::optional<QString> code, std::stop_token stop)
{
    const QPointer<APIClient> api = m_api;
    if (!api || !m_playback || !m_playback->route().anime) {
        setError(Texts::episodeRequired);
        co_return;
    }
    // Copied before the request: the route may move on while it is out, and the reply has to be
    // judged against the episode that was asked for.
    const qint64 animeId = m_playback->route().anime->id;
    const qint64 episode = m_playback->route().episode;
    // With entry 1 still waiting, a second call makes m_entries 2: the first one's reply is then
    // dropped, and its guard leaves `busy` for the second to end. A changed count of leaves voids
    // a pending entry too.
    const quint64 entry = ++m_entries;
    const quint64 leaves = m_leaves;
    setBusy(true);
    // The model may be gone when a stop unwinds this; a newer entry ends `busy` itself.
    const QPointer<WatchPartyModel> self(this);
    const auto done = qScopeGuard([self, entry] {
        if (self && self->m_entries == entry)
            self->setBusy(false);
    });

    QJsonObject body{{QStringLiteral("name"), firstGraphemes(m_name, nameLimit)}};
    // " ab12 " goes out as "AB12", while a code of spaces becomes empty and so creates a room.
    const QString cleaned = code.value_or(QString()).trimmed().toUpper();
    const bool create = cleaned.isEmpty();
    if (create) {
        body.insert(QStringLiteral("animeId"), animeId);
        body.insert(QStringLiteral("episode"), episode);
    } else {
        body.insert(QStringLiteral("roomId"), cleaned);
    }
    try {
        const QByteArray bytes = co_await api->request(create ? createPath : joinPath, "POST", {}, body, stop);
        // Left meanwhile, or another entry was begun: this reply is no longer wanted.
        if (m_leaves != leaves || m_entries != entry)
            co_return;
        const QJsonObject reply = replyObject(bytes);
        // An id that the reply does not give passes; one that differs refuses the room. Nothing
        // has been reset yet, so a refused entry leaves a room already shown, and its poll, as
        // they were.
        if (const std::optional<qint64> id = json::integer(reply, u"animeId"); id && *id != animeId)
            throw AppFailure(Texts::otherAnime);
        if (const std::optional<qint64> number = json::integer(reply, u"episode"); number && *number != episode)
            throw AppFailure(Texts::otherEpisode);
        const std::optional<QString> room = json::text(reply, u"roomId");
        if (!room || room->isEmpty())
            throw AppFailure(Texts::noRoomCode);

        // The old room's poll ends first. m_lastUpdate must restart at 0 because follow takes only
        // later times: after a room last changed at 500, a new room's action of 200 would be
        // passed over.
        m_poll.cancelAll();
        m_lastUpdate = 0;
        setLastSync(std::nullopt);
        setLastRefresh(std::nullopt);
        setRoom(*room);
        setError(std::nullopt);
        m_poll.start([this](std::stop_token pollStop) { return poll(pollStop); });
    } catch (const Failure &failure) {
        if (!stop.stop_requested() && m_leaves == leaves && m_entries == entry)
            setError(failure.text());
    }
}

QCoro::Task<> WatchPartyModel::poll(std::stop_token stop)
{
    // Each period counts from the end of the round before it and lasts its whole length; the loop ends
    // only by a stop.
    while (true) {
        throwIfStopped(stop);
        co_await refresh(stop);
        co_await m_clock.sleepAtLeast(pollPeriod, stop);
    }
}

QCoro::Task<> WatchPartyModel::refresh(std::stop_token stop)
{
    const QPointer<APIClient> api = m_api;
    if (!api || m_room.isEmpty())
        co_return;
    const QString room = m_room;
    // A round for a room that is no longer shown applies nothing, its failure included.
    const auto stillWanted = [this, room, stop] { return !stop.stop_requested() && m_room == room; };
    try {
        const QByteArray state = co_await api->request(
            statePath, "GET", {{QStringLiteral("roomId"), room}, {QStringLiteral("name"), m_name}}, {}, stop);
        if (!stillWanted())
            co_return;
        const PartyRoomState read = PartyRoomState::read(replyObject(state));
        // Members, reactions and the player are brought up to date before the chat is asked for,
        // so a failing chat request does not hold them back; the round then does not count as
        // complete.
        setMembers(read.members);
        setReactions(read.reactions);
        follow(read);

        if (!api)
            co_return;
        const QByteArray messages
            = co_await api->request(messagesPath, "GET", {{QStringLiteral("roomId"), room}}, {}, stop);
        if (!stillWanted())
            co_return;
        setChat(readPartyChat(replyObject(messages)));
        if (!m_lastSync)
            setLastSync(m_clock.now());
        setError(std::nullopt);
        noteCompleteRefresh();
    } catch (const Failure &failure) {
        if (stillWanted())
            setError(failure.text());
    }
}

void WatchPartyModel::follow(const PartyRoomState &state)
{
    // Each poll brings the same newest action again; this check applies it once, so the viewer is
    // not pulled back every round. An absent time reads as 0 and cannot pass.
    if (!(state.updatedAt > m_lastUpdate))
        return;
    // Noted before the test for the viewer's own action, so that one counts as seen too. A state
    // without a client differs from m_client and is followed.
    m_lastUpdate = state.updatedAt;
    if (state.lastClient == m_client)
        return; // the viewer's own action, already done here
    Playback *playback = m_playback;
    if (!playback)
        return;
    // With 2 seconds allowed, a pause at 100 leaves a player at 101.5 where it is but takes one at
    // 103 back to 100. A seek moves the player however near it is, and neither starts nor pauses
    // it.
    if (state.action == u"seek" || std::abs(playback->position() - state.time) > allowedDrift)
        playback->seek(state.time);
    if (state.action == u"play")
        playback->player()->play();
    else if (state.action == u"pause")
        playback->player()->pause();
    setLastSync(m_clock.now());
}

void WatchPartyModel::noteCompleteRefresh()
{
    setLastRefresh(m_clock.now());
    // `inSync` turns false by itself once the window has passed without a newer good round.
    m_syncEnd.cancelAll();
    m_syncEnd.start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await m_clock.sleepAtLeast(syncWindow, stop);
        // Setting the same time again makes inSync be worked out anew. After a refresh at second 0
        // the wait ends at second 12 or later, when the strict comparison fails; waking sooner
        // would leave the flag on.
        setLastRefresh(m_lastRefresh);
    });
}

void WatchPartyModel::sendControl(const QString &action, double seconds)
{
    if (m_room.isEmpty() || !m_api)
        return;
    m_controls.start([this, api = m_api, room = m_room, action, seconds](std::stop_token stop) {
        return postControl(api, room, action, seconds, stop);
    });
}

// The parameters are taken by value so that the coroutine's frame owns them; references into the
// lambda that starts it could dangle across the wait.
QCoro::Task<> WatchPartyModel::postControl(QPointer<APIClient> api, QString room, QString action, double seconds,
                                           std::stop_token stop)
{
    if (!api)
        co_return;
    const QJsonObject body{{QStringLiteral("roomId"), room},
                           {QStringLiteral("action"), action},
                           {QStringLiteral("time"), sendableTime(seconds)},
                           {QStringLiteral("clientId"), m_client}};
    try {
        replyObject(co_await api->request(controlPath, "POST", {}, body, stop));
    } catch (const Failure &failure) { // not retried
        if (!stop.stop_requested())
            setError(failure.text());
    }
}

QCoro::Task<> WatchPartyModel::sendMessage(QString text, std::stop_token stop)
{
    const QPointer<APIClient> api = m_api;
    if (m_room.isEmpty() || !api)
        co_return;
    const QJsonObject body{{QStringLiteral("roomId"), m_room},
                           {QStringLiteral("name"), m_name},
                           {QStringLiteral("text"), firstGraphemes(text, messageLimit)}};
    // A Failure here reaches the caller, while one in the refresh is caught there, so a line that
    // was posted is not reported as failed because of the round after it.
    replyObject(co_await api->request(messagesPath, "POST", {}, body, stop));
    co_await refresh(stop);
}

QCoro::Task<> WatchPartyModel::react(QString reaction, std::stop_token stop)
{
    const QPointer<APIClient> api = m_api;
    if (m_room.isEmpty() || !api)
        co_return;
    const QString room = m_room;
    const QJsonObject body{
        {QStringLiteral("roomId"), room}, {QStringLiteral("name"), m_name}, {QStringLiteral("emoji"), reaction}};
    try {
        replyObject(co_await api->request(reactionPath, "POST", {}, body, stop));
    } catch (const Failure &failure) {
        if (!stop.stop_requested() && m_room == room)
            setError(failure.text());
        co_return;
    }
    co_await refresh(stop);
}

void WatchPartyModel::leave()
{
    // Makes a pending enterRoom drop its reply when that arrives. The error and m_lastUpdate are
    // left alone here; a successful entry resets both.
    ++m_leaves;
    // An entry still waiting for its reply is no longer wanted: the lobby takes a new one at once.
    setBusy(false);
    m_poll.cancelAll();
    m_syncEnd.cancelAll();
    setRoom(QString());
    setMembers({});
    setChat({});
    setReactions({});
    setLastSync(std::nullopt);
    setLastRefresh(std::nullopt);
}

void WatchPartyModel::startEnterRoom(const QString &code)
{
    m_tasks.start([this, code](std::stop_token stop) { return enterRoom(code, stop); });
}

void WatchPartyModel::startReact(const QString &reaction)
{
    m_tasks.start([this, reaction](std::stop_token stop) { return react(reaction, stop); });
}

bool WatchPartyModel::inSync() const
{
    // The result changes with the clock as well as with the fields, so m_inSync holds the last
    // announced value to compare against.
    return !m_error && m_lastRefresh && m_clock.now() < m_lastRefresh->addSecs(syncWindow.count());
}

void WatchPartyModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void WatchPartyModel::setRoom(const QString &room)
{
    if (room == m_room)
        return;
    m_room = room;
    emit roomChanged();
}

void WatchPartyModel::setMembers(const QStringList &members)
{
    if (members == m_members)
        return;
    m_members = members;
    emit membersChanged();
}

void WatchPartyModel::setChat(const QList<PartyMessage> &chat)
{
    if (chat == m_chat)
        return;
    m_chat = chat;
    emit chatChanged();
}

void WatchPartyModel::setReactions(const QStringList &reactions)
{
    if (reactions == m_reactions)
        return;
    m_reactions = reactions;
    emit reactionsChanged();
}

void WatchPartyModel::setError(std::optional<QString> error)
{
    if (error != m_error) {
        m_error = std::move(error);
        emit errorChanged();
    }
    setLastRefresh(m_lastRefresh); // the error is half of `inSync`
}

void WatchPartyModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void WatchPartyModel::setLastSync(std::optional<QDateTime> when)
{
    if (when == m_lastSync)
        return;
    m_lastSync = std::move(when);
    emit lastSyncChanged();
}

void WatchPartyModel::setLastRefresh(std::optional<QDateTime> when)
{
    // Stored even when the flag stays the same. This has to remain the one place that writes
    // m_lastRefresh, or inSync could change unannounced.
    m_lastRefresh = std::move(when);
    if (inSync() == m_inSync)
        return;
    m_inSync = !m_inSync;
    emit inSyncChanged();
}

} // namespace orvane
