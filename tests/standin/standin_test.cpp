// Checks the stand-in service over real TLS, through the app's own transfer layer: that it comes up and
// says where, keeps cookie sessions, really filters and pages search, keeps comments with their authors,
// answers a title's credits and extras, bends paths on request, logs each request's headers and body but
// no secret, offers the titles of a fixture file, and compresses a large catalogue as fast as it sends it.

#include "standin_process.h"
#include "test_support.h"

#include "platform/failure.h"
#include "platform/transfer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QTemporaryFile>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <stop_token>
#include <vector>

namespace orvane::test {
namespace {

const QString mediaSelection = QStringLiteral(
    "id title{english romaji} coverImage{large extraLarge} bannerImage description episodes status averageScore "
    "genres seasonYear format nextAiringEpisode{episode airingAt}");

class StandinTest : public ::testing::Test
{
protected:
    struct Outcome
    {
        TransferReply reply;
        std::optional<TransferFailure::Kind> failure;
    };
    // The transfer's reply, or the kind of its failure. (A throwing task must not reach the nested
    // event loop of await(): QCoro's waitFor drops the exception and never returns.)
    Outcome attempt(const QUrl &url, const QByteArray &method = "GET", const QJsonObject &body = {},
                    std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        TransferRequest request;
        request.url = url;
        request.method = method;
        if (!body.isEmpty()) {
            request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
            request.headers = {{"Content-Type", "application/json"}};
        }
        request.idleTimeout = timeout;
        request.totalTimeout = timeout;
        const auto run = [](Transfer *transfer, TransferRequest sent) -> QCoro::Task<Outcome> {
            try {
                co_return Outcome{co_await transfer->send(std::move(sent), {}), std::nullopt};
            } catch (const TransferFailure &failure) {
                co_return Outcome{{}, failure.kind()};
            }
        };
        return await(run(&transfer, std::move(request)));
    }
    TransferReply send(const QUrl &url, const QByteArray &method = "GET", const QJsonObject &body = {})
    {
        Outcome outcome = attempt(url, method, body);
        if (outcome.failure)
            ADD_FAILURE() << "transfer to " << url.toString().toStdString() << " failed, kind "
                          << static_cast<int>(*outcome.failure);
        return outcome.reply;
    }
    TransferReply service(const QString &path, const QByteArray &method = "GET", const QJsonObject &body = {})
    {
        QUrl url = standin.serviceUrl();
        const qsizetype question = path.indexOf(u'?');
        url.setPath(path.left(question));
        if (question >= 0)
            url.setQuery(path.mid(question + 1));
        return send(url, method, body);
    }
    static QJsonObject object(const TransferReply &reply) { return QJsonDocument::fromJson(reply.body).object(); }

    QJsonArray search(const QJsonObject &variables)
    {
        QStringList declarations{QStringLiteral("$p:Int"), QStringLiteral("$sort:[MediaSort]")};
        QStringList arguments{QStringLiteral("type:ANIME"), QStringLiteral("sort:$sort"),
                              QStringLiteral("isAdult:false")};
        const QList<QPair<QString, QString>> filters{{QStringLiteral("search"), QStringLiteral("String")},
                                                     {QStringLiteral("genre"), QStringLiteral("String")},
                                                     {QStringLiteral("format"), QStringLiteral("MediaFormat")},
                                                     {QStringLiteral("season"), QStringLiteral("MediaSeason")}};
        for (const auto &[name, type] : filters) {
            if (variables.contains(name)) {
                declarations << QStringLiteral("$%1:%2").arg(name, type);
                arguments << QStringLiteral("%1:$%1").arg(name);
            }
        }
        if (variables.contains(u"year")) {
            declarations << QStringLiteral("$year:Int");
            arguments << QStringLiteral("seasonYear:$year");
        }
        const QString query = QStringLiteral("query(%1){Page(page:$p,perPage:24){media(%2){%3}}}")
                                  .arg(declarations.join(u','), arguments.join(u','), mediaSelection);
        const TransferReply reply = send(standin.anilistUrl(), "POST",
                                         {{QStringLiteral("query"), query}, {QStringLiteral("variables"), variables}});
        EXPECT_EQ(reply.status, 200) << reply.body.constData();
        return object(reply)[u"data"][u"Page"][u"media"].toArray();
    }

