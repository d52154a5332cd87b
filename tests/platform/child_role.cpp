#include "child_role.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace orvane::test {

namespace {

constexpr auto roleVariable = "ORVANE_TEST_CHILD";

QHash<QByteArray, int (*)()> &roles()
{
    static QHash<QByteArray, int (*)()> registered;
    return registered;
}

// Environments are set up after the application object exists and before the first test; a child ends there.
class ChildEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        const QByteArray name = qgetenv(roleVariable);
        if (name.isEmpty())
            return;
        const auto role = roles().value(name);
        if (!role) {
            std::fprintf(stderr, "unknown child role %s\n", name.constData());
            std::exit(70);
        }
        const int code = role();
        std::fflush(stdout);
        std::exit(code);
    }
};

// Added by the first registration, which may come from another file's static initialisation: a global
// of this file might not be initialised yet by then.
bool addEnvironment()
{
    static const bool added = (testing::AddGlobalTestEnvironment(new ChildEnvironment), true);
    return added;
}

} // namespace

bool registerChildRole(const char *name, int (*role)())
{
    roles().insert(name, role);
    return addEnvironment();
}

void startChild(QProcess &process, const char *name, QProcessEnvironment environment)
{
    environment.insert(QLatin1String(roleVariable), QLatin1String(name));
    // The filter only has to match one test, so that the environments are set up at all.
    const testing::TestInfo *current = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QLatin1String(current->test_suite_name()), QLatin1String(current->name()));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {filter});
    ASSERT_TRUE(process.waitForStarted(10000)) << "could not start the child: " << process.errorString().toStdString();
}

bool waitForLine(QProcess &process, const QByteArray &line, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (process.canReadLine() || process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            while (process.canReadLine()) {
                if (process.readLine().trimmed() == line)
                    return true;
            }
        } else if (process.state() == QProcess::NotRunning) {
            return false;
        }
    }
    return false;
}

} // namespace orvane::test
