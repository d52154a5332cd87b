#pragma once
// Turns a decoration scene into pixels with QPainter: fills, strokes, the three kinds of gradient, dashes,
// blurs and soft shadows. Qt's conical gradient runs anticlockwise and its dashes are counted in pen
// widths; the scene's are clockwise and in points, and this is the one place that converts them.

#include "app/decorations/decoration_scene.h"

#include <QConicalGradient>
#include <QImage>
#include <QPainter>

namespace orvane {

// The Qt gradient of an angular paint: the scene's colour at clockwise fraction p sits at Qt's 1 − p.
QConicalGradient conicalGradient(const DecorationPaint &paint);
// The scene's dash, in points, as Qt's pattern in pen widths.
QList<qreal> dashInPenWidths(const QList<double> &dash, double width);

// Paints `scene` with its square's top-left corner at `origin` (in the painter's coordinates, in points).
void paintDecorationScene(QPainter &painter, const DecorationScene &scene, QPointF origin);

// The scene as an image of `extent` × `extent` points at `scale` pixels a point, the drawing's square
// centred in it; the room around it holds what reaches beyond the rim.
QImage renderDecorationScene(const DecorationScene &scene, double extent, double scale);

} // namespace orvane
