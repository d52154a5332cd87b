#include "video_surface.h"

#include "mpv_player.h"
#include "software_video.h"

#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRenderNode>
#include <QtQuick/private/qsgplaintexture_p.h>

#include <mpv/render.h>
#include <mpv/render_gl.h>

#include <atomic>
#include <cmath>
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

// Where the item lies in the window's framebuffer, in its pixels (rows counted from the bottom, as OpenGL
// counts them), and which way up the scene is drawn there.
struct Placement
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fillsTarget = false;
    // The item's top row lies above its bottom row in the framebuffer, as in a window's own; libmpv then
    // has to be told to flip, since it draws the picture's top row first.
    bool topIsUp = true;
};

// `scene` is the item's rectangle in the scene, `target` the framebuffer's size in pixels.
Placement placementOf(const QMatrix4x4 &projection, const QRectF &scene, QSize target)
{
    const QPointF topLeft = projection.map(scene.topLeft());
    const QPointF bottomRight = projection.map(scene.bottomRight());
    const auto column = [&](qreal clipX) { return (clipX + 1) / 2 * target.width(); };
    const auto row = [&](qreal clipY) { return (clipY + 1) / 2 * target.height(); };
    const qreal left = std::min(column(topLeft.x()), column(bottomRight.x()));
    const qreal right = std::max(column(topLeft.x()), column(bottomRight.x()));
    const qreal bottom = std::min(row(topLeft.y()), row(bottomRight.y()));
    const qreal top = std::max(row(topLeft.y()), row(bottomRight.y()));
    Placement placement;
    placement.x = int(std::lround(left));
    placement.y = int(std::lround(bottom));
    placement.width = int(std::lround(right)) - placement.x;
    placement.height = int(std::lround(top)) - placement.y;
    placement.topIsUp = row(topLeft.y()) > row(bottomRight.y());
    placement.fillsTarget = placement.x <= 0 && placement.y <= 0 && placement.x + placement.width >= target.width()
        && placement.y + placement.height >= target.height();
    return placement;
}

// A player's render context as one node holds it, with the player's handle, which must outlive it.
class PlayerContext
{
public:
    ~PlayerContext() { release(); }

    // The handle of `item`'s player, when it has pictures to show.
    static std::shared_ptr<mpv_handle> handleOf(VideoSurface *item)
    {
        auto *player = qobject_cast<MpvPlayer *>(item->player());
        return player ? player->handle() : nullptr;
    }
    const std::shared_ptr<mpv_handle> &handle() const { return m_handle; }
    mpv_render_context *get() const { return m_context; }

    // Makes a context of `handle` with `params` (the context must be let go first) and tells the player. While
    // another surface is still letting go of this player (a picture moving into or out of its own window),
    // libmpv refuses: the item is asked for another frame, to try again.
    bool make(VideoSurface *item, std::shared_ptr<mpv_handle> handle, mpv_render_param *params)
    {
        if (const int error = mpv_render_context_create(&m_context, handle.get(), params); error < 0) {
            m_context = nullptr;
            if (++m_attempts == patienceFrames)
                qCWarning(lcSurface) << "libmpv cannot draw here:" << mpv_error_string(error);
            if (m_attempts < patienceFrames)
                QMetaObject::invokeMethod(item, &QQuickItem::update, Qt::QueuedConnection);
            return false;
        }
        m_attempts = 0;
        m_handle = std::move(handle);
        QMetaObject::invokeMethod(qobject_cast<MpvPlayer *>(item->player()), &MpvPlayer::surfaceAttached,
                                  Qt::QueuedConnection);
        return true;
    }

    void release()
    {
        // The context goes before the handle it was made from.
        if (m_context)
            mpv_render_context_free(m_context);
        m_context = nullptr;
        m_handle.reset();
    }

private:
    static constexpr int patienceFrames = 30;

    std::shared_ptr<mpv_handle> m_handle;
    mpv_render_context *m_context = nullptr;
    int m_attempts = 0;
};

// libmpv drawing in the scene graph's own pass. An item that fills the framebuffer (the player's screen,
// the picture in picture window) has libmpv draw straight into it. Any other is drawn into a picture of
// its size, copied into its place. Either way the picture is opaque: an opacity set on the item or its
// parents does not reach libmpv.
class MpvNode final : public QSGRenderNode
{
public:
    explicit MpvNode(std::shared_ptr<VideoSurface::Link> link) : m_link(std::move(link)) {}
    ~MpvNode() override { release(); }

