// The launch benchmark's baseline: the smallest Quick app, one empty window, reporting its first frame the way
// the app does under its --exit-after-first-frame switch.

#include "platform/lifecycle.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 390; height: 844; visible: true; color: \"black\" }");
    for (QObject *object : engine.rootObjects()) {
        if (auto *window = qobject_cast<QQuickWindow *>(object))
            orvane::reportFirstFrameAndQuit(*window);
    }
    return QGuiApplication::exec();
}
