#include "graphics_driver.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace orvane {

GraphicsDriverPreload::GraphicsDriverPreload()
{
    if (!qGuiApp || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    // Making a context is enough: the platform loads the driver for the display's configurations, once per
    // process. The context itself is dropped at once; the render loop makes its own.
    m_thread = std::jthread([] {
        QOpenGLContext context;
        context.create();
    });
}

GraphicsDriverPreload::~GraphicsDriverPreload() = default;

} // namespace orvane
