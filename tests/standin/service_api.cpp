/*
 * Answers each HTTP request to the service by comparing its path with a fixed sequence of routes.
 * ServiceApi::handle reads the clock once, picks the route, checks the method or leaves that to
 * the route's handler, and returns a Reply; a path that fits nothing ends in a 404. Handlers that
 * need a user go through signedIn, which turns the session cookie into an account id, while login
 * and registration end in signedInReply, which opens a session and sets that cookie. Account data
 * is read and changed through withAccount callbacks, watch progress lives in m_progress, and
 * comments, social features, profiles and parties are passed on to member objects.
 */
#include "service_api.h"

#include "graphql.h"
#include "release_feeds.h"
#include "trending_entry.h"
#include "verification.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace standin {

namespace {

// Credit codes the service knows, with their amounts.
const std::map<QString, qint64> creditCodes{
    {QStringLiteral("ORVANE50"), 50}, {QStringLiteral("WELCOME100"), 100}, {QStringLiteral("HUNSUB250"), 250}};

// Upper limits for the two lists of homeLive, applied after sorting, so the best-ranked titles are
// the ones that stay.
constexpr int trendingCount = 25;
constexpr int seasonalCount = 24;
// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic plane
// counts as two.
constexpr int minimumPasswordLength = 8;

// A body that does not parse gives a null document, which is not an object either, so broken JSON,
// an empty body and a top-level array all come back as nullopt. An empty object "{}" is a valid
// result, and callers must still check its members.
std::optional<QJsonObject> bodyObject(const httplib::Request &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// The C locale keeps day and month names in English whatever the machine's language, as HTTP dates
// need, and the UTC zone makes the literal GMT true. For 0 seconds the result is "Thu, 01 Jan 1970
// 00:00:00 GMT".
QString httpDate(qint64 seconds)
{
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()),
                                 QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
}

// Expires and Max-Age are both derived from Accounts::sessionLifetime, so the two must stay in
// step if either is edited. The three strings fill %1 to %3 in one arg call; the lifetime is a
// number and needs a call of its own for %4.
std::string sessionCookieHeader(const QString &token, qint64 now)
{
    return QStringLiteral("%1=%2; Path=/; Expires=%3; Max-Age=%4; Secure; HttpOnly; SameSite=Lax")
        .arg(QLatin1String(Accounts::cookieName), token, httpDate(now + Accounts::sessionLifetime))
        .arg(Accounts::sessionLifetime)
        .toStdString();
}

// A browser replaces a cookie only when name and path match the stored one, so both must equal
// what sessionCookieHeader sends. The empty value, the past date and Max-Age=0 then make it drop
// the cookie.
std::string clearedCookieHeader()
{
    return QStringLiteral(
               "%1=; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT; Max-Age=0; Secure; HttpOnly; SameSite=Lax")
        .arg(QLatin1String(Accounts::cookieName))
        .toStdString();
}

// A missing parameter and one that is not a whole number give the same nullopt, so callers answer
// both alike. "12" gives 12, while "12a" and an empty value give nothing.
std::optional<qint64> integerParameter(const httplib::Request &request, const char *name)
{
    if (!request.has_param(name))
        return std::nullopt;
    bool ok = false;
    const qint64 value = QString::fromStdString(request.get_param_value(name)).toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// JSON knows only numbers, so the value is accepted when converting it to an integer loses
// nothing. 5 and 5.0 both give 5; for 5.5 toInteger falls back to 0, the comparison fails and
// nothing is returned. A string such as "5" is not a number here, and a missing member is refused
// the same way.
std::optional<qint64> integerMember(const QJsonObject &object, QStringView name)
{
    const QJsonValue value = object.value(name);
    if (value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger()))
        return value.toInteger();
    return std::nullopt;
}

Reply methodNotAllowed()
{
    return errorReply(405, QStringLiteral("Method not allowed."));
}

// Builds the subtitle list for resolveStream. The order matters to the caller, because the
// preferred language is expressed only by its place in the array.
QJsonArray trackList(const Addresses &addresses, const Title &title, int episode, const QString &language)
{
    // The files of one episode share this prefix: title 7, episode 3 gives
    // "<media>/captions/7/3/", to which each track adds its file name.
    const QString base = QStringLiteral("%1/captions/%2/%3/").arg(addresses.media).arg(title.id).arg(episode);
    const QJsonObject hungarian{{QStringLiteral("file"), base + QStringLiteral("hu.vtt")},
                                {QStringLiteral("label"), QStringLiteral("Magyar")}};
    const QJsonObject english{{QStringLiteral("file"), base + QStringLiteral("en.vtt")},
                              {QStringLiteral("label"), QStringLiteral("English")}};
    const QJsonObject englishSrt{{QStringLiteral("file"), base + QStringLiteral("en.srt")},
                                 {QStringLiteral("label"), QStringLiteral("English (SRT)")}};
    // The two conditions on the language exclude each other, so Hungarian is added at most once.
    // With Hungarian available, "eng" gives English, Magyar, English (SRT), and any other value,
    // the empty one included, gives Magyar, English, English (SRT).
    QJsonArray tracks;
    // The asked-for language first; titles without Hungarian subtitles offer English only.
    if (title.hasHungarian && language != u"eng")
        tracks.append(hungarian);
    tracks.append(english);
    if (title.hasHungarian && language == u"eng")
        tracks.append(hungarian);
    tracks.append(englishSrt);
    return tracks;
}

} // namespace