    // On the scene graph's thread with the item's thread blocked and the GL context current.
    void synchronize(VideoSurface *item)
    {
        m_size = item->size();
        // Read here rather than from the scene graph while it draws: Qt 6.4 hands a render node no
        // model-view matrix it can use there. Scene coordinates are the window's own.
        m_sceneRect = item->mapRectToScene(QRectF(QPointF(0, 0), m_size));
        const qreal ratio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
        const QSizeF window = item->window() ? QSizeF(item->window()->size()) : m_size;
        m_targetSize = (window * ratio).toSize();
        std::shared_ptr<mpv_handle> handle = PlayerContext::handleOf(item);
        if (handle == m_player.handle())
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
        if (m_player.make(item, std::move(handle), params))
            mpv_render_context_set_update_callback(m_player.get(), &VideoSurface::Link::frameDue, m_link.get());
    }

    // Every time the scene is drawn, since the framebuffer holds nothing from the frame before; libmpv
    // draws its last frame again when it has no new one.
    void render(const RenderState *state) override
    {
        if (!m_player.get() || m_size.isEmpty() || m_targetSize.isEmpty())
            return;
        QOpenGLContext *context = QOpenGLContext::currentContext();
        if (!context)
            return;
        QOpenGLExtraFunctions *gl = context->extraFunctions();
        GLint target = 0;
        gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        const Placement placement = placementOf(*state->projectionMatrix(), m_sceneRect, m_targetSize);
        if (placement.width <= 0 || placement.height <= 0)
            return;

        const bool newFrame = (mpv_render_context_update(m_player.get()) & MPV_RENDER_UPDATE_FRAME) != 0;
        int flip = placement.topIsUp ? 1 : 0;
        if (placement.fillsTarget) {
            draw(int(target), m_targetSize.width(), m_targetSize.height(), flip);
        } else {
            const QSize size(placement.width, placement.height);
            if (!m_picture || m_picture->size() != size) {
                QOpenGLFramebufferObjectFormat format;
                format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
                m_picture = std::make_unique<QOpenGLFramebufferObject>(size, format);
            }
            draw(int(m_picture->handle()), size.width(), size.height(), flip);
            gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_picture->handle());
            gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
            if (state->scissorEnabled()) {
                const QRect clip = state->scissorRect();
                gl->glEnable(GL_SCISSOR_TEST);
                gl->glScissor(clip.x(), clip.y(), clip.width(), clip.height());
            }
            gl->glBlitFramebuffer(0, 0, size.width(), size.height(), placement.x, placement.y,
                                  placement.x + size.width(), placement.y + size.height(), GL_COLOR_BUFFER_BIT,
                                  GL_NEAREST);
        }
        gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
        if (newFrame)
            ++m_link->frames;
    }

    // Whether libmpv draws here, over the whole item.
    bool drawing() const { return m_player.get() != nullptr; }

    StateFlags changedStates() const override
    {
        return DepthState | StencilState | ScissorState | ColorState | BlendState | CullState | ViewportState
            | RenderTargetState;
    }
    RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }
    QRectF rect() const override { return {QPointF(0, 0), m_size}; }
    void releaseResources() override { m_picture.reset(); }

private:
    void draw(int framebuffer, int width, int height, int flip)
    {
        mpv_opengl_fbo fbo{framebuffer, width, height, 0};
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
            {MPV_RENDER_PARAM_FLIP_Y, &flip},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(m_player.get(), params);
    }

    void release()
    {
        m_picture.reset();
        m_player.release();
    }

    std::shared_ptr<VideoSurface::Link> m_link;
    PlayerContext m_player;
    QSizeF m_size;
    QRectF m_sceneRect;
    QSize m_targetSize;
    std::unique_ptr<QOpenGLFramebufferObject> m_picture; // only for an item that does not fill the target
};

// libmpv's software renderer's images, shown as one texture in the picture's place inside the item: the
// item's black shows as the bars. The picture is opaque like libmpv's own; unlike it, it takes the item's
// opacity, clip and transform from the scene graph.
class SoftwareNode final : public QSGNode
{
public:
    explicit SoftwareNode(std::shared_ptr<VideoSurface::Link> link) : m_link(std::move(link)) {}
    ~SoftwareNode() override { release(); }