    StandinProcess standin;
    Transfer transfer;
};

TEST_F(StandinTest, WritesItsAddressesAndServesOnlyOverTrustedTls)
{
    for (const char *name :
         {"ORVANE_SERVICE_URL", "ORVANE_ANILIST_URL", "ORVANE_MANGADEX_URL", "ORVANE_CA_FILE", "ORVANE_STANDIN_MEDIA",
          "ORVANE_STANDIN_BADCERT_URL", "ORVANE_STANDIN_DEMO_EMAIL", "ORVANE_STANDIN_DEMO_PASSWORD"}) {
        standin.exportEnvironment();
        EXPECT_FALSE(qEnvironmentVariableIsEmpty(name)) << name;
    }
    EXPECT_EQ(standin.serviceUrl().host(), u"127.0.0.1");
    EXPECT_EQ(standin.anilistUrl().host(), u"127.0.0.2");
    EXPECT_EQ(standin.anilistUrl().path(), u"/graphql");
    EXPECT_EQ(standin.mediaUrl().host(), u"127.0.0.3");
    EXPECT_TRUE(QFile::exists(standin.caFile()));

    EXPECT_EQ(service(QStringLiteral("/api/hu-catalog")).status, 200);
    EXPECT_EQ(attempt(standin.badCertificateUrl()).failure, TransferFailure::Kind::InsecureConnection);
}

TEST_F(StandinTest, ComesBackOnTheSameAddressesInItsFolder)
{
    // The app keeps the addresses it was sent (a saved catalogue's covers) across launches; a stand-in
    // that came back elsewhere would leave every saved picture refused.
    const std::vector<QUrl> before{standin.serviceUrl(), standin.anilistUrl(), standin.mangadexUrl(),
                                   standin.mediaUrl(), standin.badCertificateUrl()};
    standin.restart();
    const std::vector<QUrl> after{standin.serviceUrl(), standin.anilistUrl(), standin.mangadexUrl(), standin.mediaUrl(),
                                  standin.badCertificateUrl()};
    EXPECT_EQ(after, before);
    EXPECT_EQ(service(QStringLiteral("/api/hu-catalog")).status, 200);

    // A port another program holds by then is given up for a free one: the stand-in still comes up.
    StandinProcess other;
    const QUrl held = other.mediaUrl();
    ASSERT_TRUE(held.port() > 0);
    QFile ports(standin.dir() + QStringLiteral("/ports.json"));
    ASSERT_TRUE(ports.open(QIODevice::WriteOnly));
    ports.write(QJsonDocument(QJsonObject{{QStringLiteral("media"), held.port()}}).toJson());
    ports.close();
    standin.restart();
    EXPECT_NE(standin.mediaUrl().port(), held.port());
    EXPECT_GT(standin.mediaUrl().port(), 0);
    EXPECT_EQ(service(QStringLiteral("/api/hu-catalog")).status, 200);
}

TEST_F(StandinTest, KeepsCookieSessionsWatchlistsAndCredits)
{
    EXPECT_TRUE(object(service(QStringLiteral("/api/auth/me")))[u"user"].isNull());

    const TransferReply wrong = service(QStringLiteral("/api/auth/login"), "POST",
                                        {{QStringLiteral("email"), standin.demoEmail()},
                                         {QStringLiteral("password"), QStringLiteral("not-the-password")}});
    EXPECT_EQ(wrong.status, 401);
    EXPECT_FALSE(object(wrong)[u"error"].toString().isEmpty());
    EXPECT_TRUE(transfer.cookies().all().isEmpty());

    const TransferReply login = service(
        QStringLiteral("/api/auth/login"), "POST",
        {{QStringLiteral("email"), standin.demoEmail()}, {QStringLiteral("password"), standin.demoPassword()}});
    ASSERT_EQ(login.status, 200);
    const QJsonObject user = object(login)[u"user"].toObject();
    EXPECT_EQ(user[u"email"].toString(), standin.demoEmail());
    const qint64 credits = user[u"credits"].toInteger();
    EXPECT_GT(credits, 0);
    ASSERT_EQ(transfer.cookies().all().size(), 1);
    const QNetworkCookie cookie = transfer.cookies().all().first();
    EXPECT_TRUE(cookie.isSecure());
    EXPECT_TRUE(cookie.isHttpOnly());
    EXPECT_EQ(cookie.path(), u"/");
    EXPECT_FALSE(cookie.isSessionCookie()); // it carries an expiry
    EXPECT_EQ(object(service(QStringLiteral("/api/auth/me")))[u"user"][u"id"], user[u"id"]);

    // The watchlist keeps what was added and forgets what was removed.
    const QJsonArray catalog = QJsonDocument::fromJson(service(QStringLiteral("/api/hu-catalog")).body).array();
    ASSERT_GE(catalog.size(), 2);
    const qint64 first = catalog[0][u"anilistId"].toInteger();
    const qint64 second = catalog[1][u"anilistId"].toInteger();
    for (const qint64 id : {first, second})
        EXPECT_EQ(service(QStringLiteral("/api/watchlist"), "POST", {{QStringLiteral("animeId"), id}}).status, 200);
    EXPECT_EQ(service(QStringLiteral("/api/watchlist?animeId=%1").arg(first), "DELETE").status, 200);
    const QJsonArray items = object(service(QStringLiteral("/api/watchlist")))[u"items"].toArray();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0][u"animeId"].toInteger(), second);

    const TransferReply redeemed = service(QStringLiteral("/api/credits/redeem"), "POST",
                                           {{QStringLiteral("code"), QStringLiteral("ORVANE50")}});
    EXPECT_EQ(object(redeemed)[u"amount"].toInteger(), 50);
    EXPECT_EQ(object(redeemed)[u"balance"].toInteger(), credits + 50);
    for (const char *code : {"ORVANE50", "NO-SUCH-CODE"}) {
        const TransferReply refused = service(QStringLiteral("/api/credits/redeem"), "POST",
                                              {{QStringLiteral("code"), QString::fromLatin1(code)}});
        EXPECT_FALSE(refused.isSuccess()) << code;
        EXPECT_FALSE(object(refused)[u"error"].toString().isEmpty()) << code;
    }

    // After sign-out the old cookie names no session: 401, and no "error" text that would hide it.
    EXPECT_EQ(service(QStringLiteral("/api/auth/logout"), "POST").status, 200);
    transfer.cookies().insertCookie(cookie);
    const TransferReply expired = service(QStringLiteral("/api/auth/me"));
    EXPECT_EQ(expired.status, 401);
    EXPECT_FALSE(object(expired).contains(u"error"));
    EXPECT_EQ(service(QStringLiteral("/api/watchlist")).status, 401);
}