// Reads the Cookie header, whose pairs are separated by semicolons and usually a space, hence the
// trimming. The first pair with the session's name wins. A cookie with an empty value gives the
// same empty string as no cookie at all, and callers treat both as not signed in.
QString sessionCookie(const httplib::Request &request)
{
    const QString header = QString::fromStdString(request.get_header_value("Cookie"));
    for (const QString &part : header.split(u';', Qt::SkipEmptyParts)) {
        const QString pair = part.trimmed();
        const qsizetype equals = pair.indexOf(u'=');
        // Only the first equals sign separates name from value, so a value may contain further
        // ones: "name=ab=c" gives "ab=c". Requiring a position above 0 skips pairs without a name
        // or without an equals sign.
        if (equals > 0 && pair.left(equals) == QLatin1String(Accounts::cookieName))
            return pair.mid(equals + 1);
    }
    return {};
}

// The catalogue, accounts, faults, artwork and addresses are kept as references and must outlive
// this object. Members with initialisers in the class use them as well, so declaration order
// counts: m_profiles is built from m_say, which has to be filled before it. The catalogue must
// hold at least one title, since the AniList link takes its picture from the first.
ServiceApi::ServiceApi(const Catalog &catalog, Accounts &accounts, FaultTable &faults, Artwork &artwork,
                       const Addresses &addresses, double videoSeconds, std::function<void(const QString &)> say)
    : m_catalog(catalog), m_accounts(accounts), m_faults(faults), m_artwork(artwork), m_addresses(addresses),
      m_videoSeconds(videoSeconds), m_say(std::move(say))
{
}

