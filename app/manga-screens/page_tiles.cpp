/*
 * Keeps a picture and paints it as a vertical run of textured nodes stretched to the item. A new
 * picture or size only requests an update; the scene graph then calls updatePaintNode, which
 * rebuilds the textures when m_pictureDirty is set and otherwise just lays out the tiles it
 * already has. A resize therefore costs no texture upload.
 */
#include "page_tiles.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

namespace orvane {

MangaPageTiles::MangaPageTiles(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode, and the item would stay
    // blank.
    setFlag(ItemHasContents);
}

void MangaPageTiles::setPicture(const QImage &picture)
{
    // The key is equal for copies that share their data, so setting the same picture again is
    // cheap and emits nothing. Pictures decoded separately differ even when their pixels match.
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    m_pictureDirty = true;
    emit pictureChanged();
    update();
}

int MangaPageTiles::tileCount() const
{
    // Rounds up: 5000 rows give (5000 + 2047) / 2048 = 3 tiles.
    return m_picture.isNull() ? 0 : (m_picture.height() + tileHeight - 1) / tileHeight;
}

void MangaPageTiles::geometryChange(const QRectF &next, const QRectF &previous)
{
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size())
        update();
}

QSGNode *MangaPageTiles::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // Deleting the old node frees its tiles too, and the next paint with something to show builds
    // them again. Past this point the picture's height is above zero, so the division for the
    // scale holds.
    if (m_picture.isNull() || width() <= 0 || height() <= 0) {
        delete old;
        m_pictureDirty = true;
        return nullptr;
    }
    QSGNode *root = old;
    if (!root || m_pictureDirty) {
        delete root;
        root = new QSGNode;
        for (int y = 0; y < m_picture.height(); y += tileHeight) {
            // The last tile takes what is left: 5000 rows split into 2048, 2048 and 904.
            const int rows = std::min(tileHeight, m_picture.height() - y);
            auto *tile = new QSGSimpleTextureNode;
            // A copy of the rows, so that the texture holds only its own tile.
            tile->setTexture(window()->createTextureFromImage(m_picture.copy(0, y, m_picture.width(), rows)));
            // The node now deletes its texture with itself; without this, each rebuild would leak
            // the old ones.
            tile->setOwnsTexture(true);
            tile->setFiltering(QSGTexture::Linear);
            root->appendChildNode(tile);
        }
        m_pictureDirty = false;
    }
    // Each tile covers its share of the item's height.
    const qreal scale = height() / m_picture.height();
    int y = 0;
    for (QSGNode *child = root->firstChild(); child; child = child->nextSibling(), y += tileHeight) {
        // Relies on the children being in the order they were appended, top to bottom. With 5000
        // rows in an item 2500 tall the scale is 0.5, and the tiles start at 0, 1024 and 2048, the
        // last one 452 tall.
        const int rows = std::min(tileHeight, m_picture.height() - y);
        static_cast<QSGSimpleTextureNode *>(child)->setRect(QRectF(0, y * scale, width(), rows * scale));
    }
    return root;
}

} // namespace orvane
