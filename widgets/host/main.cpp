// The widget program: its own folders and settings, the widgets kept from the last run, the gallery, and the
// bus call through which the app asks for reloads.

#include "bench_report.h"
#include "child_loads.h"
#include "kind_registry.h"
#include "wake_watch.h"
#include "widget_host.h"

#include "widgets/core/widget_folders.h"
#include "widgets/kit/palette.h"
#include "widgets/kit/widget_kit.h"

#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/directories.h"
#include "platform/lifecycle.h"
#include "platform/settings.h"
#include "platform/system_fonts.h"
#include "platform/transfer.h"
#include "platform/widget_center.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>

Q_IMPORT_QML_PLUGIN(Orvane_Widgets_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_HostPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_KitPlugin)

using namespace orvane;
using namespace orvane::widgets;

namespace {

constexpr TerminationGrace terminationGrace{.busy = std::chrono::milliseconds(500),
                                            .leaving = std::chrono::milliseconds(250)};

// Draws one kind in one family into a PNG once its first entry is in, then ends.
int renderToFile(WidgetHost &host, const QString &kind, const QString &familyText, const QString &file)
{
    const std::optional<Family> family = familyFromName(familyText);
    PlacedWidget *const widget = family ? host.add(kind, *family, QPoint(0, 0)) : nullptr;
    if (!widget) {
        qCritical().noquote() << "no widget" << kind << "in the family" << familyText;
        return 2;
    }
    QObject::connect(widget, &PlacedWidget::reloaded, widget, [widget, file] {
        QQuickView *const window = widget->window();
        // The next frame is the one with the entry: save it, then end.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [window, file] {
                const bool saved = window->grabWindow().save(file);
                QCoreApplication::exit(saved ? 0 : 1);
            },
            Qt::QueuedConnection);
        window->update();
    });
    return QGuiApplication::exec();
}