// Routes are tried from top to bottom and the first match returns. Exact paths answer a wrong
// method with 405 here, while routes that hand over the whole request leave the method check to
// the handler.
Reply ServiceApi::handle(const httplib::Request &request)
{
    // One reading of the clock serves the whole request, so the session check, the stored times
    // and the cookie's expiry all agree.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const std::string &path = request.path;
    const std::string &method = request.method;
    // HEAD takes the same way as GET through the routes that use this flag.
    const bool get = method == "GET" || method == "HEAD";
    const bool post = method == "POST";

    if (path == "/api/auth/me")
        return get ? me(request, now) : methodNotAllowed();
    if (path == "/api/auth/login")
        return post ? login(request, now) : methodNotAllowed();
    if (path == "/api/auth/register")
        return post ? registerAccount(request, now) : methodNotAllowed();
    if (path == "/api/auth/logout")
        return post ? logout(request) : methodNotAllowed();
    // The verification code answers its own paths and returns nothing for others, in which case
    // routing goes on. It gets signedInReply as a callback, so that a confirmed account is signed
    // in exactly as after a login. The lambda holds `now` by reference and may therefore be called
    // only while this request is being handled.
    if (auto reply = verificationRoute(request, m_accounts, m_say, [&](qint64 id) { return signedInReply(id, now); }))
        return std::move(*reply);
    if (path == "/api/watchlist")
        return watchlist(request, now);
    // The account id is passed on even when it is empty, so the handler decides what a visitor
    // without a session may do.
    if (path == "/api/comments")
        return m_comments.handle(request, signedIn(request, now), m_accounts, now);
    if (path == Comments::seedPath)
        return m_comments.seed(request, now);
    if (path == "/api/watchlist/progress")
        return watchProgress(request, now);
    // Social::handles matches by prefix for friends and messages, so an unknown path below these
    // prefixes also ends in the social handler and gets its answer from there, not the 404 at the
    // end of this method.
    if (Social::handles(path))
        return m_social.handle(request, signedIn(request, now), now);
    if (path == Social::seedPath)
        return m_social.seed(request, now);
    // A profile reply is built in steps whose order matters: m_profiles creates it,
    // m_decorations.note receives it, and addSocialProfile then extends the finished body. The
    // account is looked up once and shared by all three.
    if (Profiles::handles(path)) {
        const std::optional<qint64> account = signedIn(request, now);
        Reply reply = m_profiles.handle(request, account, m_accounts);
        m_decorations.note(request, account, reply);
        addSocialProfile(request, account, now, reply);
        return reply;
    }
    if (WatchParties::handles(path))
        return m_parties.handle(request);
    if (AniListLink::handles(path))
        return m_anilist.handle(request, signedIn(request, now), now);
    if (path == "/api/credits/redeem")
        return post ? redeem(request, now) : methodNotAllowed();
    if (path == "/api/home-live")
        return get ? homeLive(now) : methodNotAllowed();
    if (path == "/api/hu-catalog")
        return get ? huCatalog(now) : methodNotAllowed();
    if (path == "/api/stream/resolve")
        return get ? resolveStream(request, now) : methodNotAllowed();
    if (path == "/api/metadata/graphql")
        return post ? metadataProxy(request, now) : methodNotAllowed();
    if (path == "/api/app/epfeed")
        return get ? episodeFeed(m_catalog, now) : methodNotAllowed();
    if (path == "/api/app/subfeed")
        return get ? subtitleFeed(m_catalog, request, now) : methodNotAllowed();
    if (path == "/api/al-cache")
        return get ? airingCache(m_catalog, m_addresses, request, now) : methodNotAllowed();
    if (path == ProfileDecorations::listPath)
        return get ? m_decorations.list() : methodNotAllowed();
    // What the lab's health probes ask for besides the catalogue and the messages: the site's front page,
    // the app's update manifest and its package manifest.
    if (path == "/")
        return get ? Reply{200,
                           QByteArrayLiteral("<!doctype html><title>Orvane</title><p>Orvane</p>\n"),
                           "text/html; charset=utf-8",
                           {}}
                   : methodNotAllowed();
    if (path == "/api/app/version")
        return get ? m_updateManifest.answer() : methodNotAllowed();
    if (path == "/__standin/update")
        return m_updateManifest.control(request);
    if (path == "/api/app/ipa")
        return get ? jsonReply(200,
                               {{QStringLiteral("version"), QStringLiteral("1.5.0")},
                                {QStringLiteral("build"), 150},
                                {QStringLiteral("package"), QStringLiteral("/downloads/orvane-1.5.0.tar.zst")}})
                   : methodNotAllowed();
    // Passed on without a method check, because faultControl treats POST and DELETE differently
    // and refuses the rest itself.
    if (path == "/__standin/faults")
        return faultControl(request);

    static const QRegularExpression coverPath(QStringLiteral(R"(^/covers/(\d+)\.jpg$)"));
    // Unlike the exact routes, a cover path with another method or an unknown title id falls
    // through to the 404 below instead of getting a 405.
    if (const auto match = coverPath.match(QString::fromStdString(path)); match.hasMatch() && get) {
        if (const Title *title = m_catalog.find(match.captured(1).toLongLong()))
            return {200, m_artwork.cover(*title, false), "image/jpeg", {{"Cache-Control", "max-age=86400"}}};
    }
    return errorReply(404, QStringLiteral("Not found."));
}

