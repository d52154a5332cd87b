#include "standin_process.h"

#include "test_support.h"

#include "platform/transfer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvane::test {

StandinProcess::StandinProcess(int titles)
{
    start({QStringLiteral("--titles"), QString::number(titles)});
}

StandinProcess::StandinProcess(const QString &fixtureFile)
{
    start({QStringLiteral("--fixture"), fixtureFile});
}

// Eight hex digits of a fresh UUID give each instance a folder of its own, so several can run side
// by side under one test home. Errors go straight to the test's own error output, while standard
// output goes to a file in the folder.
void StandinProcess::start(const QStringList &arguments)
{
    m_dir = testHome() + QStringLiteral("/standin-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(m_dir);
    m_process.setProgram(QStringLiteral(ORVANE_STANDIN_PROGRAM));
    m_process.setArguments(QStringList{QStringLiteral("--dir"), m_dir} + arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    launch();
}

void StandinProcess::launch()
{
    // Appending keeps the output of the run before when restart() comes through here.
    m_process.setStandardOutputFile(m_dir + QStringLiteral("/stdout.log"), QIODevice::Append);
    m_process.start();
    const QString envFile = m_dir + QStringLiteral("/env");
    // The wait also ends when the process is gone, so a program that fails at once does not cost
    // the full 20 seconds. That is why the file is looked for again below: a true result alone
    // does not mean the service is up.
    const bool up = waitUntil([&] { return QFile::exists(envFile) || m_process.state() == QProcess::NotRunning; },
                              std::chrono::seconds(20));
    if (!up || !QFile::exists(envFile)) {
        ADD_FAILURE() << "the stand-in service did not start";
        return;
    }
    QFile file(envFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // export NAME='value'
        QByteArray rest = line.trimmed();
        if (!rest.startsWith("export "))
            continue;
        // Seven is the length of "export ". What is left, such as NAME='value', is cut at its
        // first equals sign, so a value may hold more of them; then the pair of quotes comes off.
        rest = rest.mid(7);
        const qsizetype equals = rest.indexOf('=');
        QByteArray value = rest.mid(equals + 1);
        if (value.size() >= 2 && value.startsWith('\'') && value.endsWith('\''))
            value = value.mid(1, value.size() - 2);
        m_env.insert(QString::fromUtf8(rest.left(equals)), QString::fromUtf8(value));
    }
    // The test process itself trusts the stand-in's authority, as the app does through ORVANE_CA_FILE.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromPath(caFile(), QSsl::Pem));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

StandinProcess::~StandinProcess()
{
    end();
}

// Asks the process to quit and gives it 5 seconds, then kills it and waits up to 2 more. If it has
// already finished, the last wait returns at once.
void StandinProcess::end()
{
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(2000);
}

void StandinProcess::restart()
{
    end();
    // A file left from the run before would satisfy launch()'s wait at once, with values that may
    // no longer hold. It goes only after end(), when the old process can no longer write it.
    QFile::remove(m_dir + QStringLiteral("/env"));
    m_env.clear();
    launch();
}

// Changes the environment of the whole test process. The values are copied as they are now, so a
// restart does not renew them by itself.
void StandinProcess::exportEnvironment() const
{
    for (auto it = m_env.begin(); it != m_env.end(); ++it)
        qputenv(it.key().toUtf8().constData(), it.value().toUtf8());
}

// Works on a copy of the environment: the test's own stays as it is. The three folders under the
// profile keep programs with different profiles apart, and any values of these names already in
// base are replaced.
QProcessEnvironment StandinProcess::programEnvironment(const QString &profile, QProcessEnvironment base) const
{
    base.insert(QStringLiteral("XDG_CONFIG_HOME"), profile + QStringLiteral("/config"));
    base.insert(QStringLiteral("XDG_DATA_HOME"), profile + QStringLiteral("/data"));
    base.insert(QStringLiteral("XDG_CACHE_HOME"), profile + QStringLiteral("/cache"));
    base.insert(QStringLiteral("ORVANE_SERVICE_URL"), serviceUrl().toString());
    base.insert(QStringLiteral("ORVANE_ANILIST_URL"), anilistUrl().toString());
    base.insert(QStringLiteral("ORVANE_CA_FILE"), caFile());
    return base;
}

QByteArray StandinProcess::control(const QByteArray &method, const QString &path, const QByteArray &body)
{
    Transfer transfer;
    TransferRequest request;
    QUrl url = serviceUrl();
    url.setPath(path);
    request.url = url;
    request.method = method;
    request.body = body;
    request.cookies = false;
    request.headers = {{"Content-Type", "application/json"}};
    const TransferReply reply = await(transfer.send(request, {}));
    // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failure
    // the caller still gets the body, whatever it holds.
    EXPECT_TRUE(reply.isSuccess()) << "stand-in control call failed with " << reply.status << ": "
                                   << reply.body.toStdString();
    return reply.body;
}

QHash<QString, qint64> StandinProcess::seedSocial(const QJsonObject &seed)
{
    const QByteArray reply
        = control("POST", QStringLiteral("/__standin/social"), QJsonDocument(seed).toJson(QJsonDocument::Compact));
    QHash<QString, qint64> ids;
    // A reply such as {"users": {"ann": 7}} gives ann the id 7. One that is not JSON or has no
    // users gives an empty table.
    const QJsonObject users = QJsonDocument::fromJson(reply).object().value(u"users").toObject();
    for (auto it = users.begin(); it != users.end(); ++it)
        ids.insert(it.key(), it.value().toInteger());
    return ids;
}

void StandinProcess::seedComments(qint64 animeId, int count)
{
    control("POST", QStringLiteral("/__standin/comments"),
            QJsonDocument(QJsonObject{{QStringLiteral("animeId"), animeId}, {QStringLiteral("count"), count}})
                .toJson(QJsonDocument::Compact));
}

// Does not go through control(), which would record a test failure: here a refused call just gives
// an empty string, as does a reply without a code.
QString StandinProcess::mailedCode(const QString &email) const
{
    Transfer transfer;
    TransferRequest request;
    QUrl url = serviceUrl();
    url.setPath(QStringLiteral("/__standin/mail"));
    // Encoding turns a plus sign in the address into %2B; left plain, it could be read as a space
    // in a query.
    url.setQuery(QStringLiteral("email=") + QString::fromLatin1(QUrl::toPercentEncoding(email)));
    request.url = url;
    request.cookies = false;
    const TransferReply reply = await(transfer.send(request, {}));
    if (!reply.isSuccess())
        return {};
    return QJsonDocument::fromJson(reply.body).object().value(u"code").toString();
}

void StandinProcess::setFault(const Fault &fault)
{
    QJsonObject object{{QStringLiteral("host"), fault.host},
                       {QStringLiteral("path"), fault.path},
                       {QStringLiteral("contentType"), fault.contentType},
                       {QStringLiteral("delayMs"), fault.delayMs},
                       {QStringLiteral("hang"), fault.hang},
                       {QStringLiteral("times"), fault.times}};
    // Fields that are not set are left out altogether, so a body that is set but empty still
    // differs from none.
    if (fault.status)
        object.insert(QStringLiteral("status"), *fault.status);
    // Base64, since a JSON string cannot carry arbitrary bytes.
    if (fault.body)
        object.insert(QStringLiteral("body"), QString::fromLatin1(fault.body->toBase64()));
    if (fault.breakOffAfterBytes)
        object.insert(QStringLiteral("breakOffAfterBytes"), *fault.breakOffAfterBytes);
    control("POST", QStringLiteral("/__standin/faults"), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void StandinProcess::setUpdateManifest(const QJsonValue &manifest, int status)
{
    const QJsonObject control{{QStringLiteral("status"), status}, {QStringLiteral("manifest"), manifest}};
    // The local object hides the method of the same name, hence this->.
    this->control("POST", QStringLiteral("/__standin/update"), QJsonDocument(control).toJson(QJsonDocument::Compact));
}

// Sends the manifest as a string instead of as JSON, so it may be text that does not parse. It has
// to be UTF-8, as other bytes would be replaced on the way.
void StandinProcess::setUpdateManifestRaw(const QByteArray &raw, int status)
{
    const QJsonObject control{{QStringLiteral("status"), status}, {QStringLiteral("raw"), QString::fromUtf8(raw)}};
    this->control("POST", QStringLiteral("/__standin/update"), QJsonDocument(control).toJson(QJsonDocument::Compact));
}

void StandinProcess::resetUpdateManifest()
{
    control("DELETE", QStringLiteral("/__standin/update"), {});
}

// Only builds the address. A size of 1000 and a mode "m" end it in ?size=1000&mode=m; arg() works
// on that last part alone, so a percent sign in the name is left as it is.
QString StandinProcess::updatePackageUrl(qint64 size, const QString &mode, const QString &name) const
{
    return mediaUrl().toString() + QStringLiteral("/updates/") + name
        + QStringLiteral("?size=%1&mode=%2").arg(size).arg(mode);
}

void StandinProcess::clearFaults()
{
    control("DELETE", QStringLiteral("/__standin/faults"), {});
}

// Reads the whole log afresh at each call, so a test sees what has been written up to then. No
// file yet means no requests.
QList<QJsonObject> StandinProcess::requests() const
{
    QList<QJsonObject> result;
    QFile file(m_dir + QStringLiteral("/requests.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The newline after the last entry leaves an empty piece, which would otherwise become a
        // request without fields.
        if (!line.trimmed().isEmpty())
            result.append(QJsonDocument::fromJson(line).object());
    }
    return result;
}

QList<QJsonObject> StandinProcess::requests(const QString &host, const QString &path) const
{
    QList<QJsonObject> result;
    for (const QJsonObject &request : requests()) {
        // Both must match exactly; the order of the log is kept.
        if (request.value(u"host").toString() == host && request.value(u"path").toString() == path)
            result.append(request);
    }
    return result;
}

} // namespace orvane::test
