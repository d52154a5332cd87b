#pragma once
// The picture of a player in the scene: a Quick item showing libmpv's frames aspect-fit on black, in the
// item's place and stacking order. Where a GPU draws the window, libmpv's GL renderer draws straight into
// the window's own framebuffer while the scene is drawn, so each video frame is drawn once per window
// frame. Where the window is drawn on the processor, libmpv's software renderer converts each new frame
// once into a texture of the size shown (software_video.h). The item is opaque, black while there is
// nothing to show, so nothing needs drawing under it; a window that clears to black can lend it its bars
// (`drawsBars`). It asks for a frame only when libmpv has a new one, so a paused or hidden player draws
// nothing new.

#include "media_player.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace orvane {

class VideoSurface : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(orvane::MediaPlayer *player READ player WRITE setPlayer NOTIFY playerChanged FINAL)
    Q_PROPERTY(bool drawsBars READ drawsBars WRITE setDrawsBars NOTIFY drawsBarsChanged FINAL)
public:
    // Shared with the scene graph's node on its own thread, which may outlive the item by a little.
    struct Link;

    explicit VideoSurface(QQuickItem *parent = nullptr);
    ~VideoSurface() override;

    MediaPlayer *player() const { return m_player; }
    // Any MediaPlayer may be set; only a libmpv player has pictures to show.
    void setPlayer(MediaPlayer *player);

    // Whether the item draws its own black around the picture (and over its whole place while there is no
    // picture); on by default. Off where the window clears to black and draws nothing under the item: the
    // window's clear is then the black, which would otherwise be filled a second time with every video frame,
    // a fill of the whole window on a processor-drawn one.
    bool drawsBars() const { return m_drawsBars; }
    void setDrawsBars(bool draws);

    // How many video frames have been drawn; tests and the benchmark read it.
    int framesDrawn() const;

signals:
    void playerChanged();
    void drawsBarsChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QPointer<MediaPlayer> m_player;
    bool m_drawsBars = true;
    std::shared_ptr<Link> m_link;
};

} // namespace orvane