// Works on a reply that already exists, so it has to run after the profile handler. The pattern
// takes only numeric user paths, which leaves other profile routes untouched, and any status but
// 200 is left as it is. At most 18 digits are accepted, so the id fits a signed 64-bit integer and
// the conversion cannot overflow.
void ServiceApi::addSocialProfile(const httplib::Request &request, std::optional<qint64> viewer, qint64 now,
                                  Reply &reply)
{
    static const QRegularExpression userPath(QStringLiteral(R"(^/api/user/(\d{1,18})$)"));
    const auto match = userPath.match(QString::fromStdString(request.path));
    if (!match.hasMatch() || reply.status != 200)
        return;
    // A Reply carries its body as bytes, so the JSON is parsed, extended and written again.
    QJsonObject body = QJsonDocument::fromJson(reply.body).object();
    m_social.addToProfile(body, match.captured(1).toLongLong(), viewer, now);
    reply.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Turns the cookie into an account id. No cookie and a cookie without a valid session both give
// nullopt; a caller that must tell them apart, as me() does, has to look at the cookie itself.
std::optional<qint64> ServiceApi::signedIn(const httplib::Request &request, qint64 now)
{
    const QString token = sessionCookie(request);
    if (token.isEmpty())
        return std::nullopt;
    return m_accounts.sessionAccount(token, now);
}

// The common end of login, one-step registration and e-mail verification. Each call opens a new
// session, and its token travels in the cookie header, not in the body. The body has the same
// "user" member as the reply of me(), so a client can read both the same way.
Reply ServiceApi::signedInReply(qint64 accountId, qint64 now)
{
    Reply reply = jsonReply(200, QJsonObject{{QStringLiteral("user"), m_accounts.userJson(accountId)}});
    reply.headers.emplace_back("Set-Cookie", sessionCookieHeader(m_accounts.openSession(accountId, now), now));
    return reply;
}

Reply ServiceApi::me(const httplib::Request &request, qint64 now)
{
    const QJsonObject noUser{{QStringLiteral("user"), QJsonValue::Null}};
    // Checked before signedIn, whose empty result would not show whether there was no cookie or a
    // dead one. Without a cookie the visitor is a guest and gets 200 with a null user; a dead
    // session gets 401 below.
    if (sessionCookie(request).isEmpty())
        return jsonReply(200, noUser);
    // A cookie that names no live session is refused without an "error" text, so that the app treats
    // it as an expired session rather than as a message to show.
    const std::optional<qint64> account = signedIn(request, now);
    if (!account)
        return jsonReply(401, noUser);
    return jsonReply(200, QJsonObject{{QStringLiteral("user"), m_accounts.userJson(*account)}});
}

// The e-mail is trimmed but the password is taken as typed, so spaces around it count. An unknown
// address and a wrong password lead to the same empty result and the same 401.
Reply ServiceApi::login(const httplib::Request &request, qint64 now)
{
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body || !body->value(u"email").isString() || !body->value(u"password").isString())
        return errorReply(400, QStringLiteral("E-mail and password are required."));
    const std::optional<qint64> account
        = m_accounts.checkPassword(body->value(u"email").toString().trimmed(), body->value(u"password").toString());
    if (!account)
        return errorReply(401, QStringLiteral("Wrong e-mail or password."));
    return signedInReply(*account, now);
}

