#include "graphics_driver.h"

#include "lifecycle.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace orvane {

GraphicsDriverPreload::GraphicsDriverPreload(const QStringList &pluginsFirst)
{
    if (!qGuiApp || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    // Making a context loads the driver for the display's configurations, once per process; the context is
    // dropped at once, and the render loop makes its own. The scene graph's first window also asks the
    // platform whether GL may draw on a thread of its own; the answer is kept, so it is asked here too. On
    // X11 the platform answers by making and probing a context of its own, which is then the one that loads
    // the driver; elsewhere a context is made for it.
    const bool answerLoadsDriver = QGuiApplication::platformName() == u"xcb";
    for (const QString &file : pluginsFirst) {
        if (!file.isEmpty())
            m_plugins.push_back(std::make_unique<QPluginLoader>(file));
    }
    m_loading.store(true, std::memory_order_release);
    m_thread = std::jthread([this, answerLoadsDriver] {
        for (const std::unique_ptr<QPluginLoader> &plugin : m_plugins)
            plugin->load();
        QOpenGLContext::supportsThreadedOpenGL();
        if (!answerLoadsDriver) {
            QOpenGLContext context;
            context.create();
        }
        m_loading.store(false, std::memory_order_release);
    });
}

GraphicsDriverPreload::~GraphicsDriverPreload()
{
    if (!m_thread.joinable())
        return;
    m_thread.join();
    // The dropped context's memory is left free in that thread's allocation arena, where the render thread
    // need not allocate again: its pages, and those of whatever else the launch has freed so far, go back to
    // the system (about 2 MiB at the first frame).
    releaseFreedMemory();
}

} // namespace orvane
