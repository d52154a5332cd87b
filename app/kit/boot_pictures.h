#pragma once
// The splash's three lit shapes, painted once into pictures: the backdrop's radial light, the ring's
// diagonal gradient line and the mark's soft glow. Each still picture is drawn by the scene graph's own
// texture shader, so that the first frame compiles no effect shaders and loads no effects module.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A light fading out from the item's centre: `innerColor` there, `middleColor` at half of `lightRadius`
// and nothing from `lightRadius` on.
class BootBackdropItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BootBackdrop)
    Q_PROPERTY(QColor innerColor MEMBER m_inner WRITE setInnerColor NOTIFY innerColorChanged FINAL)
    Q_PROPERTY(QColor middleColor MEMBER m_middle WRITE setMiddleColor NOTIFY middleColorChanged FINAL)
    Q_PROPERTY(qreal lightRadius MEMBER m_radius WRITE setLightRadius NOTIFY lightRadiusChanged FINAL)

public:
    explicit BootBackdropItem(QQuickItem *parent = nullptr);
    void setInnerColor(const QColor &color);
    void setMiddleColor(const QColor &color);
    void setLightRadius(qreal radius);
    void paint(QPainter *painter) override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

signals:
    void innerColorChanged();
    void middleColorChanged();
    void lightRadiusChanged();

private:
    QColor m_inner;
    QColor m_middle;
    qreal m_radius = 0;
};

// A circle's outline of `lineWidth` inside the item, coloured from `startColor` at the top left to
// `endColor` at the bottom right.
class BootRingItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BootRing)
    Q_PROPERTY(QColor startColor MEMBER m_start WRITE setStartColor NOTIFY startColorChanged FINAL)
    Q_PROPERTY(QColor endColor MEMBER m_end WRITE setEndColor NOTIFY endColorChanged FINAL)
    Q_PROPERTY(qreal lineWidth MEMBER m_lineWidth WRITE setLineWidth NOTIFY lineWidthChanged FINAL)

public:
    explicit BootRingItem(QQuickItem *parent = nullptr);
    void setStartColor(const QColor &color);
    void setEndColor(const QColor &color);
    void setLineWidth(qreal width);
    void paint(QPainter *painter) override;

signals:
    void startColorChanged();
    void endColorChanged();
    void lineWidthChanged();

private:
    QColor m_start;
    QColor m_end;
    qreal m_lineWidth = 1;
};

// The glow of a rounded rectangle of `shapeSize` in the item's middle: `color` over the rectangle, fading
// out over `glowRadius` beyond its edges, its corners rounded by `cornerRadius`; `spread` (0 to 1)
// strengthens the part near the edges. The item's implicit size is the rectangle's with the glow and the
// corner radius on every side, which the picture covers.
class BootGlowItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BootGlow)
    Q_PROPERTY(QSizeF shapeSize MEMBER m_shape WRITE setShapeSize NOTIFY shapeSizeChanged FINAL)
    Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal glowRadius MEMBER m_glowRadius WRITE setGlowRadius NOTIFY glowRadiusChanged FINAL)
    Q_PROPERTY(qreal cornerRadius MEMBER m_cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged FINAL)
    Q_PROPERTY(qreal spread MEMBER m_spread WRITE setSpread NOTIFY spreadChanged FINAL)

public:
    explicit BootGlowItem(QQuickItem *parent = nullptr);
    void setShapeSize(const QSizeF &size);
    void setColor(const QColor &color);
    void setGlowRadius(qreal radius);
    void setCornerRadius(qreal radius);
    void setSpread(qreal spread);
    void paint(QPainter *painter) override;

signals:
    void shapeSizeChanged();
    void colorChanged();
    void glowRadiusChanged();
    void cornerRadiusChanged();
    void spreadChanged();

private:
    // The corner radius as drawn: at most half the rectangle's shorter side and the glow.
    qreal corner() const;
    // Sizes the item to the picture, and paints it again.
    void reshape();

    QSizeF m_shape;
    QColor m_color;
    qreal m_glowRadius = 0;
    qreal m_cornerRadius = 0;
    qreal m_spread = 0;
};

} // namespace orvane