// The checks run in a fixed order and the first that fails decides the answer. Members that are
// missing or not strings turn into empty strings and so fail the length and address checks.
// Nothing is stored until all checks have passed.
Reply ServiceApi::registerAccount(const httplib::Request &request, qint64 now)
{
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body)
        return errorReply(400, QStringLiteral("Username, e-mail and password are required."));
    const QString username = body->value(u"username").toString().trimmed();
    // The address is lower-cased once here, so the check for a taken address, the test-domain
    // check and the stored value all use the same spelling.
    const QString email = body->value(u"email").toString().trimmed().toLower();
    const QString password = body->value(u"password").toString();
    if (username.size() < 3)
        return errorReply(400, QStringLiteral("The username needs at least 3 characters."));
    // Asks only for an @ with something on both sides: "a@b" passes, "@b" and "a@" do not.
    if (!email.contains(u'@') || email.startsWith(u'@') || email.endsWith(u'@'))
        return errorReply(400, QStringLiteral("Enter a valid e-mail address."));
    if (password.size() < minimumPasswordLength)
        return errorReply(400, QStringLiteral("The password needs at least %1 characters.").arg(minimumPasswordLength));
    if (m_accounts.emailTaken(email))
        return errorReply(409, QStringLiteral("An account with this e-mail already exists."));

    // Addresses of the test domain skip the mailed code, so that tests can sign up in one step.
    if (email.endsWith(QLatin1String("@instant.test"))) {
        // create can refuse too, so its result is checked even though emailTaken has just said no,
        // and it gets the same 409.
        const std::optional<qint64> account = m_accounts.create(username, email, password);
        if (!account)
            return errorReply(409, QStringLiteral("An account with this e-mail already exists."));
        return signedInReply(*account, now);
    }
    const QString code = mailCode();
    // This path opens no session and sets no cookie. The code goes to the accounts and to m_say,
    // while the reply names just the address and tells the client to ask for the code.
    m_accounts.holdForVerification(username, email, password, code);
    m_say(QStringLiteral("Verification code mailed to %1: %2").arg(email, code));
    return jsonReply(200, QJsonObject{{QStringLiteral("requireVerification"), true}, {QStringLiteral("email"), email}});
}

// Succeeds without a session as well, and sends the clearing cookie in either case, so a client
// holding a dead cookie gets rid of it by signing out.
Reply ServiceApi::logout(const httplib::Request &request)
{
    const QString token = sessionCookie(request);
    if (!token.isEmpty())
        m_accounts.closeSession(token);
    Reply reply = jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
    reply.headers.emplace_back("Set-Cookie", clearedCookieHeader());
    return reply;
}

// Reading and changing share one ending: POST and DELETE first alter the list, then all methods
// answer with the full list as it now stands. A client can therefore replace its copy from any
// reply.
Reply ServiceApi::watchlist(const httplib::Request &request, qint64 now)
{
    const std::string &method = request.method;
    if (method != "GET" && method != "HEAD" && method != "POST" && method != "DELETE")
        return methodNotAllowed();
    const std::optional<qint64> account = signedIn(request, now);
    if (!account)
        return errorReply(401, QStringLiteral("Please sign in to use your watchlist."));

    if (method == "POST" || method == "DELETE") {
        const QJsonObject body = bodyObject(request).value_or(QJsonObject());
        // The id is looked for in the body as animeId, then as anilistId, and last in the query. A
        // DELETE without a body thus works with "?animeId=7", because a missing body counts as an
        // empty object.
        std::optional<qint64> animeId = integerMember(body, u"animeId");
        if (!animeId)
            animeId = integerMember(body, u"anilistId");
        if (!animeId)
            animeId = integerParameter(request, "animeId");
        if (!animeId)
            return errorReply(400, QStringLiteral("animeId is required."));
        // Only adding needs a title from the catalogue. DELETE skips this check, so an entry can
        // be removed even if its title is not found there.
        if (method == "POST" && !m_catalog.find(*animeId))
            return errorReply(404, QStringLiteral("Unknown title."));
        const QString status = body.value(u"status").toString();
        // Search and change happen in one callback, so the iterator is used on the very list it
        // came from. Deleting an id that is not listed changes nothing and still answers 200.
        m_accounts.withAccount(*account, [&](Account &owner) {
            auto &list = owner.watchlist;
            const auto it
                = std::find_if(list.begin(), list.end(), [&](const WatchEntry &e) { return e.animeId == *animeId; });
            if (method == "DELETE") {
                if (it != list.end())
                    list.erase(it);
            } else if (it == list.end()) {
                // A new entry gets its time here. Adding the same title again keeps its place and
                // its time, and just a non-empty status replaces the old one.
                list.push_back({*animeId, now, status});
            } else if (!status.isEmpty()) {
                it->status = status;
            }
            // withAccount passes on what the callback returns; nothing is needed here, so 0 merely
            // fills the place.
            return 0;
        });
    }

    // The lambda returns by value, so this is a copy of the list that can be walked outside the
    // callback.
    const std::vector<WatchEntry> entries
        = m_accounts.withAccount(*account, [](Account &owner) { return owner.watchlist; });
    QJsonArray items;
    int position = 0;
    for (const WatchEntry &entry : entries) {
        const Title *title = m_catalog.find(entry.animeId);
        if (!title)
            continue;
        // The position rises only for titles that were found, so skipped entries leave no gap in
        // the numbering.
        QJsonObject item = serviceTitle(m_addresses, *title, now, position++);
        item.insert(QStringLiteral("animeId"), entry.animeId);
        item.insert(QStringLiteral("addedAt"),
                    QDateTime::fromSecsSinceEpoch(entry.addedAt, QTimeZone::utc()).toString(Qt::ISODate));
        if (!entry.status.isEmpty())
            item.insert(QStringLiteral("status"), entry.status);
        items.append(item);
    }
    return jsonReply(200, QJsonObject{{QStringLiteral("items"), items}});
}

