#pragma once
// The looping decorations of the animated banners as plain data: for an animation, a banner size and a
// time, the marks to draw (dots, petals, wave bands, grid lines, flakes), grouped in layers that may be
// blurred as a whole. The painter turns a scene into pixels; tests read the geometry directly.

#include "banner_preset.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace orvane {

struct BannerMark
{
    enum class Shape { Ellipse, Rect, Path, Line };
    Shape shape = Shape::Ellipse;
    QRectF rect;       // Ellipse: the rectangle it is inscribed in; Rect: the rectangle
    QPainterPath path; // Path: a closed outline, filled
    QLineF line;       // Line: stroked `lineWidth` wide
    double lineWidth = 0;
    QColor color; // opaque; the opacity is apart
    double opacity = 1;
    QTransform transform; // the mark's own coordinates to the banner's points

    // Where the mark's own origin lands on the banner.
    QPointF origin() const { return transform.map(QPointF(0, 0)); }
};

struct BannerLayer
{
    double blur = 0; // the radius of a blur over the whole layer, in points; 0 is none
    QList<BannerMark> marks;
};

struct BannerScene
{
    QList<BannerLayer> layers;
    qsizetype markCount() const;
};

// The colours the decorations name besides the preset's own.
struct BannerColors
{
    static QColor petal();
    static QColor neonLine();
    static QColor cyan();
    static QColor mint();
    static QColor orange();
};

// The scene of `animation` on a banner of `size` at `t` seconds since 2001-01-01 UTC. The aurora takes the
// palette's accent. Nothing is drawn on a banner 1 point wide or high, or smaller.
BannerScene bannerScene(BannerAnimation animation, QSizeF size, double t, const QColor &accent);

} // namespace orvane