TEST_F(StandinTest, RegistersWithOrWithoutAMailedCode)
{
    const TransferReply mailed = service(QStringLiteral("/api/auth/register"), "POST",
                                         {{QStringLiteral("username"), QStringLiteral("mailed")},
                                          {QStringLiteral("email"), QStringLiteral("mailed@example.test")},
                                          {QStringLiteral("password"), QStringLiteral("long-enough-1")}});
    EXPECT_EQ(object(mailed)[u"requireVerification"], true);
    EXPECT_TRUE(transfer.cookies().all().isEmpty());

    const TransferReply instant = service(QStringLiteral("/api/auth/register"), "POST",
                                          {{QStringLiteral("username"), QStringLiteral("quick")},
                                           {QStringLiteral("email"), QStringLiteral("quick@instant.test")},
                                           {QStringLiteral("password"), QStringLiteral("long-enough-2")}});
    EXPECT_EQ(object(instant)[u"user"][u"username"].toString(), QStringLiteral("quick"));
    EXPECT_EQ(object(service(QStringLiteral("/api/auth/me")))[u"user"][u"username"].toString(),
              QStringLiteral("quick"));
    EXPECT_EQ(service(QStringLiteral("/api/auth/register"), "POST",
                      {{QStringLiteral("username"), QStringLiteral("again")},
                       {QStringLiteral("email"), QStringLiteral("quick@instant.test")},
                       {QStringLiteral("password"), QStringLiteral("long-enough-3")}})
                  .status,
              409);
}

TEST_F(StandinTest, AMailedCodeConfirmsTheAccountAndSignsItIn)
{
    const QString email = QStringLiteral("Waiting@Example.test");
    const QJsonObject waiting{{QStringLiteral("email"), email}};
    service(QStringLiteral("/api/auth/register"), "POST",
            {{QStringLiteral("username"), QStringLiteral("waiting")},
             {QStringLiteral("email"), email},
             {QStringLiteral("password"), QStringLiteral("long-enough-4")}});
    const QString first = standin.mailedCode(email);
    ASSERT_EQ(first.size(), 6);
    QFile output(standin.dir() + QStringLiteral("/stdout.log"));
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_TRUE(output.readAll().contains(first.toUtf8())); // the person running it reads the code there

    // A new code replaces the old one; a wrong code and an address nobody registered are refused.
    EXPECT_EQ(object(service(QStringLiteral("/api/auth/resend-code"), "POST", waiting))[u"ok"], true);
    const QString second = standin.mailedCode(email);
    ASSERT_EQ(second.size(), 6);
    const QString wrong = second == u"000000" ? QStringLiteral("000001") : QStringLiteral("000000");
    const TransferReply refused = service(QStringLiteral("/api/auth/verify-email"), "POST",
                                          {{QStringLiteral("email"), email}, {QStringLiteral("code"), wrong}});
    EXPECT_EQ(refused.status, 400);
    EXPECT_FALSE(object(refused)[u"error"].toString().isEmpty());
    EXPECT_EQ(service(QStringLiteral("/api/auth/resend-code"), "POST",
                      {{QStringLiteral("email"), QStringLiteral("nobody@example.test")}})
                  .status,
              404);
    EXPECT_TRUE(transfer.cookies().all().isEmpty());

    const TransferReply verified = service(QStringLiteral("/api/auth/verify-email"), "POST",
                                           {{QStringLiteral("email"), email}, {QStringLiteral("code"), second}});
    EXPECT_EQ(verified.status, 200);
    EXPECT_EQ(object(service(QStringLiteral("/api/auth/me")))[u"user"][u"username"].toString(),
              QStringLiteral("waiting"));
    EXPECT_TRUE(standin.mailedCode(email).isEmpty()); // nothing waits any more
    // The account signs in with the password it was registered with.
    EXPECT_EQ(service(QStringLiteral("/api/auth/login"), "POST",
                      {{QStringLiteral("email"), email}, {QStringLiteral("password"), QStringLiteral("long-enough-4")}})
                  .status,
              200);
    EXPECT_EQ(service(QStringLiteral("/api/auth/verify-email"), "POST",
                      {{QStringLiteral("email"), email}, {QStringLiteral("code"), second}})
                  .status,
              404);
}

