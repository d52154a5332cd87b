#include "graphics_driver.h"

#include "lifecycle.h"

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
    // process. The context itself is dropped at once; the render loop makes its own. The scene graph's
    // first window also asks the platform whether GL may draw on a thread of its own, which some platforms
    // answer by making and probing a context of their own; that question is asked here too, and its answer
    // is kept for the window.
    m_thread = std::jthread([] {
        QOpenGLContext context;
        context.create();
        QOpenGLContext::supportsThreadedOpenGL();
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
