#pragma once
// A stand-in service for a whole benchmark program, started in a folder of its own below the working
// directory and ended with the program, with the environment that points the app at it (its addresses,
// its authority and its demo account, as the stand-in's env file gives them).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QThread>
#include <QUuid>

namespace orvane::bench {

struct StandinService
{
    QString dir;
    QProcess process;
    QProcessEnvironment environment;

    // `arguments` go to the stand-in after its folder (a delay of its media host, say).
    explicit StandinService(const QString &program, const QString &name, const QStringList &arguments = {})
    {
        dir = QDir::currentPath() + u'/' + name + u'-' + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QDir().mkpath(dir);
        process.start(program, QStringList{QStringLiteral("--dir"), dir + QStringLiteral("/standin")} + arguments);
        QFile env(dir + QStringLiteral("/standin/env"));
        for (int i = 0; i < 1000 && !env.exists(); ++i)
            QThread::msleep(10);
        environment = QProcessEnvironment::systemEnvironment();
        if (!env.open(QIODevice::ReadOnly))
            return;
        static const QRegularExpression line(QStringLiteral("^export (\\w+)='(.*)'$"));
        for (const QString &text : QString::fromUtf8(env.readAll()).split(u'\n')) {
            const auto match = line.match(text);
            if (match.hasMatch())
                environment.insert(match.captured(1), match.captured(2));
        }
    }
    ~StandinService()
    {
        process.terminate();
        process.waitForFinished();
        QDir(dir).removeRecursively();
    }
    bool ready() const { return environment.contains(QStringLiteral("ORVANE_SERVICE_URL")); }
    QString value(const char *name) const { return environment.value(QString::fromLatin1(name)); }
};

} // namespace orvane::bench