TEST_F(StandinTest, SearchFiltersSortsAndPages)
{
    // All titles that are not adult, best score first: two full pages of 24, a shorter third, an empty
    // fourth, with no title twice.
    QList<qint64> ids;
    int previousScore = 101;
    for (int page = 1; page <= 4; ++page) {
        const QJsonArray media
            = search({{QStringLiteral("p"), page}, {QStringLiteral("sort"), QJsonArray{QStringLiteral("SCORE_DESC")}}});
        if (page < 3)
            EXPECT_EQ(media.size(), 24);
        else if (page == 3)
            EXPECT_TRUE(media.size() > 0 && media.size() < 24) << media.size();
        else
            EXPECT_TRUE(media.isEmpty());
        for (const QJsonValue &entry : media) {
            ids.append(entry[u"id"].toInteger());
            const int score = entry[u"averageScore"].isNull() ? 0 : entry[u"averageScore"].toInt();
            EXPECT_LE(score, previousScore);
            previousScore = score;
        }
    }
    EXPECT_EQ(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size());

    const QJsonObject first
        = search({{QStringLiteral("p"), 1}, {QStringLiteral("sort"), QJsonArray{QStringLiteral("ID")}}})[0].toObject();
    const QString name = first[u"title"][u"english"].isString() ? first[u"title"][u"english"].toString()
                                                                : first[u"title"][u"romaji"].toString();
    const QString genre = first[u"genres"][0].toString();
    const struct
    {
        QJsonObject filter;
        std::function<bool(const QJsonObject &)> holds;
    } cases[] = {
        {{{QStringLiteral("search"), name.mid(1, 5).toUpper()}},
         [&](const QJsonObject &m) {
             return (m[u"title"][u"english"].toString() + u'|' + m[u"title"][u"romaji"].toString())
                 .contains(name.mid(1, 5), Qt::CaseInsensitive);
         }},
        {{{QStringLiteral("genre"), genre}},
         [&](const QJsonObject &m) { return m[u"genres"].toArray().contains(genre); }},
        {{{QStringLiteral("format"), QStringLiteral("TV")}, {QStringLiteral("year"), first[u"seasonYear"]}},
         [&](const QJsonObject &m) {
             return m[u"format"].toString() == u"TV" && m[u"seasonYear"] == first[u"seasonYear"];
         }},
    };
    for (const auto &[filter, holds] : cases) {
        QJsonObject variables = filter;
        variables.insert(QStringLiteral("p"), 1);
        variables.insert(QStringLiteral("sort"), QJsonArray{QStringLiteral("POPULARITY_DESC")});
        const QJsonArray media = search(variables);
        EXPECT_FALSE(media.isEmpty()) << QJsonDocument(filter).toJson().constData();
        for (const QJsonValue &entry : media)
            EXPECT_TRUE(holds(entry.toObject())) << QJsonDocument(entry.toObject()).toJson().constData();
    }

    // A query it does not know is refused the AniList way; the proxy answers like AniList, plus its source.
    const QJsonObject unknown{{QStringLiteral("query"), QStringLiteral("{Viewer{id}}")},
                              {QStringLiteral("variables"), QJsonObject()}};
    const TransferReply refused = send(standin.anilistUrl(), "POST", unknown);
    EXPECT_EQ(refused.status, 400);
    EXPECT_FALSE(object(refused)[u"errors"][0][u"message"].toString().isEmpty());
    const QJsonObject detail{
        {QStringLiteral("query"),
         QStringLiteral("query($id:Int){Media(id:$id,type:ANIME){%1} aired:Page(page:1,perPage:1){"
                        "airingSchedules(mediaId:$id,notYetAired:false,sort:TIME_DESC){episode airingAt}}}")
             .arg(mediaSelection)},
        {QStringLiteral("variables"), QJsonObject{{QStringLiteral("id"), first[u"id"]}}}};
    const QJsonObject proxied = object(service(QStringLiteral("/api/metadata/graphql"), "POST", detail));
    EXPECT_EQ(proxied[u"data"][u"Media"][u"id"], first[u"id"]);
    EXPECT_EQ(proxied[u"extensions"][u"metadataSource"].toString(), QStringLiteral("Saved catalog + Kitsu"));
    EXPECT_EQ(proxied[u"extensions"][u"fallback"], true);
    EXPECT_EQ(object(send(standin.anilistUrl(), "POST", detail))[u"data"], proxied[u"data"]);
}

TEST_F(StandinTest, HomeFeedAndStreamsHaveTheShapesTheAppAccepts)
{
    const QJsonObject feed = object(service(QStringLiteral("/api/home-live")));
    const QDate today = QDateTime::currentDateTimeUtc().date();
    const char *seasons[] = {"winter", "spring", "summer", "fall"};
    EXPECT_EQ(feed[u"season"], QLatin1String(seasons[(today.month() - 1) / 3]));
    EXPECT_EQ(feed[u"year"], today.year());
    EXPECT_EQ(feed[u"source"].toString(), QStringLiteral("AniList"));
    EXPECT_EQ(feed[u"ranking"].toString(), QStringLiteral("TRENDING_DESC"));
    const QDateTime fetched = QDateTime::fromString(feed[u"fetchedAt"].toString(), Qt::ISODateWithMs);
    EXPECT_LT(std::abs(fetched.secsTo(QDateTime::currentDateTimeUtc())), 60);
    for (const char *list : {"trending", "seasonal"}) {
        const QJsonArray titles = feed[QLatin1String(list)].toArray();
        EXPECT_FALSE(titles.isEmpty()) << list;
        for (const QJsonValue &title : titles)
            EXPECT_EQ(title[u"id"].toString(), QStringLiteral("al:%1").arg(title[u"anilistId"].toInteger()));
    }

    // A released episode resolves to media-host addresses that answer; one still to come does not.
    qint64 released = 0;
    int upcoming = 0;
    qint64 upcomingId = 0;
    for (const QJsonValue &title : feed[u"trending"].toArray()) {
        if (!title[u"nextAiringEpisode"].isObject())
            continue;
        upcomingId = title[u"anilistId"].toInteger();
        upcoming = title[u"nextAiringEpisode"][u"episode"].toInt();
        if (upcoming > 1)
            released = upcomingId;
        break;
    }
    ASSERT_GT(released, 0);
    const QJsonObject stream
        = object(service(QStringLiteral("/api/stream/resolve?anilistId=%1&episode=1&lang=hun").arg(released)));
    EXPECT_EQ(stream[u"found"], true);
    for (const QString &address : {stream[u"streamUrl"].toString(), stream[u"downloadUrl"].toString(),
                                   stream[u"tracks"][0][u"file"].toString()}) {
        EXPECT_EQ(QUrl(address).host(), u"127.0.0.3") << address.toStdString();
        EXPECT_EQ(send(QUrl(address)).status, 200) << address.toStdString();
    }
    const QByteArray captions = send(QUrl(stream[u"tracks"][0][u"file"].toString())).body;
    EXPECT_TRUE(captions.startsWith("WEBVTT"));
    EXPECT_GE(captions.count("-->"), 10);

    const QJsonObject waiting = object(
        service(QStringLiteral("/api/stream/resolve?anilistId=%1&episode=%2&lang=hun").arg(upcomingId).arg(upcoming)));
    EXPECT_EQ(waiting[u"notReleased"], true);
    EXPECT_EQ(waiting[u"nextEpisode"].toInt(), upcoming);
    EXPECT_GT(waiting[u"airingAt"].toInteger(), QDateTime::currentSecsSinceEpoch());
    const TransferReply unknown = service(QStringLiteral("/api/stream/resolve?anilistId=1&episode=1&lang=hun"));
    EXPECT_EQ(unknown.status, 404);
    EXPECT_FALSE(object(unknown)[u"error"].toString().isEmpty());
}

