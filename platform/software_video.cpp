#include "software_video.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <mpv/client.h>
#include <mpv/render.h>

#include <pthread.h>

#include <atomic>
#include <utility>

namespace orvane {

namespace {

// Bytes in memory as red, green, blue and one unused: the texture format the scene graph uploads without
// converting (QImage's RGBX8888). The unused byte is left as libmpv writes it; the texture is opaque.
constexpr char frameFormat[] = "rgb0";
constexpr QImage::Format imageFormat = QImage::Format_RGBX8888;

const QByteArray renderingVariable = QByteArrayLiteral("ORVANE_VIDEO_RENDERING");

// Whether the GL driver of the current context draws on the processor; asked once per process, since every
// window of it gets the same driver. Without a current context there is nothing to ask yet.
bool currentGlDriverIsSoftware()
{
    enum Answer { Unknown, Gpu, Software };
    static std::atomic<Answer> answer = Unknown;
    if (const Answer known = answer.load(); known != Unknown)
        return known == Software;
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return false;
    const auto *name = reinterpret_cast<const char *>(context->functions()->glGetString(GL_RENDERER));
    const bool software = name && isSoftwareGlRenderer(QByteArray(name));
    answer = software ? Software : Gpu;
    return software;
}

} // namespace

bool isSoftwareGlRenderer(const QByteArray &renderer)
{
    // Mesa's rasterisers, by the names their drivers give.
    const QByteArray name = renderer.toLower();
    for (const char *software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.contains(software))
            return true;
    }
    return false;
}

bool videoDrawnInSoftware(QQuickWindow &window)
{
    const QByteArray forced = qgetenv(renderingVariable.constData());
    if (forced == "software")
        return true;
    if (forced == "opengl")
        return false;
    switch (window.rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::OpenGL:
        return currentGlDriverIsSoftware();
    case QSGRendererInterface::Software:
        return true;
    default:
        return true; // libmpv's GL renderer draws into GL alone
    }
}

SoftwareVideoRenderer::SoftwareVideoRenderer(mpv_render_context *context, std::function<void()> frameReady)
    : m_context(context), m_frameReady(std::move(frameReady)),
      m_thread([this](std::stop_token stop) { run(std::move(stop)); })
{
}

void SoftwareVideoRenderer::configure(mpv_handle *handle)
{
    // Scaled as libmpv's GL renderer scales by default, and like it without dithering; on the renderer's
    // thread alone, since spread over a pool of threads a frame the size of a window costs more in waking
    // them than it saves.
    mpv_set_property_string(handle, "zimg-scaler", "bilinear");
    mpv_set_property_string(handle, "zimg-dither", "no");
    mpv_set_property_string(handle, "zimg-threads", "1");
}

void SoftwareVideoRenderer::stop()
{
    if (!m_thread.joinable())
        return;
    m_thread.request_stop();
    m_thread.join();
}

void SoftwareVideoRenderer::frameDue(void *renderer)
{
    auto *self = static_cast<SoftwareVideoRenderer *>(renderer);
    {
        const std::lock_guard lock(self->m_mutex);
        self->m_due = true;
    }
    self->m_wake.notify_one();
}

void SoftwareVideoRenderer::setSize(QSize pixels)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_size == pixels)
            return;
        m_size = pixels;
    }
    m_wake.notify_one();
}

std::optional<QImage> SoftwareVideoRenderer::takeFrame()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_ready, std::nullopt);
}

void SoftwareVideoRenderer::run(std::stop_token stop)
{
    pthread_setname_np(pthread_self(), "orvane:video");
    // Set here, since no other call of the context may run beside the renderer's; it is called at once.
    mpv_render_context_set_update_callback(m_context, &SoftwareVideoRenderer::frameDue, this);
    std::unique_lock lock(m_mutex);
    while (m_wake.wait(lock, stop, [this] { return m_due || m_size != m_drawnSize; })) {
        const bool due = std::exchange(m_due, false);
        const QSize size = m_size;
        const bool resized = size != m_drawnSize;
        m_drawnSize = size;
        lock.unlock();
        // Every update is answered, so that libmpv's frames move on even while nothing can be shown.
        const bool newFrame = due && (mpv_render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME) != 0;
        std::optional<QImage> drawn;
        if ((newFrame || resized) && !size.isEmpty()) {
            QImage &image = imageOf(size);
            draw(image);
            drawn = image;
        }
        lock.lock();
        if (drawn) {
            m_ready = std::move(drawn);
            lock.unlock();
            m_frameReady();
            lock.lock();
        }
    }
}

QImage &SoftwareVideoRenderer::imageOf(QSize size)
{
    // In turn from the one after the image drawn last, which is still waiting to be taken.
    for (size_t i = 0; i < m_images.size(); ++i) {
        QImage &image = m_images[(m_next + i) % m_images.size()];
        if (image.size() == size && image.isDetached()) {
            // Whoever held it last is done reading its pixels before they are written again.
            std::atomic_thread_fence(std::memory_order_acquire);
            m_next = (m_next + i + 1) % m_images.size();
            return image;
        }
    }
    // None is free at this size: a new one takes the next place, and whoever held the old one there keeps
    // its pixels.
    QImage &image = m_images[m_next];
    image = QImage(size, imageFormat);
    m_next = (m_next + 1) % m_images.size();
    return image;
}

void SoftwareVideoRenderer::draw(QImage &image)
{
    int size[2] = {image.width(), image.height()};
    size_t stride = size_t(image.bytesPerLine());
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, size},      {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char *>(frameFormat)},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride}, {MPV_RENDER_PARAM_SW_POINTER, image.bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(m_context, params);
}

} // namespace orvane
