#include "video_surface.h"

#include "mpv_player.h"

#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickWindow>

#include <mpv/render.h>
#include <mpv/render_gl.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace orvane {

namespace {
Q_LOGGING_CATEGORY(lcSurface, "orvane.player.surface")
}

struct VideoSurface::Link
{
    std::mutex mutex;
    VideoSurface *item = nullptr; // cleared by the item as it goes
    std::atomic<int> frames = 0;

    // Called by libmpv on any thread when a new frame is due.
    static void frameDue(void *context)
    {
        auto *link = static_cast<Link *>(context);
        const std::lock_guard lock(link->mutex);
        if (link->item)
            QMetaObject::invokeMethod(link->item, &QQuickItem::update, Qt::QueuedConnection);
    }
};

namespace {

void *procAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(name)) : nullptr;
}

class MpvRenderer final : public QQuickFramebufferObject::Renderer
{
public:
    explicit MpvRenderer(std::shared_ptr<VideoSurface::Link> link) : m_link(std::move(link)) {}
    ~MpvRenderer() override { release(); }

    // On the scene graph's thread with the item's thread blocked and the GL context current.
    void synchronize(QQuickFramebufferObject *item) override
    {
        auto *player = qobject_cast<MpvPlayer *>(static_cast<VideoSurface *>(item)->player());
        std::shared_ptr<mpv_handle> handle = player ? player->handle() : nullptr;
        if (handle == m_handle)
            return;
        release();
        if (!handle)
            return;
        mpv_opengl_init_params gl{&procAddress, nullptr};
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (const int error = mpv_render_context_create(&m_context, handle.get(), params); error < 0) {
            m_context = nullptr;
            // Another surface may still be letting go of this player (a picture moving into or out of its
            // own window): try again with the next frame, and say so only while it is not that.
            if (++m_attempts == patienceFrames)
                qCWarning(lcSurface) << "libmpv cannot draw here:" << mpv_error_string(error);
            if (m_attempts < patienceFrames)
                QMetaObject::invokeMethod(item, &QQuickItem::update, Qt::QueuedConnection);
            return;
        }
        m_attempts = 0;
        m_freshTarget = true;
        m_handle = std::move(handle);
        mpv_render_context_set_update_callback(m_context, &VideoSurface::Link::frameDue, m_link.get());
        QMetaObject::invokeMethod(player, &MpvPlayer::surfaceAttached, Qt::QueuedConnection);
    }

    void render() override
    {
        if (!m_context)
            return;
        // Only a new video frame is drawn, or the last one again into a new framebuffer object: libmpv also
        // wakes the surface for changes that leave the picture as it is.
        const bool newFrame = (mpv_render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME) != 0;
        if (!newFrame && !std::exchange(m_freshTarget, false))
            return;
        QOpenGLFramebufferObject *target = framebufferObject();
        mpv_opengl_fbo fbo{int(target->handle()), target->width(), target->height(), 0};
        // Into a framebuffer object libmpv draws the picture's top row first, and the scene shows this
        // object's texture that way up: neither side flips. (Flipping is for the window's own framebuffer.)
        int flip = 0;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
            {MPV_RENDER_PARAM_FLIP_Y, &flip},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(m_context, params);
        if (newFrame) {
            ++m_link->frames;
        }
    }

    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override
    {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        m_freshTarget = true;
        return new QOpenGLFramebufferObject(size, format);
    }

private:
    void release()
    {
        // The context goes before the handle it was made from.
        if (m_context)
            mpv_render_context_free(m_context);
        m_context = nullptr;
        m_handle.reset();
    }

    static constexpr int patienceFrames = 30;

    std::shared_ptr<VideoSurface::Link> m_link;
    std::shared_ptr<mpv_handle> m_handle;
    int m_attempts = 0;
    bool m_freshTarget = false; // the framebuffer object is new: it holds no picture yet
    mpv_render_context *m_context = nullptr;
};

} // namespace

VideoSurface::VideoSurface(QQuickItem *parent) : QQuickFramebufferObject(parent), m_link(std::make_shared<Link>())
{
    m_link->item = this;
}

VideoSurface::~VideoSurface()
{
    const std::lock_guard lock(m_link->mutex);
    m_link->item = nullptr;
}

void VideoSurface::setPlayer(MediaPlayer *player)
{
    if (m_player == player)
        return;
    m_player = player;
    update();
    emit playerChanged();
}

int VideoSurface::framesDrawn() const
{
    return m_link->frames;
}

QQuickFramebufferObject::Renderer *VideoSurface::createRenderer() const
{
    return new MpvRenderer(m_link);
}

} // namespace orvane
