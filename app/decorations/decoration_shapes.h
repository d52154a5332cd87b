#pragma once
// The outlines and small marks that the decoration drawings are made of: regular polygons, stars, the
// narrow gem facet and the lightning bolt, each computed from the rectangle it is laid out in, and the
// rune, gear, crown point and snowflake marks as elements around their own centre.

#include "app/decorations/decoration_scene.h"

#include <QPainterPath>
#include <QRectF>

namespace orvane {

// A regular polygon centred in the rectangle, of radius half its smaller side; corner 0 straight up, the
// others following clockwise. No sides: an empty path.
QPainterPath polygonPath(const QRectF &rect, int sides);
// A star of `points` outer corners (corner 0 straight up) alternating with inner corners at
// `innerRatio` of the radius.
QPainterPath starPath(const QRectF &rect, int points, double innerRatio);
// A wedge 0.2 radians wide from the centre to the top of the circle.
QPainterPath facetPath(const QRectF &rect);
// A lightning bolt stretched over the whole rectangle.
QPainterPath boltPath(const QRectF &rect);

// The marks, centred on the origin; every length is a fraction of `unit`. `color` is the main colour,
// `accent` the highlight.
QList<DecorationElement> runeMark(const QColor &color, const QColor &accent, double unit, int seed);
QList<DecorationElement> gearMark(const QColor &color, const QColor &accent, double unit);
QList<DecorationElement> crownPoint(const QColor &color, const QColor &accent, double unit, bool tall);
QList<DecorationElement> snowFlake(const QColor &color, const QColor &accent, double unit);

// The same elements with `placement` applied after their own transforms, and their opacity multiplied.
QList<DecorationElement> placed(QList<DecorationElement> elements, const QTransform &placement, double opacity = 1,
                                const DecorationShadow &shadow = {});

} // namespace orvane
