// Starts the composition root, nothing else.

#include "app/shell/composition_root.h"
#include "platform/lifecycle.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("orvane"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));
    // A second launch hands its links to the running app and ends here.
    auto launch = orvane::CompositionRoot::launch(QGuiApplication::arguments());
    if (!launch.root)
        return launch.exitCode;
    orvane::quitOnTerminationSignals();
    // The root outlives the engine, whose singletons point into it.
    QQmlApplicationEngine engine;
    launch.root->start(engine);
    return QGuiApplication::exec();
}