// A child of the program (ChildLoads): one load of KIND in FAMILY, written in its form to standard output. No
// display and no windows; the only process of the program that ever makes a network manager.
int loadInChild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-widgets"));
    const QStringList arguments = QCoreApplication::arguments();
    const QList<WidgetKind> kinds = registeredKinds();
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const WidgetKind &each) { return each.kind == arguments.value(2); });
    const std::optional<Family> family = familyFromName(arguments.value(3));
    if (arguments.size() != 4 || kind == kinds.end() || !family || !kind->families.contains(*family) || !kind->load) {
        qCritical().noquote() << ChildLoads::loadSwitch << "takes a KIND and a FAMILY it comes in";
        return 2;
    }
    Transfer::trustConfiguredAuthority();
    ProviderServices services{SystemClock::instance(), WidgetCache(WidgetFolders::caches()),
                              WidgetEndpoints::configured(), [](const QByteArray &jpeg) { return averageColor(jpeg); }};
    // Nothing stops the load from here: the program kills the whole process instead.
    const QByteArray form = QCoro::waitFor(kind->load(services, *family, {}));
    return std::fwrite(form.constData(), 1, size_t(form.size()), stdout) == size_t(form.size())
            && std::fflush(stdout) == 0
        ? 0
        : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    Directories::keepNewFilesPrivate();
    // Two allocation arenas: the loads run on the main thread, and an arena per helper thread would keep
    // what it freed.
    mallopt(M_ARENA_MAX, 2);
    // The widget windows are small and draw a frame only when an entry changes, so the scene graph paints
    // them with the CPU into each window's backing store. Qt Quick on OpenGL gives every window a context
    // of its own, whatever the render loop, and with it the driver's compiled shaders, the glyph caches and
    // a texture for every cover: several times the memory of all the pixels these windows ever show. Their
    // views use nothing the software scene graph lacks (no shader effects, no layers). The environment may
    // still choose another backend; should it choose OpenGL, the basic loop at least keeps every window's
    // drawing on the main thread.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    if (argc > 1 && ChildLoads::loadSwitch == QLatin1String(argv[1]))
        return loadInChild(argc, argv);
    // The list needs no display, so it is answered before one is opened.
    if (std::any_of(argv + 1, argv + argc, [](const char *argument) { return std::strcmp(argument, "--list") == 0; })) {
        QTextStream out(stdout);
        for (const WidgetKind &kind : registeredKinds()) {
            for (const Family family : kind.families)
                out << kind.kind << ' ' << familyName(family) << '\n';
        }
        return 0;
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("orvane-widgets"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvane widgets"));
    QGuiApplication::setDesktopFileName(appIdentifier(QStringLiteral("widgets")));
    useAppTypefaceByDefault();
    // Closing the gallery leaves the widgets on the desktop.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption render(QStringLiteral("render"),
                                    QStringLiteral("Draw one widget into a PNG file and end: KIND,FAMILY,FILE."),
                                    QStringLiteral("kind,family,file"));
    const QCommandLineOption gallery(QStringLiteral("gallery"), QStringLiteral("Open the widget gallery."));
    const QCommandLineOption list(QStringLiteral("list"),
                                  QStringLiteral("Print every widget kind and family this build offers, and end."));
    const QCommandLineOption benchReport(
        QStringLiteral("bench-report"),
        QStringLiteral(
            "For the benchmark: report the idle frames, then reload every widget on each \"reload\" line of the "
            "standard input, and end with it."));
    options.addOptions({render, gallery, list, benchReport});
    options.process(app);

    Settings settings(options.isSet(render) ? QString() : WidgetFolders::settingsFile());
    // Each cover's accent is the average colour of its thumbnail.
    ProviderServices services{SystemClock::instance(), WidgetCache(WidgetFolders::caches()),
                              WidgetEndpoints::configured(), [](const QByteArray &jpeg) { return averageColor(jpeg); }};
    auto *const images = new ArtworkImages; // the engine owns it
    // Every load runs in a child; made before the host, it outlives the widgets and kills what they left.
    ChildLoads loads(QCoreApplication::applicationFilePath());
    WidgetContext context{services, *images, loads};
    QQmlEngine engine;
    // The widgets' QML modules are linked in, their files under the resource root.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QLatin1String(ArtworkImages::providerId), images);

    WidgetHost host(registeredKinds(), engine, context, settings);

    if (options.isSet(render)) {
        const QStringList parts = options.value(render).split(u',');
        if (parts.size() != 3) {
            qCritical() << "--render takes KIND,FAMILY,FILE";
            return 2;
        }
        return renderToFile(host, parts[0], parts[1], parts[2]);
    }

    // One program per session: a second start hands its gallery request to the first and ends.
    if (!host.serveOnBus() && QDBusConnection::sessionBus().isConnected()) {
        QDBusMessage call
            = QDBusMessage::createMethodCall(WidgetCenter::busName(), WidgetCenter::objectPath(),
                                             WidgetCenter::interfaceName(), QStringLiteral("ShowGallery"));
        QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        return 0;
    }
    for (const WidgetPart &part : registeredParts())
        part.start(engine, context, &app);
    WakeWatch wake;
    QObject::connect(&wake, &WakeWatch::woke, &host, &WidgetHost::reloadAll);
    const int restored = host.restore();
    std::unique_ptr<BenchReport> report;
    if (options.isSet(benchReport))
        report = std::make_unique<BenchReport>(host, std::chrono::seconds(3));
    // The first start, with nothing placed yet, opens the gallery to pick from.
    else if (restored == 0 || options.isSet(gallery))
        host.openGallery();
    // Whatever it is doing, the program is gone within a second of SIGTERM: nothing of it needs longer to
    // reach the disk than the settings, which are flushed first on the way out and only ever replaced whole.
    quitOnTerminationSignals(terminationGrace);
    const int exitCode = QGuiApplication::exec();
    settings.flush();
    return exitCode;
}