// Keeps one entry per account and title. Only GET and POST are accepted here; HEAD gets a 405,
// unlike in the watchlist.
Reply ServiceApi::watchProgress(const httplib::Request &request, qint64 now)
{
    const bool post = request.method == "POST";
    if (!post && request.method != "GET")
        return methodNotAllowed();
    const std::optional<qint64> account = signedIn(request, now);
    if (!account)
        return errorReply(401, QStringLiteral("Please sign in to sync your progress."));
    // The index operator creates an empty map on the first visit, so a GET from an account that
    // has stored nothing answers with an empty list.
    auto &progress = m_progress[*account];
    if (post) {
        const QJsonObject body = bodyObject(request).value_or(QJsonObject());
        const std::optional<qint64> animeId = integerMember(body, u"animeId");
        const std::optional<qint64> episode = integerMember(body, u"episode");
        if (!animeId || !episode || *episode < 1 || !body.value(u"time").isDouble()
            || !body.value(u"duration").isDouble() || !body.value(u"completed").isBool())
            return errorReply(400, QStringLiteral("animeId, episode, time, duration and completed are required."));
        if (!m_catalog.find(*animeId))
            return errorReply(404, QStringLiteral("Unknown title."));
        // The whole body is kept, members not checked above included, so a client gets back what
        // it sent. updatedAt is written last and replaces any value the client supplied.
        QJsonObject entry = body;
        entry.insert(QStringLiteral("updatedAt"), now);
        // The last post wins even if it names an earlier episode: after episode 5, a post for
        // episode 2 leaves 2 as the stored progress.
        progress[*animeId] = entry;
        m_social.noteWatched(*account, *animeId, *episode, now);
        return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
    }
    QJsonArray items;
    // The map is ordered by title id, so the items come in that order and not by time.
    for (const auto &[animeId, entry] : progress)
        items.append(entry);
    return jsonReply(200, QJsonObject{{QStringLiteral("items"), items}});
}

// Codes are compared exactly, so different case or extra spaces make a code unknown.
Reply ServiceApi::redeem(const httplib::Request &request, qint64 now)
{
    const std::optional<qint64> account = signedIn(request, now);
    if (!account)
        return errorReply(401, QStringLiteral("Please sign in to redeem a code."));
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body || !body->value(u"code").isString())
        return errorReply(400, QStringLiteral("A code is required."));
    const QString code = body->value(u"code").toString();
    const auto known = creditCodes.find(code);
    if (known == creditCodes.end())
        return errorReply(404, QStringLiteral("This code is not valid."));
    // Marking the code as used and adding the credits belong together in one callback. insert
    // reports whether the code was new: an account with 20 credits that redeems the 50-credit code
    // gets 70, and a second try returns nullopt before the sum is touched, which becomes the 409
    // below.
    const std::optional<qint64> balance
        = m_accounts.withAccount(*account, [&](Account &owner) -> std::optional<qint64> {
              if (!owner.redeemedCodes.insert(code).second)
                  return std::nullopt;
              owner.credits += known->second;
              return owner.credits;
          });
    if (!balance)
        return errorReply(409, QStringLiteral("This code has already been redeemed."));
    return jsonReply(200,
                     QJsonObject{{QStringLiteral("amount"), known->second}, {QStringLiteral("balance"), *balance}});
}

