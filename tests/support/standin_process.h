#pragma once
// Starts the stand-in service for one test process and tears it down at the end. The service writes
// DIR/env once it listens; the launcher reads the addresses from it, and can steer any path of any of
// the stand-in's hosts to answer with a given status or body, wait, hang or break off.

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

#include <optional>

namespace orvane::test {

struct Fault
{
    QString host = QStringLiteral("service"); // "service", "anilist", "media" or "mangadex"
    QString path;                             // exact path, without the query
    std::optional<int> status;
    std::optional<QByteArray> body;
    QString contentType = QStringLiteral("application/json");
    int delayMs = 0;
    bool hang = false;                        // accept the request and never answer
    std::optional<qint64> breakOffAfterBytes; // send this much of the body, then close the connection
    int times = -1;                           // how many requests it applies to; -1 for all
};

class StandinProcess
{
public:
    // Starts the stand-in in a folder below the test's home; fails the test when it does not come up.
    explicit StandinProcess(int titles = 60);
    // The same, offering the titles of a fixture file (its form: tests/standin/catalog.h) instead of
    // invented ones.
    explicit StandinProcess(const QString &fixtureFile);
    ~StandinProcess();

    QString dir() const { return m_dir; }
    // Ends the stand-in and starts it again in the same folder, as a second launch of the app's run does.
    void restart();
    qint64 processId() const { return m_process.processId(); }
    QUrl serviceUrl() const { return m_env.value(QStringLiteral("ORVANE_SERVICE_URL")); }
    QUrl anilistUrl() const { return m_env.value(QStringLiteral("ORVANE_ANILIST_URL")); }
    // MangaDex, on a host of its own.
    QUrl mangadexUrl() const { return m_env.value(QStringLiteral("ORVANE_MANGADEX_URL")); }
    QUrl mediaUrl() const { return m_env.value(QStringLiteral("ORVANE_STANDIN_MEDIA")); }
    // A host whose certificate comes from an authority that nobody trusts.
    QUrl badCertificateUrl() const { return m_env.value(QStringLiteral("ORVANE_STANDIN_BADCERT_URL")); }
    QString caFile() const { return m_env.value(QStringLiteral("ORVANE_CA_FILE")); }
    QString demoEmail() const { return m_env.value(QStringLiteral("ORVANE_STANDIN_DEMO_EMAIL")); }
    QString demoPassword() const { return m_env.value(QStringLiteral("ORVANE_STANDIN_DEMO_PASSWORD")); }

    // Exports the addresses and the CA file into this process's environment, as scripts/run does.
    void exportEnvironment() const;
    // `base` for a program started against the stand-in (the service, AniList and the CA file), with
    // its configuration, data and caches in folders below `profile`.
    QProcessEnvironment programEnvironment(const QString &profile,
                                           QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // The verification code the stand-in last mailed to `email`, while its account waits; empty otherwise.
    QString mailedCode(const QString &email) const;

    // Adds people, friendships, friend requests and messages (the form: tests/standin/social.h) and
    // returns the account id of every username it named.
    QHash<QString, qint64> seedSocial(const QJsonObject &seed);
    // The password of the people the stand-in starts with.
    static QString peoplePassword() { return QStringLiteral("orvane-friend-2024"); }
    // Their e-mail addresses, and those of seeded people given none.
    static QString peopleEmail(const QString &username)
    {
        return username.toLower() + QStringLiteral("@people.orvane.test");
    }

    // What the service's update manifest ("/api/app/version") answers from now on: `manifest` as JSON, or
    // `raw` as it stands, with `status`. resetUpdateManifest() brings back the default, which offers the
    // build the app is (2.2.4, 224) and notes in both languages.
    void setUpdateManifest(const QJsonValue &manifest, int status = 200);
    void setUpdateManifestRaw(const QByteArray &raw, int status = 200);
    void resetUpdateManifest();
    // The address of a package on the media host (tests/standin/update_package.h gives the modes).
    QString updatePackageUrl(qint64 size, const QString &mode = QStringLiteral("normal"),
                             const QString &name = QStringLiteral("OrvaneAnime.ipa")) const;

    // Adds `count` comments on the title of that id by people with no account here, the newest last.
    void seedComments(qint64 animeId, int count);

    void setFault(const Fault &fault);
    void clearFaults();
    // The requests the stand-in has logged, oldest first.
    QList<QJsonObject> requests() const;
    QList<QJsonObject> requests(const QString &host, const QString &path) const;

private:
    void start(const QStringList &arguments);
    // Starts the program as set up in the folder, and reads the addresses it writes there.
    void launch();
    void end();
    QByteArray control(const QByteArray &method, const QString &path, const QByteArray &body);

    QString m_dir;
    QProcess m_process;
    QHash<QString, QString> m_env;
};

} // namespace orvane::test
