#pragma once
// libmpv's software renderer for a VideoSurface, on a thread of its own. Where the window's GL driver draws
// with the processor, libmpv's GL renderer and then the scene graph would each pay a pass over every pixel;
// here each new video frame is converted and scaled once, into an image of the size it is shown at, which
// the scene graph shows as one texture. An image is made only when libmpv has a new frame or the size
// changes: a paused or hidden player makes none.

#include <QImage>
#include <QSize>

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class QQuickWindow;
struct mpv_handle;
struct mpv_render_context;

namespace orvane {

// Whether the video of `window` goes through libmpv's software renderer: when the scene graph draws
// without a GPU (Qt's software renderer, or a GL driver that rasterises on the processor), unless the
// environment's ORVANE_VIDEO_RENDERING says "software" or "opengl". On the scene graph's thread, with the
// window's GL context current; the driver is asked once per process.
bool videoDrawnInSoftware(QQuickWindow &window);

// Whether a GL driver that names itself `renderer` (GL_RENDERER) draws on the processor.
bool isSoftwareGlRenderer(const QByteArray &renderer);

class SoftwareVideoRenderer
{
public:
    // Draws from `context`, made with libmpv's software API, whose update callback it takes; the context
    // must be freed after stop() and before the renderer goes. `frameReady` runs on the renderer's thread
    // whenever a new image can be taken.
    SoftwareVideoRenderer(mpv_render_context *context, std::function<void()> frameReady);
    // Sets the player options that the software renderer draws by; on the thread that uses `handle`.
    static void configure(mpv_handle *handle);

    // Stops drawing once any image under way is done; libmpv may still call frameDue until its context goes.
    void stop();
    ~SoftwareVideoRenderer() { stop(); }

    SoftwareVideoRenderer(const SoftwareVideoRenderer &) = delete;
    SoftwareVideoRenderer &operator=(const SoftwareVideoRenderer &) = delete;

    // The size in pixels to draw at; the last frame is drawn again at a new size.
    void setSize(QSize pixels);
    // The newest image since the last one taken, if any; opaque, in the form the scene graph uploads as it is.
    std::optional<QImage> takeFrame();

private:
    // libmpv's update callback: `renderer` is the SoftwareVideoRenderer.
    static void frameDue(void *renderer);
    void run(std::stop_token stop);
    // An image of `size` that nobody else holds any more: the scene graph lets go of one once it is uploaded.
    QImage &imageOf(QSize size);
    void draw(QImage &image);

    mpv_render_context *m_context;
    std::function<void()> m_frameReady;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    bool m_due = false;
    QSize m_size;
    QSize m_drawnSize;
    std::optional<QImage> m_ready;
    // Drawn into in turn; only the renderer's thread touches them.
    std::array<QImage, 3> m_images;
    size_t m_next = 0;
    std::jthread m_thread; // last: it starts once the rest is made, and is stopped first
};

} // namespace orvane
