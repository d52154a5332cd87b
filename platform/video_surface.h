#pragma once
// The picture of a player in the scene: a Quick item that libmpv draws each new frame into, aspect-fit on
// black. It asks for a frame only when libmpv has a new one, so a paused or hidden player draws nothing.

#include "media_player.h"

#include <QPointer>
#include <QQuickFramebufferObject>

#include <memory>

namespace orvane {

class VideoSurface : public QQuickFramebufferObject
{
    Q_OBJECT
    Q_PROPERTY(orvane::MediaPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
public:
    // Shared with the renderer on the scene graph's thread, which may outlive the item by a little.
    struct Link;

    explicit VideoSurface(QQuickItem *parent = nullptr);
    ~VideoSurface() override;

    MediaPlayer *player() const { return m_player; }
    // Any MediaPlayer may be set; only a libmpv player has pictures to show.
    void setPlayer(MediaPlayer *player);

    // How many video frames have been drawn; tests and the benchmark read it.
    int framesDrawn() const;

    Renderer *createRenderer() const override;

signals:
    void playerChanged();

private:
    QPointer<MediaPlayer> m_player;
    std::shared_ptr<Link> m_link;
};

} // namespace orvane
