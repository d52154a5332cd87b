/*
 * Paints a backdrop as one grid of opaque vertex colours, either a curved 3 x 3 colour mesh whose
 * points move with the clock or a still diagonal gradient. A change in the palette or motion store
 * runs `recompute`, which picks the backdrop, decides whether the timer runs and asks for a
 * repaint. While it runs, each tick takes the points shown at that moment as the start of a glide
 * towards the clock's new points. `updatePaintNode` then samples the glide and rebuilds the
 * vertices; the triangles between them stay as first built.
 */
#include "mesh_backdrop.h"

#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"

#include <QDateTime>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

double secondsSince2001()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - meshEpochOffset;
}

// A smooth (C1) curve through three values at 0, 0.5 and 1, with the slopes of a Catmull-Rom spline
// inside and one-sided slopes at the ends.
double through3(double a, double b, double c, double u)
{
    // Slopes are per half of the range, the unit in which `s` runs from 0 to 1. Both halves share
    // `slopeB` at the middle, which keeps the join smooth. Evenly spaced values give a straight
    // line: 0, 0.5, 1 at u = 0.25 yields 0.25. Others may overshoot: 0, 1, 1 at u = 0.75 yields
    // 1.0625, so callers must clamp what has a limit.
    const double slopeA = b - a;
    const double slopeB = (c - a) / 2;
    const double slopeC = c - b;
    double p0 = a, p1 = b, m0 = slopeA, m1 = slopeB;
    double s = u * 2;
    if (u > 0.5) {
        p0 = b, p1 = c, m0 = slopeB, m1 = slopeC;
        s = u * 2 - 1;
    }
    const double s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * p1 + (s3 - s2) * m1;
}

// One value of the 3 x 3 mesh at (u, v): through each row, then down the column of the three results.
template<typename Get>
double meshValue(Get get, double u, double v)
{
    const double top = through3(get(0), get(1), get(2), u);
    const double middle = through3(get(3), get(4), get(5), u);
    const double bottom = through3(get(6), get(7), get(8), u);
    return through3(top, middle, bottom, v);
}

unsigned char channel(double value)
{
    // The clamp comes before the cast, as the spline can leave 0 to 1 and a value above 255 would
    // wrap round to a dark channel.
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

// A colour with its components multiplied by its opacity, the form in which colours blend and interpolate
// without darkening towards a clear end.
struct Premultiplied
{
    double r = 0, g = 0, b = 0, a = 0;

    static Premultiplied of(const QColor &color)
    {
        const double a = color.alphaF();
        return {color.redF() * a, color.greenF() * a, color.blueF() * a, a};
    }
    Premultiplied mixedWith(const Premultiplied &other, double f) const
    {
        return {r + (other.r - r) * f, g + (other.g - g) * f, b + (other.b - b) * f, a + (other.a - a) * f};
    }
};

// The gradient of the still backdrop along the diagonal from the top-leading corner.
Premultiplied stillColor(const std::array<Premultiplied, 3> &stops, double along)
{
    // Both halves meet at `stops[1]`; at 0.75 the colour is midway between the second and third
    // stops.
    return along < 0.5 ? stops[0].mixedWith(stops[1], along * 2) : stops[1].mixedWith(stops[2], along * 2 - 1);
}

} // namespace

OrvaneMesh::OrvaneMesh(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph never calls `updatePaintNode`.
    setFlag(ItemHasContents);
    m_timer.setInterval(1000 / updatesPerSecond);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &OrvaneMesh::tick);
    connect(this, &QQuickItem::visibleChanged, this, &OrvaneMesh::updateTimer);
    // Gives the first paint valid points before any tick; with the glide not yet started,
    // `shownPoints` returns `m_to`.
    m_from = m_to = meshPoints(secondsSince2001());
}

void OrvaneMesh::setAppearance(OrvanePaletteStore *palette)
{
    if (palette == m_palette)
        return;
    // The former store must be let go, or its changes would go on triggering `recompute` here.
    if (m_palette)
        disconnect(m_palette, nullptr, this, nullptr);
    m_palette = palette;
    if (m_palette)
        connect(m_palette, &OrvanePaletteStore::changed, this, &OrvaneMesh::recompute);
    // Runs for a null store too, so that the backdrop falls back to the default inputs.
    recompute();
}

void OrvaneMesh::setMotion(MotionSettings *motion)
{
    if (motion == m_motion)
        return;
    if (m_motion)
        disconnect(m_motion, nullptr, this, nullptr);
    m_motion = motion;
    if (m_motion)
        connect(m_motion, &MotionSettings::changed, this, &OrvaneMesh::recompute);
    recompute();
}

void OrvaneMesh::recompute()
{
    BackdropInputs inputs;
    if (m_palette) {
        inputs.blackFamily = m_palette->blackFamily();
        inputs.customEnabled = m_palette->customEnabled();
        inputs.light = schemeIsLight(m_palette->preferredScheme(), m_palette->light());
        inputs.background = m_palette->background();
        inputs.themeAccent = m_palette->themeAccent();
        inputs.themeSecondary = m_palette->themeSecondary();
    }
    if (m_motion) {
        inputs.reduceMotionSwitch = m_motion->reduceMotionSwitch();
        inputs.systemReduceMotion = m_motion->systemReduceMotion();
    }
    m_backdrop = backdropFor(inputs);
    emit inputsChanged();
    // Needs the new `m_backdrop`, whose `animated` decides whether to tick. The repaint is asked
    // for separately, since `updateTimer` requests none.
    updateTimer();
    update();
}

