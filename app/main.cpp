// Starts the composition root, nothing else.

#include "app/alerts/background_launch.h"
#include "app/shell/composition_root.h"
#include "platform/app_info.h"
#include "platform/directories.h"
#include "platform/lifecycle.h"
#include "platform/system_fonts.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>
#include <thread>

#include <malloc.h>

// The app's QML modules are linked in statically.
Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AppearanceSettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_PlaybackPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_PlayerPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_LibraryScreensPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_BrowsePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_HomePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DecorationScreensPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AlertScreensPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ProfileLookPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AlertShelvesPlugin)

int main(int argc, char *argv[])
{
    // Three allocation arenas for all threads: one of its own for each thread kept what it had freed, which
    // at launch (the QML loader, the render thread, the catalogue's reader) came to about 6 MiB; with two,
    // the threads that start the app (the catalogue's reader, the font configuration's, the QML loader's)
    // queued for the one arena beside the main thread's, and the catalogue's decoding took about a third
    // longer.
    mallopt(M_ARENA_MAX, 3);
    // Before anything is written: the windowless check writes its feeds and queue too.
    orvane::Directories::keepNewFilesPrivate();
    // The desktop's timer starts the same program without a window for the background check.
    if (orvane::isBackgroundCheckLaunch(argc, argv))
        return orvane::runBackgroundCheck(argc, argv);
    // The desktop's font configuration is read, and the stored catalogue and the settings read and decoded,
    // on threads of their own while the display and the engine are set up.
    const std::jthread systemFonts(orvane::readSystemFontConfiguration);
    auto storedCatalogue = orvane::CompositionRoot::readStoredCatalogue();
    auto storedSettings = orvane::CompositionRoot::readStoredSettings();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("orvane"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvane"));
    QGuiApplication::setDesktopFileName(orvane::appIdentifier());
    orvane::useAppTypefaceByDefault();
    // The GL driver starts loading at once, before the engine and the services are made.
    auto graphicsDriver = orvane::CompositionRoot::loadGraphicsDriver(QGuiApplication::arguments());
    // The engine reads the window's QML while the root builds the services. It goes before the root, whose
    // services its singletons point into.
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // A second launch hands its links to the running app and ends here.
    auto launch = orvane::CompositionRoot::launch(QGuiApplication::arguments(), *engine, std::move(storedCatalogue),
                                                  nullptr, std::move(graphicsDriver), std::move(storedSettings));
    if (!launch.root)
        return launch.exitCode;
    orvane::quitOnTerminationSignals();
    launch.root->start();
    const int exitCode = QGuiApplication::exec();
    orvane::CompositionRoot::releaseEngine(engine);
    return exitCode;
}
