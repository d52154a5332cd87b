// The main of every benchmark program: an application object (timers and queued calls need one) and
// private folders below the working directory, then Google Benchmark.

#include <QDir>
#include <QGuiApplication>
#include <QUuid>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    const QString home
        = QDir::currentPath() + QStringLiteral("/bench-home-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(home);
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, (home + u'/' + QString::fromLatin1(variable).toLower()).toUtf8());
    // Programs that draw use the display scripts/bench starts; the rest need none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir(home).removeRecursively();
    return 0;
}
