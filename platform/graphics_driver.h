#pragma once
// Loading the GL driver is the largest single step of a launch on a software renderer: the driver and its
// code generator are mapped, relocated and set up before the window's render loop can make its context.
// GraphicsDriverPreload does that on a thread of its own while the caller builds the rest of the app.

#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class QPluginLoader;

namespace orvane {

class GraphicsDriverPreload
{
public:
    // Starts loading the driver when the scene graph will draw with OpenGL; does nothing otherwise. Make it
    // after the application object, on the thread that owns it, and end it before that thread makes its
    // first window: the platform's display set-up is not made to run on two threads at once.
    // The plugin files of `pluginsFirst`, which the caller's QML imports soon, load first on the same thread.
    // The system's dynamic loader maps one library at a time: the QML engine's loading thread, mapping such
    // a plugin by itself while the driver loads, would wait for the whole of the driver's load. While the
    // preload lasts they are held loaded, so that the engine's own loaders, asking for them meanwhile, find
    // them loaded and map nothing.
    explicit GraphicsDriverPreload(const QStringList &pluginsFirst = {});
    // Waits for the load to end, then gives the memory freed meanwhile back to the system.
    ~GraphicsDriverPreload();

    // Whether the load is still under way: the caller may use its wait for other work.
    bool loading() const { return m_loading.load(std::memory_order_acquire); }

    GraphicsDriverPreload(const GraphicsDriverPreload &) = delete;
    GraphicsDriverPreload &operator=(const GraphicsDriverPreload &) = delete;

private:
    std::atomic<bool> m_loading = false;
    std::vector<std::unique_ptr<QPluginLoader>> m_plugins;
    std::jthread m_thread;
};

} // namespace orvane
