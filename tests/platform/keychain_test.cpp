// The keychain against the Secret Service of the test's own session bus, and without any Secret Service,
// where saving must fail and leave nothing in the clear.

#include "child_role.h"
#include "test_support.h"

#include "platform/failure.h"
#include "platform/keychain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QStandardPaths>
#include <QUuid>

#include <qt6keychain/keychain.h>

#include <gtest/gtest.h>

#include <cstdio>

using namespace orvane;

namespace {

constexpr auto secretServiceName = "org.freedesktop.secrets";

// Each test keeps its items under a service name of its own, so that tests running at once never meet.
class KeychainTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no D-Bus session bus; scripts/test runs these tests inside one";
    }

    const QString service = QStringLiteral("app.orvane.test-") + QUuid::createUuid().toString(QUuid::Id128);
    SecretServiceKeychain keychain{service};
    const QString key = QStringLiteral("native-port.session.v1");

    std::optional<QString> read(const QString &k) { return test::await(keychain.read(k, {})); }
    void save(const QString &text, const QString &k) { test::await(keychain.save(text, k, {})); }
    void remove(const QString &k) { test::await(keychain.remove(k, {})); }
};

} // namespace

TEST_F(KeychainTest, ASecretServiceAnswersOnTheSessionBus)
{
    // The daemon may be started on demand, so ask for activation rather than for a running owner.
    auto *bus = QDBusConnection::sessionBus().interface();
    const bool running = bus->isServiceRegistered(QLatin1String(secretServiceName));
    const bool activatable = bus->activatableServiceNames().value().contains(QLatin1String(secretServiceName));
    EXPECT_TRUE(running || activatable) << "no Secret Service on this bus: the remaining tests cannot pass";
}

TEST_F(KeychainTest, AKeyNeverSavedReadsAbsent)
{
    EXPECT_EQ(read(key), std::nullopt);
}

TEST_F(KeychainTest, SavingReplacesTheOneItemOfAKey)
{
    save(QStringLiteral("first=1; Path=/"), key);
    EXPECT_EQ(read(key), QStringLiteral("first=1; Path=/"));
    save(QStringLiteral("második=2 ✓"), key);
    EXPECT_EQ(read(key), QStringLiteral("második=2 ✓"));

    // Another key of the same service is an item of its own.
    save(QStringLiteral("other"), QStringLiteral("other.key"));
    EXPECT_EQ(read(key), QStringLiteral("második=2 ✓"));
    EXPECT_EQ(read(QStringLiteral("other.key")), QStringLiteral("other"));

    // One item per key: removing it once leaves nothing behind under that key.
    remove(key);
    EXPECT_EQ(read(key), std::nullopt);
    EXPECT_EQ(read(QStringLiteral("other.key")), QStringLiteral("other"));
    remove(QStringLiteral("other.key"));
}

TEST_F(KeychainTest, AnEmptyTextIsStoredAndReadBackAsEmptyNotAbsent)
{
    save(QString(), key);
    const auto text = read(key);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->isEmpty());
    remove(key);
}

TEST_F(KeychainTest, RemovingTwiceIsSilent)
{
    save(QStringLiteral("value"), key);
    EXPECT_NO_THROW(remove(key));
    EXPECT_EQ(read(key), std::nullopt);
    EXPECT_NO_THROW(remove(key));
    EXPECT_NO_THROW(remove(QStringLiteral("never.saved")));
}

TEST_F(KeychainTest, AnItemThatIsNotUtf8ReadsAbsent)
{
    // Written past our own interface, as another program or a damaged keyring might leave it.
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setBinaryData(QByteArray("\xff\xfe\x80 not text", 12));
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, [&] { finished = true; });
    job->start();
    ASSERT_TRUE(test::waitUntil([&] { return finished; }));
    ASSERT_EQ(job->error(), QKeychain::NoError) << job->errorString().toStdString();

    EXPECT_EQ(read(key), std::nullopt);
    remove(key);
}