void OrvaneMesh::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange) {
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
        // Null when the item leaves its scene, which makes `updateTimer` stop the ticking.
        m_window = data.window;
        if (m_window)
            connect(m_window, &QWindow::visibilityChanged, this, &OrvaneMesh::updateTimer);
        updateTimer();
    }
    QQuickItem::itemChange(change, data);
}

void OrvaneMesh::geometryChange(const QRectF &next, const QRectF &previous)
{
    QQuickItem::geometryChange(next, previous);
    // Vertices are stored in item pixels, so a new size needs them computed again.
    update();
}

void OrvaneMesh::updateTimer()
{
    const bool onScreen = isVisible() && m_window && m_window->visibility() != QWindow::Hidden
        && m_window->visibility() != QWindow::Minimized;
    const bool wanted = m_backdrop.animated && onScreen;
    if (wanted == m_timer.isActive())
        return;
    if (wanted) {
        // Resume where the clock is now, without gliding from where the mesh stopped.
        m_from = m_to = meshPoints(secondsSince2001());
        m_glide.start();
        m_timer.start();
    } else {
        m_timer.stop();
    }
    emit tickingChanged();
}

void OrvaneMesh::tick()
{
    // Must come before `m_to` and the glide's clock are reset, as `shownPoints` reads both;
    // otherwise the mesh would jump.
    m_from = shownPoints();
    m_to = meshPoints(secondsSince2001());
    m_glide.restart();
    update();
}

std::array<QPointF, 9> OrvaneMesh::shownPoints() const
{
    // Held at 1 once the glide is over, so a late tick leaves the points at `m_to` instead of
    // carrying them past it. Halfway through, a point going from 0.4 to 0.5 shows at 0.45.
    const double f = m_glide.isValid() ? std::min(1.0, double(m_glide.elapsed()) / 1000.0 / glideSeconds) : 1.0;
    std::array<QPointF, 9> points;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = m_from[i] + (m_to[i] - m_from[i]) * f;
    return points;
}

QSGNode *OrvaneMesh::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // Qt calls this while the GUI thread is blocked, so the item's members can be read here.
    auto *node = static_cast<QSGGeometryNode *>(old);
    constexpr int side = subdivisions + 1;
    if (!node) {
        node = new QSGGeometryNode;
        // Indices are 16-bit, so `side * side` must not exceed 65536 if `subdivisions` is raised.
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), side * side,
                                         subdivisions * subdivisions * 6, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        quint16 *index = geometry->indexDataAsUShort();
        for (int row = 0; row < subdivisions; ++row) {
            for (int column = 0; column < subdivisions; ++column) {
                // Two triangles per cell, sharing the edge from its top right to its bottom left.
                // With a `side` of 5, row 1 and column 2 give corner 7 and the triangles 7, 8, 12
                // and 8, 13, 12.
                const auto corner = quint16(row * side + column);
                for (quint16 offset : {0, 1, side, 1, side + 1, side})
                    *index++ = quint16(corner + offset);
            }
        }
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    // The mesh lies over the palette's background; the still gradient likewise. Both are drawn here as one
    // grid of opaque vertex colours, the fill blended in below each.
    const std::array<QPointF, 9> points = shownPoints();
    const QColor fill = m_palette ? m_palette->background() : QColor(Qt::black);
    std::array<Premultiplied, 9> mesh;
    std::transform(m_backdrop.mesh.begin(), m_backdrop.mesh.end(), mesh.begin(), Premultiplied::of);
    std::array<Premultiplied, 3> still;
    std::transform(m_backdrop.still.begin(), m_backdrop.still.end(), still.begin(), Premultiplied::of);
    QSGGeometry::ColoredPoint2D *vertex = node->geometry()->vertexDataAsColoredPoint2D();
    const double w = width(), h = height();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const double u = double(column) / subdivisions;
            const double v = double(row) / subdivisions;
            double x = u, y = v;
            Premultiplied over;
            if (m_backdrop.animated) {
                // Points are fractions of the item, scaled to pixels only when the vertex is set.
                x = meshValue([&](int i) { return points[std::size_t(i)].x(); }, u, v);
                y = meshValue([&](int i) { return points[std::size_t(i)].y(); }, u, v);
                over = {meshValue([&](int i) { return mesh[std::size_t(i)].r; }, u, v),
                        meshValue([&](int i) { return mesh[std::size_t(i)].g; }, u, v),
                        meshValue([&](int i) { return mesh[std::size_t(i)].b; }, u, v),
                        std::clamp(meshValue([&](int i) { return mesh[std::size_t(i)].a; }, u, v), 0.0, 1.0)};
            } else {
                over = stillColor(still, (u + v) / 2);
            }
            // Source over the opaque fill gives an opaque vertex.
            const double rest = 1 - over.a;
            // The colour is already multiplied by its opacity, so only the fill is weighted: red
            // 0.3 at opacity 0.5 over a fill of 0.2 gives 0.3 + 0.1 = 0.4, stored as 102.
            vertex->set(float(x * w), float(y * h), channel(over.r + fill.redF() * rest),
                        channel(over.g + fill.greenF() * rest), channel(over.b + fill.blueF() * rest), 255);
            ++vertex;
        }
    }
    // The vertices were changed in place, which the renderer notices only when told.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace orvane
