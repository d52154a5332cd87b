/*
 * Serves the AniList routes by keeping one State per account and a shared set of approved device
 * codes. The browser opens the login page, which approves the code given in its address; the
 * signed-in device then polls with that code, which uses it up and marks its account as linked.
 * Sync requires that link, while the other routes work without it. One mutex guards both the codes
 * and the states: handle holds it for every route but the login page, which locks for itself.
 */
#include "anilist_link.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace standin {

namespace {

constexpr qint64 linkedUserId = 5150;
constexpr int importedTitles = 3;

// Malformed JSON and a body that is not an object both give an empty optional. Callers replace
// that with an empty object, so a bad body is treated like one with missing fields.
std::optional<QJsonObject> bodyObject(const httplib::Request &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

} // namespace

AniListLink::AniListLink(QString appScheme, QString avatar)
    : m_appScheme(std::move(appScheme)), m_avatar(std::move(avatar))
{
}

bool AniListLink::handles(const std::string &path)
{
    return path.starts_with("/api/anilist/") || path == "/api/auth/anilist/login";
}

Reply AniListLink::handle(const httplib::Request &request, std::optional<qint64> account, qint64 now)
{
    const std::string &path = request.path;
    // Answered before the account check, because the browser showing this page need not be signed
    // in. It must also come before the lock below: loginPage takes the same mutex, and locking it
    // twice on one thread would hang.
    if (path == "/api/auth/anilist/login")
        return request.method == "GET" ? loginPage(request) : errorReply(405, QStringLiteral("Method not allowed."));
    if (!account)
        return errorReply(401, QStringLiteral("Please sign in to link AniList."));
    const bool post = request.method == "POST";
    const std::lock_guard lock(m_mutex);
    // Creates a default state on an account's first request. The reference stays valid because
    // entries are never removed from the map; unlinking only resets them.
    State &state = m_states[*account];

    if (path == "/api/anilist/state" && request.method == "GET")
        return jsonReply(200, stateJson(*account));
    if (path == "/api/anilist/device-poll" && post) {
        // A missing or non-string code reads as an empty string and is refused below.
        const QString code = bodyObject(request).value_or(QJsonObject()).value(u"code").toString();
        if (code.isEmpty())
            return errorReply(400, QStringLiteral("code is required."));
        // Erasing and testing in one step makes each approval good for one poll. The first poll
        // after approval answers ok true; another with the same code answers false, though the
        // account stays linked.
        const bool approved = m_approvedCodes.erase(code) > 0;
        if (approved) {
            state.linked = true;
            state.hasToken = true;
        }
        return jsonReply(200, QJsonObject{{QStringLiteral("ok"), approved}});
    }
    if (path == "/api/anilist/sync" && post) {
        if (!state.linked || !state.hasToken)
            return errorReply(409, QStringLiteral("Connect AniList first."));
        state.lastSync = now;
        return jsonReply(200, QJsonObject{{QStringLiteral("imported"), importedTitles}});
    }
    if (path == "/api/anilist/autosync" && post) {
        // Only a real JSON boolean is accepted, so a missing value, 1 or "true" gets a 400 instead
        // of silently switching the setting off.
        const QJsonValue on = bodyObject(request).value_or(QJsonObject()).value(u"on");
        if (!on.isBool())
            return errorReply(400, QStringLiteral("on is required."));
        state.autosync = on.toBool();
        return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
    }
    if (path == "/api/anilist/unlink" && post) {
        // Resets everything, not just the link: the progress reports and last sync time go, and
        // autosync returns to its default of on.
        state = State{};
        return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
    }
    if (path == "/api/anilist/progress" && post) {
        const QJsonObject body = bodyObject(request).value_or(QJsonObject());
        state.progress.append(QJsonObject{{QStringLiteral("animeId"), body.value(u"animeId")},
                                          {QStringLiteral("episode"), body.value(u"episode")}});
        return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
    }
    // A known path with the wrong method also ends here, unlike the login page, which answers 405.
    return errorReply(404, QStringLiteral("Not found."));
}

// What a browser sees: the sign-in is taken as done, the code approved, and the browser sent back to the app.
Reply AniListLink::loginPage(const httplib::Request &request)
{
    // Eight characters from A to Z and 2 to 9, so "ABCD2345" passes while "ABCD1234" fails on its
    // 1.
    static const QRegularExpression codeShape(QStringLiteral("^[A-Z2-9]{8}$"));
    const QString code = QString::fromStdString(request.get_param_value("device"));
    if (!codeShape.match(code).hasMatch())
        return {400, "<!doctype html><title>AniList</title><p>This sign-in link is not valid.</p>", "text/html", {}};
    {
        // The lock covers only the insertion; building the page needs no shared state.
        const std::lock_guard lock(m_mutex);
        m_approvedCodes.insert(code);
    }
    // The page hands the browser back to the app, as a refresh and as a link for a browser that asks first.
    const QString back = m_appScheme + QStringLiteral("://anilist/linked");
    const QByteArray page = QStringLiteral("<!doctype html><title>AniList</title><meta http-equiv=\"refresh\" "
                                           "content=\"0; url=%1\"><p>Signed in. <a href=\"%1\">Back to the app</a></p>")
                                .arg(back)
                                .toUtf8();
    return {200, page, "text/html", {{"Refresh", "0; url=" + back.toStdString()}}};
}

// Takes no lock itself; the caller must hold m_mutex.
QJsonObject AniListLink::stateJson(qint64 account) const
{
    const auto it = m_states.find(account);
    // An unlinked account still reports its autosync choice, and one without a state reports true,
    // the default in State.
    if (it == m_states.end() || !it->second.linked)
        return {{QStringLiteral("linked"), false},
                {QStringLiteral("autosync"), it == m_states.end() || it->second.autosync}};
    const State &state = it->second;
    QJsonObject json{{QStringLiteral("linked"), true},
                     {QStringLiteral("name"), QStringLiteral("DemoWatcher")},
                     {QStringLiteral("avatar"), m_avatar},
                     {QStringLiteral("id"), linkedUserId},
                     {QStringLiteral("hasToken"), state.hasToken},
                     {QStringLiteral("autosync"), state.autosync},
                     {QStringLiteral("progressReports"), state.progress}};
    // Zero means never synced, and the field is then left out.
    if (state.lastSync > 0)
        json.insert(QStringLiteral("lastSync"), state.lastSync);
    return json;
}

} // namespace standin