TEST_F(StandinTest, CommentsKeepTheirAuthorsAndRefuseWhatTheServiceWould)
{
    const QJsonArray catalog = QJsonDocument::fromJson(service(QStringLiteral("/api/hu-catalog")).body).array();
    ASSERT_FALSE(catalog.isEmpty());
    const qint64 title = catalog[0][u"anilistId"].toInteger();
    const QString list = QStringLiteral("/api/comments?animeId=%1").arg(title);
    const qsizetype seeded = object(service(list))[u"comments"].toArray().size();
    EXPECT_GT(seeded, 0);
    const QJsonObject hello{{QStringLiteral("animeId"), title}, {QStringLiteral("text"), QStringLiteral("hello")}};
    EXPECT_EQ(service(QStringLiteral("/api/comments"), "POST", hello).status, 401);

    service(QStringLiteral("/api/auth/login"), "POST",
            {{QStringLiteral("email"), standin.demoEmail()}, {QStringLiteral("password"), standin.demoPassword()}});
    const struct
    {
        QJsonObject body;
        int status;
    } refused[] = {
        {{{QStringLiteral("animeId"), title}, {QStringLiteral("text"), QStringLiteral(" \n ")}}, 400},
        {{{QStringLiteral("animeId"), title}, {QStringLiteral("text"), QString(501, u'x')}}, 400},
        {{{QStringLiteral("animeId"), QString::number(title)}, {QStringLiteral("text"), QStringLiteral("hi")}}, 400},
        {{{QStringLiteral("animeId"), 1}, {QStringLiteral("text"), QStringLiteral("hi")}}, 404},
    };
    for (const auto &c : refused)
        EXPECT_EQ(service(QStringLiteral("/api/comments"), "POST", c.body).status, c.status)
            << QJsonDocument(c.body).toJson().constData();

    const TransferReply posted = service(QStringLiteral("/api/comments"), "POST", hello);
    ASSERT_EQ(posted.status, 200);
    const QJsonObject mine = object(posted)[u"comment"].toObject();
    const QJsonArray after = object(service(list))[u"comments"].toArray();
    ASSERT_EQ(after.size(), seeded + 1);
    EXPECT_EQ(after.last()[u"text"].toString(), QStringLiteral("hello"));
    EXPECT_EQ(after.last()[u"userId"], mine[u"userId"]);

    // Only the author deletes: another's comment and an unknown id are refused.
    const qint64 others = after[0][u"id"].toInteger();
    EXPECT_EQ(service(QStringLiteral("/api/comments?id=%1").arg(others), "DELETE").status, 403);
    EXPECT_EQ(service(QStringLiteral("/api/comments?id=999999"), "DELETE").status, 404);
    EXPECT_EQ(service(QStringLiteral("/api/comments?id=%1").arg(mine[u"id"].toInteger()), "DELETE").status, 200);
    EXPECT_EQ(object(service(list))[u"comments"].toArray().size(), seeded);
}

TEST_F(StandinTest, AMediaQueryGetsTheCreditsAndExtrasItAsksFor)
{
    const QJsonArray catalog = QJsonDocument::fromJson(service(QStringLiteral("/api/hu-catalog")).body).array();
    ASSERT_FALSE(catalog.isEmpty());
    const qint64 title = catalog[0][u"anilistId"].toInteger();
    const auto media = [&](const QString &fields) {
        const QString query = QStringLiteral("query($id:Int){Media(id:$id,type:ANIME){%1}}").arg(fields);
        const TransferReply reply = send(standin.anilistUrl(), "POST",
                                         {{QStringLiteral("query"), query},
                                          {QStringLiteral("variables"), QJsonObject{{QStringLiteral("id"), title}}}});
        EXPECT_EQ(reply.status, 200) << reply.body.constData();
        return object(reply)[u"data"][u"Media"].toObject();
    };
    const QJsonObject plain = media(mediaSelection);
    EXPECT_FALSE(plain.contains(u"staff"));
    EXPECT_FALSE(plain.contains(u"trailer"));

    const QJsonObject credits = media(QStringLiteral(
        "staff(sort:RELEVANCE,perPage:5){edges{role node{id name{full} image{large}}}} "
        "mainStudios:studios(isMain:true){nodes{name}} characters(perPage:3,sort:ROLE){edges{role node{id}}}"));
    EXPECT_LE(credits[u"staff"][u"edges"].toArray().size(), 5);
    EXPECT_FALSE(credits[u"staff"][u"edges"][0][u"node"][u"name"][u"full"].toString().isEmpty());
    EXPECT_FALSE(credits[u"mainStudios"][u"nodes"].toArray().isEmpty());
    EXPECT_LE(credits[u"characters"][u"edges"].toArray().size(), 3);

    const QJsonObject extras = media(QStringLiteral("trailer{id site} relations{edges{relationType node{%1}}} "
                                                    "recommendations(perPage:2,sort:RATING_DESC){nodes{"
                                                    "mediaRecommendation{%1}}}")
                                         .arg(mediaSelection));
    EXPECT_LE(extras[u"recommendations"][u"nodes"].toArray().size(), 2);
    EXPECT_TRUE(extras.contains(u"relations"));
    EXPECT_TRUE(extras.contains(u"trailer"));
}

