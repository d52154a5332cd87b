/*
 * Runs the AniList link through the service and turns each outcome into properties. The start
 * methods launch the awaitable operations in one of two task scopes, so that a refresh can be
 * cancelled without touching the rest. Operations look up the current client themselves and turn a
 * Failure into the error text. Linking, import and unlinking call refresh after the service has
 * done its part, so the properties come from the service's own state. A stop passes through the
 * catch blocks, and the guards test the token before they touch a member.
 */
#include "anilist_sync_model.h"

#include "device_code.h"

#include "app/client/api_client.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/language.h"
#include "platform/text.h"
#include "platform/web_sign_in.h"

#include <QJsonObject>
#include <QScopeGuard>
#include <QTimeZone>

namespace orvane {

namespace {

// Replies must be JSON objects; anything else is a wrong shape.
QJsonObject replyObject(const QByteArray &body)
{
    auto object = json::parseObject(body);
    if (!object)
        throw AppFailure(QStringLiteral("Unsupported server response."));
    return *object;
}

QString timeoutText()
{
    return bilingualText(QStringLiteral("The sign-in did not finish in time — try again."),
                         QStringLiteral("A bejelentkezés nem fejeződött be időben — próbáld újra."));
}

} // namespace

AniListSyncModel::AniListSyncModel(QUrl serviceBase, QString callbackScheme, WebSignIn &signIn, Clock &clock,
                                   QObject *parent)
    : QObject(parent),
      m_loginUrl(serviceBase.toString(QUrl::StripTrailingSlash) + QStringLiteral("/api/auth/anilist/login?device=")),
      m_callbackScheme(std::move(callbackScheme)), m_signIn(signIn), m_clock(clock)
{
}

QCoro::Task<> AniListSyncModel::refresh(std::stop_token stop)
{
    APIClient *client = APIClient::current();
    if (!client) {
        // Without a client the link falls back to its defaults, and an old error goes with it.
        resetState();
        setError(std::nullopt);
        co_return;
    }
    try {
        const QByteArray body = co_await client->request(QStringLiteral("/api/anilist/state"), "GET", {}, {}, stop);
        // The reply is checked before any member is written, so a failed refresh keeps the last
        // known state and changes only the error.
        applyState(replyObject(body));
        setError(std::nullopt);
    } catch (const Failure &failure) { // a stop is no Failure: it changes nothing
        setError(failure.text());
    }
}

// Links an account by pairing: a fresh code goes into the address of the sign-in page, and the
// same code is then sent to the service until it answers that the pairing is done. The browser's
// callback only tells that the page was finished; its content is not read.
QCoro::Task<> AniListSyncModel::startDeviceFlow(std::stop_token stop)
{
    setLinking(
        true,
        bilingualText(QStringLiteral("Opening AniList sign-in…"), QStringLiteral("AniList-bejelentkezés megnyitása…")));
    setError(std::nullopt);
    const QString code = makeDeviceCode();
    const QUrl page(m_loginUrl + code, QUrl::StrictMode);
    // The address carries the pairing code, so only https is opened. This exit comes before the
    // guard exists and puts `linking` back through endLinking.
    if (!page.isValid() || page.scheme() != u"https") {
        endLinking(QStringLiteral("Bad sign-in URL"));
        co_return;
    }
    // A stop ends the flow where it stands. The model may be gone by then, so the unwinding touches nothing;
    // stopAll() has already put `linking` back.
    const auto ended = qScopeGuard([this, stop] {
        // The ordinary exits below have already put `linking` back, and the repeated call then
        // returns without a signal. The guard matters when something other than a stop throws out
        // of the flow.
        if (!stop.stop_requested())
            setLinking(false);
    });
    const std::optional<QUrl> callback = co_await m_signIn.run(page, stop);
    if (!callback) {
        endLinking(bilingualText(QStringLiteral("Sign-in cancelled."), QStringLiteral("A bejelentkezés megszakítva.")));
        co_return;
    }

    setLinking(true, bilingualText(QStringLiteral("Finishing connection…"), QStringLiteral("Kapcsolat befejezése…")));
    // With 45 rounds of at least 2 seconds, the service gets at least 90 seconds, plus the time of
    // the requests.
    for (int attempt = 0; attempt < maxPolls; ++attempt) {
        // The wait comes first, so even the first poll is 2 seconds after the callback.
        co_await m_clock.sleepAtLeast(pollInterval, stop);
        APIClient *client = APIClient::current();
        // A round without a client sends nothing but still uses up an attempt, so the loop ends in
        // any case.
        if (!client)
            continue;
        bool ok = false;
        try {
            const QByteArray body = co_await client->request(QStringLiteral("/api/anilist/device-poll"), "POST", {},
                                                             QJsonObject{{QStringLiteral("code"), code}}, stop);
            // A reply without a readable "ok" means not yet, and polling goes on.
            ok = json::flag(replyObject(body), u"ok").value_or(false);
        } catch (const Failure &) {
            endLinking(timeoutText()); // a failed poll is not retried
            co_return;
        }
        if (ok) {
            // Comes before the message because it fills m_name: with the name "abc" the text ends
            // in ": abc.", without one just in a full stop.
            co_await refresh(stop);
            setMessage(bilingualText(QStringLiteral("AniList connected"), QStringLiteral("AniList összekötve"))
                       + (m_name.isEmpty() ? QString() : QStringLiteral(": ") + m_name) + u'.');
            setLinking(false);
            co_return;
        }
    }
    endLinking(timeoutText());
}

QCoro::Task<> AniListSyncModel::importList(std::stop_token stop)
{
    setBusy(true);
    const auto done = qScopeGuard([this, stop] { // see startDeviceFlow on stops
        if (!stop.stop_requested())
            setBusy(false);
    });
    try {
        // Stays 0 without a client or without a readable count, which leads to the message for
        // nothing imported.
        qint64 imported = 0;
        if (APIClient *client = APIClient::current()) {
            const QByteArray body
                = co_await client->request(QStringLiteral("/api/anilist/sync"), "POST", {}, QJsonObject{}, stop);
            imported = json::integer(replyObject(body), u"imported").value_or(0);
        }
        // refresh puts its own failures into the error instead of throwing them, so the message
        // below is set either way.
        co_await refresh(stop);
        setMessage(
            imported < 1
                ? bilingualText(QStringLiteral("Nothing to import yet."), QStringLiteral("Még nincs mit importálni."))
                : countedNoun(imported, QStringLiteral("item"), QStringLiteral("items"), QStringLiteral("elem"))
                    + bilingualText(QStringLiteral(" imported from AniList."),
                                    QStringLiteral(" átmásolva az AniList-listádról.")));
        setError(std::nullopt);
    } catch (const Failure &failure) {
        setError(failure.text());
    }
}

QCoro::Task<> AniListSyncModel::setAutosync(bool on, std::stop_token stop)
{
    APIClient *client = APIClient::current();
    if (!client) {
        // Without a client the switch changes on the device only, and nothing is sent.
        if (m_autosync != on) {
            m_autosync = on;
            emit stateChanged();
        }
        co_return;
    }
    try {
        const QByteArray body = co_await client->request(QStringLiteral("/api/anilist/autosync"), "POST", {},
                                                         QJsonObject{{QStringLiteral("on"), on}}, stop);
        // Called for its check alone: a reply that is no object throws here, before the switch
        // changes, so a failed call leaves the old value.
        replyObject(body);
        if (m_autosync != on) {
            m_autosync = on;
            emit stateChanged();
        }
    } catch (const Failure &failure) {
        setError(failure.text());
    }
}

QCoro::Task<> AniListSyncModel::unlink(std::stop_token stop)
{
    setBusy(true);
    const auto done = qScopeGuard([this, stop] { // see startDeviceFlow on stops
        if (!stop.stop_requested())
            setBusy(false);
    });
    try {
        if (APIClient *client = APIClient::current())
            replyObject(co_await client->request(QStringLiteral("/api/anilist/unlink"), "POST", {}, {}, stop));
        // Runs after the unlink request, so the state read is the one the service holds
        // afterwards. Without a client no request is sent and refresh resets the state.
        co_await refresh(stop);
        setMessage(bilingualText(QStringLiteral("AniList unlinked."), QStringLiteral("AniList szétkapcsolva.")));
        setError(std::nullopt);
    } catch (const Failure &failure) {
        setError(failure.text());
    }
}

void AniListSyncModel::startRefresh()
{
    // A scope of its own lets stopRefresh() cancel this without ending a running import or
    // sign-in.
    m_refreshes.start([this](std::stop_token stop) { return refresh(stop); });
}

void AniListSyncModel::startLinking()
{
    runOperation([this](std::stop_token stop) { return startDeviceFlow(stop); });
}

void AniListSyncModel::startImport()
{
    runOperation([this](std::stop_token stop) { return importList(stop); });
}

void AniListSyncModel::startAutosync(bool on)
{
    runOperation([this, on](std::stop_token stop) { return setAutosync(on, stop); });
}

void AniListSyncModel::startUnlink()
{
    runOperation([this](std::stop_token stop) { return unlink(stop); });
}

void AniListSyncModel::runOperation(std::function<QCoro::Task<>(std::stop_token)> operation)
{
    // Counted before the start, because a QCoro task runs at once and may end before start()
    // returns; counting later could take the number below zero and miss the signal.
    ++m_operations;
    m_tasks.start([this, operation = std::move(operation)](std::stop_token stop) -> QCoro::Task<> {
        // A stopped operation may unwind after the model has gone: only one that ran to its end counts down.
        const auto ended = qScopeGuard([this, stop] {
            if (stop.stop_requested())
                return;
            // With an import and an unlink running, the count goes from 2 to 1 to 0 and the signal
            // comes once, at the second end.
            if (--m_operations == 0)
                emit operationsEnded();
        });
        // Awaited inside the wrapper, so the operation's own guard has run, and `busy` is already
        // false, when operationsEnded is emitted.
        co_await operation(stop);
    });
}

void AniListSyncModel::stopRefresh()
{
    m_refreshes.cancelAll();
}

void AniListSyncModel::stopAll()
{
    // Cancelling comes first: stopped operations leave the members alone, so the count and both
    // flags are put back here. operationsEnded is not emitted on this path.
    m_refreshes.cancelAll();
    m_tasks.cancelAll();
    m_operations = 0;
    setBusy(false);
    setLinking(false);
}

void AniListSyncModel::applyState(const QJsonObject &state)
{
    // Each field is overwritten, and one that is missing or unreadable takes its default, so an
    // empty object gives the unlinked state. Automatic sending defaults to on, as in a new model.
    m_linked = json::flag(state, u"linked").value_or(false);
    m_name = json::text(state, u"name").value_or(QString());
    m_avatar = json::text(state, u"avatar").value_or(QString());
    m_anilistId = json::integer(state, u"id").value_or(0);
    m_hasToken = json::flag(state, u"hasToken").value_or(false);
    m_autosync = json::flag(state, u"autosync").value_or(true);
    // The service gives seconds, possibly with a fraction: 1700000000.5 becomes 1700000000500
    // milliseconds. Zero, a negative number or no value means there was no sync.
    const double lastSync = json::number(state, u"lastSync").value_or(0);
    m_lastSync = lastSync > 0 ? std::optional(QDateTime::fromMSecsSinceEpoch(qint64(lastSync * 1000), QTimeZone::utc()))
                              : std::nullopt;
    emit stateChanged();
}

void AniListSyncModel::resetState()
{
    applyState({});
}

void AniListSyncModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void AniListSyncModel::setLinking(bool linking, const QString &stage)
{
    // A new stage alone is a change too, so the text can move on while `linking` stays true.
    if (linking == m_linking && stage == m_linkingStage)
        return;
    m_linking = linking;
    m_linkingStage = stage;
    emit linkingChanged();
}

void AniListSyncModel::setLinking(bool linking)
{
    setLinking(linking, m_linkingStage); // the stage stays; it shows only while linking
}

void AniListSyncModel::setMessage(const QString &message)
{
    // Set and announced without comparison, so the same outcome twice in a row is signalled twice.
    m_message = message;
    emit messageChanged();
}

void AniListSyncModel::setError(std::optional<QString> error)
{
    if (error == m_error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

void AniListSyncModel::endLinking(const QString &error)
{
    // The error is set first, so whoever reacts to the end of linking already finds the reason.
    setError(error);
    setLinking(false);
}

// Works without a model and leaves its properties alone. Only a Failure is swallowed; a stop goes
// on to whoever awaits the task.
QCoro::Task<> reportAniListProgress(qint64 animeId, qint64 episode, std::stop_token stop)
{
    APIClient *client = APIClient::current();
    if (!client)
        co_return;
    try {
        const QByteArray body = co_await client->request(
            QStringLiteral("/api/anilist/progress"), "POST", {},
            QJsonObject{{QStringLiteral("animeId"), animeId}, {QStringLiteral("episode"), episode}}, stop);
        json::parse(body); // read and dropped
    } catch (const Failure &) {
        // A lost report changes nothing on the device and is not retried.
    }
}

} // namespace orvane
