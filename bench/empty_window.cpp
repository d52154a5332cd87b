// The baseline of the benchmarks that start a Quick program: the smallest Quick app. Without arguments, one
// empty window of a phone's size, which reports its first frame the way the app does under its
// --exit-after-first-frame switch and ends. With COUNT WIDTH HEIGHT, that many empty windows of that size side
// by side, frameless, transparent and kept below the others as the widget program's are; it prints
// "first-frame" once every one has drawn, and stays until its standard input ends, so that the benchmark
// reads its memory while it idles.

#include "platform/lifecycle.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

// Where the widget benchmark places its widgets: side by side, this far apart.
constexpr int windowStep = 380;
constexpr int windowMargin = 20;

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    const QStringList arguments = app.arguments();
    if (arguments.size() == 1) {
        engine.loadData("import QtQuick\nWindow { width: 390; height: 844; visible: true; color: \"black\" }");
        for (QObject *object : engine.rootObjects()) {
            if (auto *window = qobject_cast<QQuickWindow *>(object))
                orvane::reportFirstFrameAndQuit(*window);
        }
        return QGuiApplication::exec();
    }
    if (arguments.size() != 4)
        return 2;
    const int count = arguments.at(1).toInt();
    const int width = arguments.at(2).toInt();
    const int height = arguments.at(3).toInt();
    if (count < 1 || width < 1 || height < 1)
        return 2;
    int undrawn = count;
    for (int i = 0; i < count; ++i) {
        engine.setInitialProperties({{QStringLiteral("x"), windowMargin + i * windowStep},
                                     {QStringLiteral("y"), windowMargin},
                                     {QStringLiteral("width"), width},
                                     {QStringLiteral("height"), height}});
        engine.loadData("import QtQuick\nWindow { visible: true; color: \"transparent\"; "
                        "flags: Qt.FramelessWindowHint | Qt.WindowStaysOnBottomHint | Qt.Tool }");
    }
    for (QObject *object : engine.rootObjects()) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            return 1;
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [&undrawn] {
                if (--undrawn == 0) {
                    std::printf("first-frame\n");
                    std::fflush(stdout);
                }
            },
            Qt::SingleShotConnection);
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char bytes[64];
        if (::read(STDIN_FILENO, bytes, sizeof bytes) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QGuiApplication::exec();
}
