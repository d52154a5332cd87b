#pragma once
// Draws one decoded page across the item's width. A manga page can be far taller than the largest
// texture a graphics driver accepts, so the picture goes to the scene graph as a column of tiles, each
// short enough for any driver.

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class MangaPageTiles : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A QImage; the QML side knows no image type, so it passes through as a variant.
    Q_PROPERTY(QVariant picture READ pictureValue WRITE setPictureValue NOTIFY pictureChanged FINAL)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY pictureChanged FINAL)
public:
    // No driver that runs Qt Quick takes less than this in one texture.
    static constexpr int tileHeight = 2048;

    explicit MangaPageTiles(QQuickItem *parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    QVariant pictureValue() const { return m_picture; }
    void setPictureValue(const QVariant &value) { setPicture(value.value<QImage>()); }
    int tileCount() const;

signals:
    void pictureChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &next, const QRectF &previous) override;

private:
    QImage m_picture;
    bool m_pictureDirty = true;
};

} // namespace orvane