TEST_F(StandinTest, FaultsBendOnePathAndWearOff)
{
    // Another status and body, once; then the real answer again.
    Fault answer;
    answer.path = QStringLiteral("/api/hu-catalog");
    answer.status = 503;
    answer.body = QByteArrayLiteral("<html>busy</html>");
    answer.contentType = QStringLiteral("text/html");
    answer.times = 1;
    standin.setFault(answer);
    const TransferReply bent = service(answer.path);
    EXPECT_EQ(bent.status, 503);
    EXPECT_EQ(bent.body, *answer.body);
    EXPECT_EQ(bent.header("Content-Type"), "text/html");
    EXPECT_EQ(service(answer.path).status, 200);

    // A delay on AniList's host.
    Fault delay;
    delay.host = QStringLiteral("anilist");
    delay.path = QStringLiteral("/graphql");
    delay.delayMs = 600;
    standin.setFault(delay);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(search({{QStringLiteral("p"), 1}, {QStringLiteral("sort"), QJsonArray{QStringLiteral("ID")}}}).size(),
              24);
    EXPECT_GE(clock.elapsed(), 600);

    // A caption file broken off after its first bytes.
    const QString captionPath = QStringLiteral("/captions/%1/1/en.vtt")
                                    .arg(QJsonDocument::fromJson(service(QStringLiteral("/api/hu-catalog")).body)
                                             .array()[0][u"anilistId"]
                                             .toInteger());
    Fault breakOff;
    breakOff.host = QStringLiteral("media");
    breakOff.path = captionPath;
    breakOff.breakOffAfterBytes = 20;
    standin.setFault(breakOff);
    QUrl caption = standin.mediaUrl();
    caption.setPath(captionPath);
    EXPECT_EQ(attempt(caption).failure, TransferFailure::Kind::ConnectionLost) << "a broken-off body arrived whole";

    // A hung request times out on the client while other requests are served meanwhile.
    Fault hang;
    hang.path = QStringLiteral("/api/home-live");
    hang.hang = true;
    standin.setFault(hang);
    QUrl feed = standin.serviceUrl();
    feed.setPath(hang.path);
    EXPECT_EQ(attempt(feed, "GET", {}, std::chrono::milliseconds(800)).failure, TransferFailure::Kind::TimedOut);
    EXPECT_EQ(service(QStringLiteral("/api/auth/me")).status, 200);

    standin.clearFaults();
    EXPECT_EQ(service(hang.path).status, 200);
    EXPECT_EQ(send(caption).status, 200);
    const QList<QJsonObject> logged = standin.requests(QStringLiteral("service"), hang.path);
    ASSERT_EQ(logged.size(), 2);
    EXPECT_EQ(logged[0][u"fault"].toString(), QStringLiteral("hang"));
    EXPECT_EQ(logged[1][u"status"], 200);
}