    // On the scene graph's thread with the item's thread blocked.
    void synchronize(VideoSurface *item)
    {
        std::shared_ptr<mpv_handle> handle = PlayerContext::handleOf(item);
        if (handle != m_player.handle()) {
            release();
            mpv_render_param params[] = {
                {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
                {MPV_RENDER_PARAM_INVALID, nullptr},
            };
            if (handle && m_player.make(item, std::move(handle), params)) {
                m_renderer = std::make_unique<SoftwareVideoRenderer>(
                    m_player.get(), [link = m_link] { VideoSurface::Link::frameDue(link.get()); });
                QMetaObject::invokeMethod(
                    item->player(), [handle = m_player.handle()] { SoftwareVideoRenderer::configure(handle.get()); });
            }
        }
        if (!m_renderer)
            return;
        QQuickWindow *window = item->window();
        const qreal ratio = window->effectiveDevicePixelRatio();
        // The picture's place, in whole pixels; the whole item while the video's size is not known yet.
        const QSizeF video(item->player()->videoSize());
        const QSize pixels = video.isEmpty() ? (item->size() * ratio).toSize()
                                             : (video.scaled(item->size(), Qt::KeepAspectRatio) * ratio).toSize();
        m_place = QRectF(
            QPointF((item->width() - pixels.width() / ratio) / 2, (item->height() - pixels.height() / ratio) / 2),
            QSizeF(pixels) / ratio);
        m_renderer->setSize(pixels);
        if (std::optional<QImage> frame = m_renderer->takeFrame()) {
            if (!m_image) {
                m_image = window->createImageNode();
                m_image->setOwnsTexture(true);
                appendChildNode(m_image);
            }
            showFrame(*window, *frame);
            ++m_link->frames;
        }
        if (!m_image)
            return;
        m_image->setRect(m_place);
        // Pixel for pixel unless the item has just changed size and its next frame is yet to come.
        m_image->setFiltering(m_image->texture()->textureSize() == pixels ? QSGTexture::Nearest : QSGTexture::Linear);
    }

    // Whether a picture covers the whole item.
    bool covers(const QSizeF &size) const { return m_image && m_place == QRectF(QPointF(0, 0), size); }

private:
    // One texture for every frame, written over as each comes, where the scene graph draws with a GPU
    // API; a new texture each frame for Qt's software renderer.
    void showFrame(QQuickWindow &window, const QImage &frame)
    {
        if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
            m_image->setTexture(window.createTextureFromImage(frame, QQuickWindow::TextureIsOpaque));
            return;
        }
        if (!m_texture) {
            m_texture = new QSGPlainTexture;
            m_texture->setImage(frame);
            m_image->setTexture(m_texture);
        } else {
            m_texture->setImage(frame);
            m_image->markDirty(QSGNode::DirtyMaterial);
        }
    }

    void release()
    {
        // No image is drawn after this; libmpv may still call the renderer until its context is gone.
        if (m_renderer)
            m_renderer->stop();
        m_player.release();
        m_renderer.reset();
        if (m_image) {
            removeChildNode(m_image);
            delete m_image; // and its texture
            m_image = nullptr;
            m_texture = nullptr;
        }
    }

    std::shared_ptr<VideoSurface::Link> m_link;
    PlayerContext m_player;
    std::unique_ptr<SoftwareVideoRenderer> m_renderer;
    QRectF m_place;
    QSGImageNode *m_image = nullptr;      // once the first frame is there
    QSGPlainTexture *m_texture = nullptr; // the image's, when it is kept from frame to frame
};

// The item's node: a black rectangle, for while there is no picture, under the picture's own node.
struct SurfaceNode final : QSGNode
{
    QSGRectangleNode *black = nullptr;
    MpvNode *gl = nullptr;
    SoftwareNode *software = nullptr;
};

} // namespace

VideoSurface::VideoSurface(QQuickItem *parent) : QQuickItem(parent), m_link(std::make_shared<Link>())
{
    m_link->item = this;
    setFlag(ItemHasContents);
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

void VideoSurface::setDrawsBars(bool draws)
{
    if (m_drawsBars == draws)
        return;
    m_drawsBars = draws;
    update();
    emit drawsBarsChanged();
}

void VideoSurface::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update(); // its place in the window is read as the scene is synchronised
}

int VideoSurface::framesDrawn() const
{
    return m_link->frames;
}

// The picture goes through libmpv's software renderer where the window is drawn on the processor, and
// through its GL renderer straight into the window where a GPU draws it.
QSGNode *VideoSurface::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<SurfaceNode *>(old);
    if (!node) {
        node = new SurfaceNode;
        node->black = window()->createRectangleNode();
        node->black->setColor(Qt::black);
        node->appendChildNode(node->black);
        const bool software = videoDrawnInSoftware(*window());
        qCDebug(lcSurface) << "video drawn by libmpv's" << (software ? "software" : "GL") << "renderer";
        if (software) {
            node->software = new SoftwareNode(m_link);
            node->appendChildNode(node->software);
        } else {
            node->gl = new MpvNode(m_link);
            node->appendChildNode(node->gl);
        }
    }
    bool drawing = false;
    if (node->software) {
        node->software->synchronize(this);
        drawing = node->software->covers(size());
    } else {
        node->gl->synchronize(this);
        node->gl->markDirty(QSGNode::DirtyMaterial);
        drawing = node->gl->drawing();
    }
    // The picture fills the whole item itself, bars included: the black under it would only be drawn over.
    // Where the window's black stands in for the bars, it is not drawn again.
    const QRectF rect = drawing || !m_drawsBars ? QRectF() : boundingRect();
    if (node->black->rect() != rect)
        node->black->setRect(rect);
    return node;
}

} // namespace orvane
