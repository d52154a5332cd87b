// The eight banner decorations. Every formula works in points and seconds; `i` is the element's index as
// a real number and remainders keep the sign of the dividend (std::fmod).

#include "banner_scene.h"

#include "app/kit/standard_colors.h"

#include <cmath>

namespace orvane {

namespace {

// Computes a decoration afresh from the banner's size, the time and the accent, keeping no
// animation state between calls, so equal inputs give equal marks. bannerScene checks the size,
// picks one builder and wraps its layer in a scene. The builders scatter their elements by
// multiplying the index and taking a remainder, which looks random but stays put from frame to
// frame. Time then moves them, with remainders for motion that wraps and sines for swaying and
// twinkling.
double mod(double a, double b)
{
    return std::fmod(a, b);
}

const StandardColors &named()
{
    static const StandardColors colors;
    return colors;
}

BannerMark ellipse(QRectF rect, const QColor &color, double opacity)
{
    BannerMark mark;
    mark.rect = rect;
    mark.color = color;
    mark.opacity = opacity;
    return mark;
}

BannerLayer stars(double w, double h, double t)
{
    BannerLayer layer;
    for (int n = 0; n < 42; ++n) {
        const double i = n;
        // Since 37 and 100 share no factor, the 42 stars all get different columns: star 3 has 111
        // mod 100 = 11, so it sits at 0.11 of the width.
        const double x = mod(37 * i, 100) / 100 * w;
        // Each star falls at 3 to 11 points a second, and the outer remainder brings it back to
        // the top.
        const double y = mod(mod(53 * i, 100) / 100 * h + (mod(7 * i, 9) + 3) * t, h);
        layer.marks.append(ellipse(QRectF(x, y, 1.6, 1.6), Qt::white, 0.2 + 0.55 * std::abs(std::sin(0.7 * t + i))));
    }
    return layer;
}

BannerLayer aurora(double w, double h, double t, const QColor &accent)
{
    BannerLayer layer;
    layer.blur = 26;
    for (int n = 0; n < 3; ++n) {
        const double i = n;
        // The three blobs start 2.1 radians apart and turn at 0.18, 0.27 and 0.36 radians a
        // second, so their arrangement keeps changing.
        const double a = 2.1 * i + (0.18 + 0.09 * i) * t;
        // The first terms place the centre, between 0.06 and 0.50 of the width and 0.12 and 0.64
        // of the height; taking off 0.45 turns it into the corner of an ellipse 0.9 as large as
        // the banner.
        const QRectF rect((0.28 + 0.22 * std::sin(a)) * w - 0.45 * w, (0.38 + 0.26 * std::cos(1.3 * a)) * h - 0.45 * h,
                          0.9 * w, 0.9 * h);
        layer.marks.append(ellipse(rect, n == 1 ? BannerColors::mint() : accent, 0.35));
    }
    return layer;
}

BannerLayer petals(double w, double h, double t)
{
    BannerLayer layer;
    for (int n = 0; n < 16; ++n) {
        const double i = n;
        // The sway of up to 14 points is added after the remainder, so a petal near a side can
        // drift past the edge instead of jumping across.
        const double x = 14 * std::sin(0.6 * t + i) + mod(61 * i, 100) / 100 * w;
        const double y = mod((mod(i, 5) + 9) * t + mod(29 * i, 100) / 100 * h, h);
        const double s = 3.2 + 1.6 * mod(i, 3);
        // The ellipse lies almost centred on its own origin, so the rotation spins the petal in
        // place.
        BannerMark mark = ellipse(QRectF(-s / 2, -s / 3, s, 0.66 * s), BannerColors::petal(), 0.75);
        // Moved to (x, y), then turned about that point; Qt's rotate turns clockwise on screen.
        mark.transform = QTransform().translate(x, y).rotate(40 * t + 24 * i);
        layer.marks.append(mark);
    }
    return layer;
}

BannerLayer waves(double w, double h, double t)
{
    BannerLayer layer;
    for (int n = 0; n < 4; ++n) {
        const double i = n;
        // Baselines go from 0.55 to 0.94 of the height. Later bands lie lower, swing wider and are
        // more opaque, and are painted over the earlier ones.
        const double b = (0.55 + 0.13 * i) * h;
        const double amplitude = (0.05 + 0.02 * i) * h;
        const double k = 0.5 + 0.18 * i;
        QPainterPath band(QPointF(0, b));
        for (int step = 0; 4.0 * step <= w; ++step) {
            const double x = 4.0 * step;
            // The term 6 * x / w covers 6 radians over any width, so a band shows just under one
            // full wave.
            band.lineTo(x, b + amplitude * std::sin(k * t + 6 * x / w + i));
        }
        // Running through both bottom corners makes the fill cover everything below the wave.
        band.lineTo(w, h);
        band.lineTo(0, h);
        band.closeSubpath();
        BannerMark mark;
        mark.shape = BannerMark::Shape::Path;
        mark.path = band;
        mark.color = BannerColors::cyan();
        mark.opacity = 0.10 + 0.05 * i;
        layer.marks.append(mark);
    }
    return layer;
}

BannerLayer embers(double w, double h, double t)
{
    BannerLayer layer;
    for (int n = 0; n < 24; ++n) {
        const double i = n;
        const double x = mod(43 * i, 100) / 100 * w;
        // Subtracting the wrapped distance from the height makes the embers rise, at 7 to 12
        // points a second.
        const double y = h - mod((mod(i, 6) + 7) * t + mod(17 * i, 100) / 100 * h, h);
        const double r = 1.2 + 0.9 * mod(i, 3);
        layer.marks.append(
            ellipse(QRectF(x, y, 2 * r, 2 * r), BannerColors::orange(), 0.35 + 0.4 * std::abs(std::sin(1.4 * t + i))));
    }
    return layer;
}

BannerMark gridLine(QLineF line, const QColor &color, double opacity)
{
    BannerMark mark;
    mark.shape = BannerMark::Shape::Line;
    mark.line = line;
    // The default width of 0 would give a QPen that stays one pixel wide at any scale.
    mark.lineWidth = 1;
    mark.color = color;
    mark.opacity = opacity;
    return mark;
}

BannerLayer neon(double w, double h, double t)
{
    constexpr double spacing = 26;
    BannerLayer layer;
    // The first line starts less than one spacing before the edge, so the left side is never bare.
    // At t = 2, 28 mod 26 = 2 gives lines at -24, 2, 28 and so on; the wrap is invisible because
    // the lines are alike.
    for (double x = mod(14 * t, spacing) - spacing; x < w; x += spacing)
        layer.marks.append(gridLine(QLineF(x, 0, x, h), BannerColors::neonLine(), 0.16));
    for (double y = mod(9 * t, spacing) - spacing; y < h; y += spacing)
        layer.marks.append(gridLine(QLineF(0, y, w, y), BannerColors::cyan(), 0.14));
    return layer;
}

BannerLayer comet(double w, double h, double t)
{
    BannerLayer layer;
    layer.blur = 1.6;
    // One crossing every four seconds; dot 0 is the head, the tail trails behind it.
    const double p = mod(t, 4) / 4;
    for (int n = 0; n < 14; ++n) {
        const double k = n;
        const double q = p - 0.022 * k;
        // Leaves out tail dots that have not entered yet. At t = 1, p is 0.25: dot 11 is at 0.008
        // and drawn, dot 12 at -0.014 and skipped.
        if (!(q > 0 && q < 1))
            continue;
        const double r = 2.6 - 0.14 * k;
        // The path runs from 60 points before the left edge to 60 past the right one, so the head
        // appears and leaves out of sight.
        layer.marks.append(
            ellipse(QRectF((w + 120) * q - 60, 0.22 * h + 0.42 * h * q, 2 * r, 2 * r), Qt::white, 0.55 - 0.03 * k));
    }
    return layer;
}

BannerLayer frost(double w, double h, double t)
{
    BannerLayer layer;
    for (int n = 0; n < 20; ++n) {
        const double i = n;
        const double x = mod(71 * i, 100) / 100 * w;
        const double y = mod(31 * i, 100) / 100 * h;
        const double s = 2.5 + 1.4 * mod(i, 4);
        BannerMark mark;
        mark.shape = BannerMark::Shape::Rect;
        mark.rect = QRectF(-s / 2, -s / 2, s, s);
        mark.color = Qt::white;
        // The flakes never move; only their opacity changes, between 0.18 and 0.60.
        mark.opacity = 0.18 + 0.42 * std::abs(std::sin(0.9 * t + 0.7 * i));
        mark.transform = QTransform().translate(x, y).rotate(45);
        layer.marks.append(mark);
    }
    return layer;
}

} // namespace

qsizetype BannerScene::markCount() const
{
    qsizetype count = 0;
    for (const BannerLayer &layer : layers)
        count += layer.marks.size();
    return count;
}

QColor BannerColors::petal()
{
    return QColor::fromRgbF(1.0f, 0.72f, 0.85f);
}

QColor BannerColors::neonLine()
{
    return QColor::fromRgbF(1.0f, 0.36f, 0.86f);
}

QColor BannerColors::cyan()
{
    return named().cyan;
}

QColor BannerColors::mint()
{
    return named().mint;
}

QColor BannerColors::orange()
{
    return named().orange;
}

BannerScene bannerScene(BannerAnimation animation, QSizeF size, double t, const QColor &accent)
{
    const double w = size.width();
    const double h = size.height();
    // Written as a negation so that NaN is refused too. The builders rely on it, as they divide by
    // the width and take remainders by the height.
    if (!(w > 1 && h > 1))
        return {};
    BannerLayer layer;
    switch (animation) {
    case BannerAnimation::Stars:
        layer = stars(w, h, t);
        break;
    case BannerAnimation::Aurora:
        layer = aurora(w, h, t, accent);
        break;
    case BannerAnimation::Petals:
        layer = petals(w, h, t);
        break;
    case BannerAnimation::Waves:
        layer = waves(w, h, t);
        break;
    case BannerAnimation::Embers:
        layer = embers(w, h, t);
        break;
    case BannerAnimation::Neon:
        layer = neon(w, h, t);
        break;
    case BannerAnimation::Comet:
        layer = comet(w, h, t);
        break;
    case BannerAnimation::Frost:
        layer = frost(w, h, t);
        break;
    }
    // A layer without marks becomes a scene without layers, as with the comet at the start of each
    // crossing, when p is 0.
    if (layer.marks.isEmpty())
        return {};
    return {{layer}};
}

} // namespace orvane
