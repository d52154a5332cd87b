#pragma once
// Paints the avatar and backdrop artwork of avatar_art.h with QPainter. This is where the clockwise angles
// and dashes in points meet Qt's anticlockwise arcs and gradients and its dashes in pen widths.

#include "avatar_art.h"

#include <QImage>
#include <QPainter>

namespace orvane {

// The outline filled with `color`, or stroked along its path when `lineWidth` is above 0.
void paintOutline(QPainter &painter, const AvatarOutline &outline, const QColor &color, double lineWidth = 0);
// The ring centred on `centre`; glows are drawn softened under the stroke.
void paintRing(QPainter &painter, const RingDrawing &ring, QPointF centre);
// The progress arc, a circle centred on `centre`, from twelve o'clock clockwise.
void paintLevelArc(QPainter &painter, const LevelRing &ring, QPointF centre);
// The pattern over the rectangle (0, 0, width, height) of the painter.
void paintPattern(QPainter &painter, const PatternDrawing &pattern, double width, double height);

// A picture softened by about `radius` pixels: drawn small and scaled back up smoothly.
QImage softened(const QImage &image, double radius);

} // namespace orvane