TEST_F(StandinTest, RequestLogRecordsShapeButNoSecrets)
{
    const QString password = standin.demoPassword();
    service(QStringLiteral("/api/auth/login"), "POST",
            {{QStringLiteral("email"), standin.demoEmail()}, {QStringLiteral("password"), password}});
    const QString secondPassword = QStringLiteral("another-secret-99");
    service(QStringLiteral("/api/auth/register"), "POST",
            {{QStringLiteral("username"), QStringLiteral("logged")},
             {QStringLiteral("email"), QStringLiteral("logged@instant.test")},
             {QStringLiteral("password"), secondPassword}});
    service(QStringLiteral("/api/stream/resolve?anilistId=1&episode=2&lang=eng"));
    ASSERT_FALSE(transfer.cookies().all().isEmpty());

    QFile file(standin.dir() + QStringLiteral("/requests.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    for (const QNetworkCookie &cookie : transfer.cookies().all())
        EXPECT_FALSE(log.contains(cookie.value())) << "the log holds a cookie value";
    EXPECT_FALSE(log.contains(password.toUtf8()));
    EXPECT_FALSE(log.contains(secondPassword.toUtf8()));

    const QList<QJsonObject> resolves
        = standin.requests(QStringLiteral("service"), QStringLiteral("/api/stream/resolve"));
    ASSERT_EQ(resolves.size(), 1);
    const QJsonObject entry = resolves[0];
    EXPECT_EQ(entry[u"method"].toString(), QStringLiteral("GET"));
    EXPECT_EQ(entry[u"query"][u"episode"].toString(), QStringLiteral("2"));
    EXPECT_EQ(entry[u"hasCookie"], true); // signed in by then
    EXPECT_EQ(entry[u"status"], 404);
    EXPECT_EQ(
        standin.requests(QStringLiteral("service"), QStringLiteral("/api/auth/login"))[0][u"bodySize"].toInteger(),
        QJsonDocument(
            QJsonObject{{QStringLiteral("email"), standin.demoEmail()}, {QStringLiteral("password"), password}})
            .toJson(QJsonDocument::Compact)
            .size());
    EXPECT_TRUE(QDateTime::fromString(entry[u"time"].toString(), Qt::ISODateWithMs).isValid());
}

TEST_F(StandinTest, RequestLogKeepsHeadersAndBodiesWithSecretsMasked)
{
    const QString password = standin.demoPassword();
    service(QStringLiteral("/api/auth/login"), "POST",
            {{QStringLiteral("email"), standin.demoEmail()}, {QStringLiteral("password"), password}});
    const QString query = QStringLiteral("query($id:Int){Media(id:$id){id title{romaji}}}");
    TransferRequest request;
    request.url = standin.anilistUrl();
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"},
                       {"User-Agent", "Orvane-test/1 (logged)"},
                       {"Authorization", "Bearer token-of-the-test-77"},
                       {"Proxy-Authorization", "bare-secret-88"}};
    request.body = QJsonDocument(QJsonObject{{QStringLiteral("query"), query},
                                             {QStringLiteral("variables"), QJsonObject{{QStringLiteral("id"), 4000}}}})
                       .toJson(QJsonDocument::Compact);
    await(transfer.send(request, {}));
    service(QStringLiteral("/api/hu-catalog"));

    const QJsonObject login = standin.requests(QStringLiteral("service"), QStringLiteral("/api/auth/login")).value(0);
    EXPECT_EQ(login[u"body"][u"email"].toString(), standin.demoEmail());
    EXPECT_EQ(login[u"body"][u"password"].toString(), QStringLiteral("***"));
    EXPECT_EQ(login[u"headers"][u"content-type"].toString(), QStringLiteral("application/json"));

    const QJsonObject graphql = standin.requests(QStringLiteral("anilist"), QStringLiteral("/graphql")).value(0);
    EXPECT_EQ(graphql[u"headers"][u"user-agent"].toString(), QStringLiteral("Orvane-test/1 (logged)"));
    EXPECT_EQ(graphql[u"body"][u"query"].toString(), query);
    EXPECT_EQ(graphql[u"body"][u"variables"][u"id"].toInt(), 4000);
    EXPECT_EQ(graphql[u"headers"][u"authorization"].toString(), QStringLiteral("Bearer ***"));
    EXPECT_EQ(graphql[u"headers"][u"proxy-authorization"].toString(), QStringLiteral("***"));
    QFile file(standin.dir() + QStringLiteral("/requests.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    for (const char *secret : {"token-of-the-test-77", "bare-secret-88"})
        EXPECT_FALSE(log.contains(secret)) << secret;

    // Signed in by then: the cookie's name shows, its value does not.
    const QJsonObject catalogue
        = standin.requests(QStringLiteral("service"), QStringLiteral("/api/hu-catalog")).value(0);
    const QString cookies = catalogue[u"headers"][u"cookie"].toString();
    ASSERT_FALSE(transfer.cookies().all().isEmpty());
    for (const QNetworkCookie &cookie : transfer.cookies().all()) {
        EXPECT_TRUE(cookies.contains(QString::fromUtf8(cookie.name() + "=***"))) << cookies.toStdString();
        EXPECT_FALSE(cookies.contains(QString::fromUtf8(cookie.value())));
    }
    EXPECT_FALSE(catalogue.contains(u"body")); // a GET sends none
}

TEST_F(StandinTest, RequestLogKeepsTheBytesOfABodyWithOnlySecretsReplaced)
{
    const struct
    {
        const char *name;
        QByteArray contentType;
        QByteArray sent;
        QByteArray logged;
    } cases[] = {
        {"order and spacing kept", "application/json",
         R"({"zeta":1,  "alpha" : {"password":"s3cret-1","b":[1, 2]},"Password" :12})",
         R"({"zeta":1,  "alpha" : {"password":"***","b":[1, 2]},"Password" :"***"})"},
        {"escaped key, quote in a value", "application/json",
         R"({"pass\u0077ord":"s3cret-2\"x","note":"say \"password\": no","newPassword":{"a":["s3cret-3"]}})",
         R"({"pass\u0077ord":"***","note":"say \"password\": no","newPassword":"***"})"},
        {"array at the top", "application/json", "[ {\"Password\":\"s3cret-4\"} ,\n 3 ]",
         "[ {\"Password\":\"***\"} ,\n 3 ]"},
        {"text beyond ASCII", "application/json; charset=utf-8", R"({"név":"Ő","password":"s3cret-ű"})",
         R"({"név":"Ő","password":"***"})"},
        {"form", "application/x-www-form-urlencoded", "b=2&my%50assword=s3cret-5&a=1+1", "b=2&my%50assword=***&a=1+1"},
        {"plain text", "text/plain", R"(a "password": stays as text)", R"(a "password": stays as text)"},
    };
    int sent = 0;
    for (const auto &c : cases) {
        TransferRequest request;
        request.url = standin.serviceUrl();
        request.url.setPath(QStringLiteral("/api/logged/%1").arg(++sent));
        request.method = "POST";
        request.headers = {{"Content-Type", c.contentType}};
        request.body = c.sent;
        await(transfer.send(request, {}));
        const QList<QJsonObject> logged = standin.requests(QStringLiteral("service"), request.url.path());
        ASSERT_EQ(logged.size(), 1) << c.name;
        EXPECT_EQ(logged[0][u"bodyText"].toString(), QString::fromUtf8(c.logged)) << c.name;
    }
    QFile file(standin.dir() + QStringLiteral("/requests.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret"));
}

TEST_F(StandinTest, TheControlPathTakesLargeBodiesAndTheAppsPathsDoNot)
{
    // A fault that answers with 10 MiB, as a test of the app's caps sets it; its control call carries the
    // body in Base64, over 13 MiB.
    Fault large;
    large.path = QStringLiteral("/api/home-live");
    large.body = QByteArray(10 * 1024 * 1024, 'x');
    large.contentType = QStringLiteral("application/octet-stream");
    standin.setFault(large);
    TransferRequest request;
    request.url = standin.serviceUrl();
    request.url.setPath(large.path);
    request.maxBytes = 16 * 1024 * 1024;
    const TransferReply answered = await(transfer.send(request, {}));
    EXPECT_EQ(answered.status, 200);
    EXPECT_EQ(answered.body.size(), large.body->size());

    // The app's own paths still refuse what the service refuses.
    request.url.setPath(QStringLiteral("/api/comments"));
    request.method = "POST";
    request.headers = {{"Content-Type", "application/octet-stream"}};
    request.body = QByteArray(4 * 1024 * 1024 + 1, 'y');
    EXPECT_EQ(await(transfer.send(request, {})).status, 413);
}

// The threads of a process, as the system counts them against the task limit.
int threadsOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return -1;
}

