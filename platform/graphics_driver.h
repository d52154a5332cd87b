#pragma once
// Loading the GL driver is the largest single step of a launch on a software renderer: the driver and its
// code generator are mapped, relocated and set up before the window's render loop can make its context.
// GraphicsDriverPreload does that on a thread of its own while the caller builds the rest of the app.

#include <atomic>
#include <thread>

namespace orvane {

class GraphicsDriverPreload
{
public:
    // Starts loading the driver when the scene graph will draw with OpenGL; does nothing otherwise. Make it
    // after the application object, on the thread that owns it, and end it before that thread makes its
    // first window: the platform's display set-up is not made to run on two threads at once.
    GraphicsDriverPreload();
    // Waits for the load to end, then gives the memory freed meanwhile back to the system.
    ~GraphicsDriverPreload();

    // Whether the load is still under way: the caller may use its wait for other work.
    bool loading() const { return m_loading.load(std::memory_order_acquire); }

    GraphicsDriverPreload(const GraphicsDriverPreload &) = delete;
    GraphicsDriverPreload &operator=(const GraphicsDriverPreload &) = delete;

private:
    std::atomic<bool> m_loading = false;
    std::jthread m_thread;
};

} // namespace orvane