TEST_F(KeychainTest, AnItemKeptUnderTheFormerNameMovesToTheCurrentOneOnItsFirstRead)
{
    const QString former = service + QStringLiteral(".former");
    SecretServiceKeychain earlierBuild{former};
    test::await(earlierBuild.save(QStringLiteral("session=kept"), key, {}));

    SecretServiceKeychain current{service, former};
    EXPECT_EQ(test::await(current.read(key, {})), QStringLiteral("session=kept"));
    // Moved, not copied: the current name holds it, the former no longer does.
    EXPECT_EQ(read(key), QStringLiteral("session=kept"));
    EXPECT_EQ(test::await(earlierBuild.read(key, {})), std::nullopt);

    // An item under the current name wins over one left under the former.
    test::await(earlierBuild.save(QStringLiteral("session=stale"), key, {}));
    EXPECT_EQ(test::await(current.read(key, {})), QStringLiteral("session=kept"));
    test::await(earlierBuild.remove(key, {}));
    remove(key);
}

TEST_F(KeychainTest, AStoppedCallThrowsCancelled)
{
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(test::await(keychain.read(key, source.get_token())), Cancelled);
    EXPECT_THROW(test::await(keychain.save(QStringLiteral("x"), key, source.get_token())), Cancelled);
}

namespace {

// The child of the next test: its session bus address leads nowhere, so no Secret Service can answer.
int saveWithoutSecretService()
{
    SecretServiceKeychain keychain(QStringLiteral("app.orvane.test-nobus"));
    const QString secret = qEnvironmentVariable("ORVANE_TEST_SECRET");
    try {
        test::await(keychain.save(secret, QStringLiteral("native-port.session.v1"), {}));
        std::puts("saved");
    } catch (const AppFailure &failure) {
        std::printf("failure: %s\n", failure.text().toUtf8().constData());
    }
    const auto read = test::await(keychain.read(QStringLiteral("native-port.session.v1"), {}));
    std::printf("read: %s\n", read ? "present" : "absent");
    std::printf("home: %s\n", test::testHome().toUtf8().constData());
    return 0;
}
const bool childRegistered = test::registerChildRole("keychain-without-service", saveWithoutSecretService);

// Every file below `folder` whose bytes contain `needle`.
QStringList filesContaining(const QString &folder, const QByteArray &needle)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            found.append(file.fileName());
    }
    return found;
}

} // namespace

TEST(KeychainWithoutSecretService, SavingFailsWithTheFixedSentenceAndWritesNothingInTheClear)
{
    ASSERT_TRUE(childRegistered);
    const QString secret = QStringLiteral("session-secret-") + QUuid::createUuid().toString(QUuid::Id128);
    const QString home = test::testHome() + QStringLiteral("/child-home");
    QDir().mkpath(home);

    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home + "/no-bus");
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("ORVANE_TEST_SECRET"), secret);
    environment.insert(QStringLiteral("ORVANE_KEEP_TEST_HOME"), QStringLiteral("1"));
    test::startChild(child, "keychain-without-service", environment);
    ASSERT_TRUE(child.waitForFinished(60000)) << "the save without a Secret Service hung";
    ASSERT_EQ(child.exitCode(), 0);

    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QStringLiteral("failure: Could not save the credential securely.\n")))
        << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("saved\n")));
    EXPECT_TRUE(output.contains(QStringLiteral("read: absent\n")));

    const qsizetype at = output.indexOf(QStringLiteral("home: "));
    ASSERT_GE(at, 0);
    const QString childTestHome = output.mid(at + 6).section(u'\n', 0, 0);
    ASSERT_TRUE(QDir(childTestHome).exists());
    for (const QString &folder : {childTestHome, home}) {
        EXPECT_EQ(filesContaining(folder, secret.toUtf8()), QStringList()) << "the secret was written in the clear";
        EXPECT_EQ(filesContaining(folder, secret.toUtf8().toBase64()), QStringList())
            << "the secret was written encoded";
    }
    QDir(childTestHome).removeRecursively();
}