TEST_F(StandinTest, HoldsFewThreadsAtRestAndServesWhileManyConnectionsHang)
{
    // Many stand-ins run side by side under one task limit: at rest each holds its serving threads and
    // a thread per open connection, not a pool made ahead for every host.
    constexpr int restingThreads = 16;
    EXPECT_EQ(service(QStringLiteral("/api/auth/me")).status, 200);
    const int resting = threadsOf(standin.processId());
    EXPECT_GT(resting, 0);
    EXPECT_LE(resting, restingThreads);

    // As many connections held open on one host as a test that hangs and slows requests keeps (four clients
    // of six connections each): the host still answers another meanwhile.
    constexpr int clients = 4;
    constexpr int held = clients * 6;
    Fault hang;
    hang.host = QStringLiteral("media");
    hang.path = QStringLiteral("/held");
    hang.hang = true;
    standin.setFault(hang);
    std::vector<std::unique_ptr<Transfer>> holders;
    std::vector<QCoro::Task<>> holding;
    std::stop_source release;
    for (int i = 0; i < held; ++i) {
        if (i % 6 == 0)
            holders.push_back(std::make_unique<Transfer>());
        TransferRequest request;
        request.url = standin.mediaUrl();
        request.url.setPath(hang.path);
        holding.push_back([](Transfer *by, TransferRequest sent, std::stop_token stop) -> QCoro::Task<> {
            try {
                co_await by->send(std::move(sent), stop);
            } catch (...) { // stopped at the end, which is all this request is for
            }
        }(holders.back().get(), std::move(request), release.get_token()));
    }
    EXPECT_TRUE(waitUntil([&] { return standin.requests(QStringLiteral("media"), hang.path).size() == held; },
                          std::chrono::seconds(30)));
    QUrl media = standin.mediaUrl();
    media.setPath(QStringLiteral("/captions/1/1/en.vtt"));
    EXPECT_NE(attempt(media).reply.status, 0);
    EXPECT_LE(threadsOf(standin.processId()), resting + held + 2);

    release.request_stop();
    EXPECT_TRUE(
        waitUntil([&] { return std::ranges::all_of(holding, [](const auto &task) { return task.isReady(); }); }));
}

TEST_F(StandinTest, ACompressedCatalogueComesAsFastAsAPlainOne)
{
    // About 6 MB of catalogue, as a large service sends.
    StandinProcess large(20000);
    QUrl url = large.serviceUrl();
    url.setPath(QStringLiteral("/api/hu-catalog"));
    const auto fetch = [&](const QByteArray &encodings) {
        TransferRequest request;
        request.url = url;
        request.maxBytes = 64 * 1024 * 1024;
        request.idleTimeout = std::chrono::seconds(60);
        request.totalTimeout = std::chrono::seconds(60);
        // Given by hand, the header is sent as it stands and the body comes back as the host sent it.
        if (!encodings.isEmpty())
            request.headers = {{"Accept-Encoding", encodings}};
        QElapsedTimer timer;
        timer.start();
        TransferReply reply = await(transfer.send(request, {}));
        return std::pair{std::move(reply), timer.elapsed()};
    };
    const auto [plain, plainMs] = fetch("identity");
    const auto [compressed, compressedMs] = fetch("gzip, deflate, br");
    ASSERT_EQ(plain.status, 200);
    ASSERT_EQ(compressed.status, 200);
    EXPECT_GT(plain.body.size(), 5 * 1024 * 1024);
    EXPECT_EQ(compressed.header("Content-Encoding"), QByteArray("gzip"));
    EXPECT_TRUE(compressed.body.startsWith("\x1f\x8b")); // the gzip magic
    EXPECT_LT(compressed.body.size(), plain.body.size() / 3);
    std::cout << "catalogue of " << plain.body.size() << " bytes: plain " << plainMs << " ms, gzip "
              << compressed.body.size() << " bytes in " << compressedMs << " ms\n";
    // Left to the HTTP library, the brotli it picked took half a minute; gzip at its fastest level takes
    // a small part of the time the plain reply takes to build and send.
    EXPECT_LT(compressedMs, 2 * plainMs + 1000);
}

TEST(StandinFixture, OffersTheTitlesEpisodesAndIdsOfItsFixture)
{
    QTemporaryFile fixture(testHome() + QStringLiteral("/fixture-XXXXXX.json"));
    ASSERT_TRUE(fixture.open());
    fixture.write(R"({"titles": [
        {"id": 101, "english": "Fixture Skies", "romaji": "Fikusucha no Sora", "status": "RELEASING",
         "episodes": 12, "airedEpisodes": 3, "genres": ["Drama"]},
        {"id": 205, "romaji": "Eigo Dake", "status": "FINISHED", "episodes": 1, "hasHungarian": false}
    ]})");
    fixture.close();
    StandinProcess standin(fixture.fileName());
    Transfer transfer;
    const auto get = [&](const QString &path, const QString &query = {}) {
        QUrl url = standin.serviceUrl();
        url.setPath(path);
        url.setQuery(query);
        TransferRequest request;
        request.url = url;
        return await(transfer.send(request, {}));
    };

    const QJsonArray catalogue = QJsonDocument::fromJson(get(QStringLiteral("/api/hu-catalog")).body).array();
    ASSERT_EQ(catalogue.size(), 1); // the other title has no Hungarian subtitles
    EXPECT_TRUE(QJsonDocument(catalogue[0].toObject()).toJson().contains("Fixture Skies"));

    struct Case
    {
        qint64 id;
        int episode;
        int status;
        bool found;
    };
    for (const Case &c : {Case{101, 3, 200, true}, Case{101, 4, 200, false}, Case{205, 1, 200, true},
                          Case{205, 2, 404, false}, Case{4000, 1, 404, false}}) {
        const TransferReply reply = get(QStringLiteral("/api/stream/resolve"),
                                        QStringLiteral("anilistId=%1&episode=%2&lang=eng").arg(c.id).arg(c.episode));
        EXPECT_EQ(reply.status, c.status) << c.id << " " << c.episode;
        EXPECT_EQ(QJsonDocument::fromJson(reply.body).object()[u"found"].toBool(), c.found) << c.id << " " << c.episode;
    }
}

} // namespace
} // namespace orvane::test