// Fills two lists in one pass over the catalogue, without adult titles. The lists are independent,
// so a title that is releasing and belongs to the current season appears in both.
Reply ServiceApi::homeLive(qint64 now) const
{
    const SeasonOf season = seasonAt(now);
    std::vector<const Title *> trending;
    std::vector<const Title *> seasonal;
    for (const Title &title : m_catalog.titles()) {
        if (title.isAdult)
            continue;
        if (title.status == u"RELEASING")
            trending.push_back(&title);
        if (title.season == season.season && title.seasonYear == season.year)
            seasonal.push_back(&title);
    }
    // Equal values are ordered by the lower id, because std::sort promises no order for equals and
    // the feed should not change between calls. Trending values 90 (id 5), 90 (id 3) and 95 (id 8)
    // give the ids 8, 3, 5.
    const auto byTrending = [](const Title *a, const Title *b) {
        return a->trending != b->trending ? a->trending > b->trending : a->id < b->id;
    };
    const auto byPopularity = [](const Title *a, const Title *b) {
        return a->popularity != b->popularity ? a->popularity > b->popularity : a->id < b->id;
    };
    std::sort(trending.begin(), trending.end(), byTrending);
    std::sort(seasonal.begin(), seasonal.end(), byPopularity);
    // The minimum matters, since resize would otherwise lengthen a short list: with 10 titles,
    // resizing to 25 would add 15 null pointers that the loops below dereference.
    trending.resize(std::min<size_t>(trending.size(), trendingCount));
    seasonal.resize(std::min<size_t>(seasonal.size(), seasonalCount));

    QJsonArray trendingJson;
    for (const Title *title : trending)
        trendingJson.append(trendingEntry(m_addresses, *title, now));
    QJsonArray seasonalJson;
    for (const Title *title : seasonal)
        seasonalJson.append(homeFeedEntry(m_addresses, *title, now));
    return jsonReply(200,
                     QJsonObject{
                         {QStringLiteral("season"), season.season.toLower()},
                         {QStringLiteral("year"), season.year},
                         {QStringLiteral("source"), QStringLiteral("AniList")},
                         {QStringLiteral("ranking"), QStringLiteral("TRENDING_DESC")},
                         {QStringLiteral("fetchedAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                         {QStringLiteral("stale"), false},
                         {QStringLiteral("trending"), trendingJson},
                         {QStringLiteral("seasonal"), seasonalJson},
                     });
}

// Answers with a bare array instead of an object. Positions count only the titles that are listed,
// in catalogue order.
Reply ServiceApi::huCatalog(qint64 now) const
{
    QJsonArray titles;
    int position = 0;
    for (const Title &title : m_catalog.titles()) {
        if (title.hasHungarian && !title.isAdult)
            titles.append(serviceTitle(m_addresses, title, now, position++));
    }
    return jsonReply(200, titles);
}

// Narrows the request step by step: unreadable numbers give 400, an unknown title or episode 404,
// an episode that has not aired a 200 with found set to false, and only then is a stream
// described.
Reply ServiceApi::resolveStream(const httplib::Request &request, qint64 now) const
{
    const std::optional<qint64> anilistId = integerParameter(request, "anilistId");
    const std::optional<qint64> episode = integerParameter(request, "episode");
    if (!anilistId || !episode)
        return errorReply(400, QStringLiteral("anilistId and episode are required."));
    if (*episode < 1)
        return errorReply(400, QStringLiteral("Episodes are counted from 1."));
    const Title *title = m_catalog.find(*anilistId);
    if (!title)
        return errorReply(404, QStringLiteral("This title is not in the catalogue."));
    // The total is optional. Without one this check is skipped, and the number of aired episodes
    // alone limits the request.
    if (title->episodes && *episode > *title->episodes)
        return errorReply(404, QStringLiteral("This title has no episode %1.").arg(*episode));

    if (*episode > title->airedEpisodes(now)) {
        QJsonObject reply{{QStringLiteral("found"), false}, {QStringLiteral("notReleased"), true}};
        // The next airing is the title's own next one, which need not be the episode asked for.
        // Without a known airing both members are left out.
        if (const std::optional<Airing> next = title->nextAiring(now)) {
            reply.insert(QStringLiteral("nextEpisode"), next->episode);
            reply.insert(QStringLiteral("airingAt"), next->airingAt);
        }
        return jsonReply(200, reply);
    }

    // By now the episode lies between 1 and the number already aired, so the smaller type is
    // enough for the paths and for the skip times.
    const int number = static_cast<int>(*episode);
    const QString language = QString::fromStdString(request.get_param_value("lang"));
    const QString stream = QStringLiteral("%1/stream/%2/%3/").arg(m_addresses.media).arg(title->id).arg(number);
    // Intro and outro fall at slightly different places per episode, as they do in real series.
    const double introStart = (title->id + number) % 3;
    // Intro and outro each last a sixth of the video. For 60 seconds, title 7 and episode 3 the
    // segment is 10 and the intro starts at (7 + 3) % 3 = 1, so the intro runs from 1 to 11 and
    // the outro from 50 to 60.
    const double segment = m_videoSeconds / 6;
    return jsonReply(200,
                     QJsonObject{
                         {QStringLiteral("found"), true},
                         {QStringLiteral("type"), QStringLiteral("hls")},
                         {QStringLiteral("streamUrl"), stream + QStringLiteral("master.m3u8")},
                         {QStringLiteral("tracks"), trackList(m_addresses, *title, number, language)},
                         {QStringLiteral("downloadAllowed"), true},
                         {QStringLiteral("downloadUrl"), stream + QStringLiteral("video.mp4")},
                         {QStringLiteral("skip"),
                          QJsonObject{{QStringLiteral("intro"),
                                       QJsonObject{{QStringLiteral("start"), introStart},
                                                   {QStringLiteral("end"), introStart + segment}}},
                                      {QStringLiteral("outro"),
                                       QJsonObject{{QStringLiteral("start"), m_videoSeconds - segment},
                                                   {QStringLiteral("end"), m_videoSeconds}}}}},
                     });
}

// The GraphQL code decides both status and body. The extensions are added whatever the status is,
// so error answers carry them too.
Reply ServiceApi::metadataProxy(const httplib::Request &request, qint64 now) const
{
    GraphQLAnswer answer = answerGraphQL(m_catalog, m_addresses, QByteArray::fromStdString(request.body), now);
    answer.body.insert(QStringLiteral("extensions"),
                       QJsonObject{{QStringLiteral("metadataSource"), QStringLiteral("Saved catalog + Kitsu")},
                                   {QStringLiteral("fallback"), true}});
    return jsonReply(answer.status, answer.body);
}

// DELETE drops all faults at once, and POST adds one to those already set.
Reply ServiceApi::faultControl(const httplib::Request &request)
{
    if (request.method == "DELETE") {
        m_faults.clear();
        return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
    }
    if (request.method != "POST")
        return methodNotAllowed();
    const std::optional<QJsonObject> body = bodyObject(request);
    // This text stays in place when the body is not an object, because parseFault is then not
    // called. Otherwise parseFault gets a pointer to it and can put its own reason there.
    QString error = QStringLiteral("The fault must be a JSON object.");
    std::optional<Fault> fault = body ? parseFault(*body, &error) : std::nullopt;
    if (!fault)
        return errorReply(400, error);
    m_faults.add(std::move(*fault));
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
}

} // namespace standin
