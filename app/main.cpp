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
    orvane::quitOnTerminationSignals();
    // The root outlives the engine, whose singletons point into it.
    orvane::CompositionRoot root;
    QQmlApplicationEngine engine;
    root.start(engine);
    return QGuiApplication::exec();
}
