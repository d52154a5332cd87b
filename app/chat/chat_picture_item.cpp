/*
 * Setting the store or message id, finishing construction and the store's changed signal all lead
 * to refresh(), which takes the layout and decoded frames from the store. It then lets ask()
 * request a decoding and play() run or stop the frame timer. A finished decoding comes back
 * through take(), which refreshes again. updatePaintNode() draws the frame m_frame points at and
 * remembers what it drew, so a repaint of the same frame reuses its texture.
 */
#include "chat_picture_item.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace orvane {

ChatPictureItem::ChatPictureItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_picture || m_picture->frames.size() < 2)
            return;
        // Wraps at the end: with three frames m_frame runs 0, 1, 2, 0, so it stays a valid index.
        m_frame = (m_frame + 1) % int(m_picture->frames.size());
        emit frameChanged();
        update();
    });
}

void ChatPictureItem::setStore(ChatPictureStore *store)
{
    if (store == m_store)
        return;
    disconnect(m_changes);
    m_store = store;
    if (m_store)
        m_changes = connect(m_store, &ChatPictureStore::changed, this, &ChatPictureItem::take);
    emit storeChanged();
    refresh();
}

void ChatPictureItem::setMessageId(qint64 id)
{
    if (id == m_messageId)
        return;
    m_messageId = id;
    emit messageIdChanged();
    refresh();
}

void ChatPictureItem::componentComplete()
{
    QQuickItem::componentComplete();
    refresh();
}

void ChatPictureItem::refresh()
{
    // Without a store this is the default layout, the 210 by 120 placeholder with nothing shown.
    const chat::PictureLayout layout = m_store ? m_store->layout(m_messageId) : chat::PictureLayout{};
    if (!(layout == m_layout)) {
        m_layout = layout;
        emit layoutChanged();
    }
    setImplicitSize(m_layout.frame.width(), m_layout.frame.height());
    auto picture = m_store ? m_store->decoded(m_messageId) : nullptr;
    if (picture != m_picture) {
        m_picture = std::move(picture);
        // The new picture may have fewer frames than the old index allows.
        m_frame = 0;
        emit framesChanged();
        emit frameChanged();
        update();
    }
    // Must follow the layout update, whose frame gives the size. The refresh after a decoding asks
    // again too, but the store ignores a size it already has.
    ask();
    play();
}

void ChatPictureItem::take(qint64 id)
{
    if (id == m_messageId)
        refresh();
}

void ChatPictureItem::ask()
{
    // Decoded at the size it is drawn at on this screen, once the item is in a window to tell that size.
    if (!m_store || !isComponentComplete() || !window() || !m_layout.shown)
        return;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // A frame of 210 by 294 points at a ratio of 2 is requested as 420 by 588 pixels.
    m_store->request(m_messageId, (m_layout.frame * ratio).toSize());
}

void ChatPictureItem::play()
{
    // A GIF plays only while it is on screen: a still screen draws no frames.
    const bool playing = m_picture && m_picture->frames.size() >= 2 && m_picture->frameMs > 0 && isVisible() && window()
        && window()->isVisible();
    if (playing && !m_timer.isActive())
        m_timer.start(m_picture->frameMs);
    else if (!playing)
        m_timer.stop();
}

void ChatPictureItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        ask();
        play();
    } else if (change == ItemVisibleHasChanged) {
        play();
    }
}

QSGNode *ChatPictureItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (!ready() || width() <= 0 || height() <= 0) {
        delete old;
        m_drawnPicture.reset();
        m_drawnFrame = -1;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(old);
    // m_drawnPicture keeps the drawn picture alive, so a new one cannot sit at the same address
    // and pass for it.
    if (!node || m_drawnPicture != m_picture || m_drawnFrame != m_frame) {
        // A new texture for a new frame: the node owns it and lets it go with itself.
        delete node;
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(m_picture->frames[m_frame]));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_drawnPicture = m_picture;
        m_drawnFrame = m_frame;
    }
    // Set on each call, so a resize moves the existing texture without making another.
    node->setRect(boundingRect());
    return node;
}

} // namespace orvane
