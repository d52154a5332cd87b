#pragma once
// What a banner text shows and the geometry of its still parts: the choice between a preset, a picture
// and the fallback gradient, the two gradients, and the sparkle dots over a still gradient.

#include "banner_preset.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QUrl>

#include <optional>

namespace orvane {

struct BannerLook
{
    enum class Kind { Animated, Preset, Picture, Remote, Fallback };
    Kind kind = Kind::Fallback;
    std::optional<BannerPreset> preset; // for Animated and Preset
    QImage picture;                     // for Picture: the decoded inline image
    QUrl remote;                        // for Remote: the https address
};

// In this order: a preset that moves, a still preset, an inline raster picture that decodes, an address
// on the service, else the fallback gradient. An inline text that does not decode falls back.
BannerLook bannerLook(const QString &raw);

// A linear gradient between two colours along a line in the banner's own points.
struct BannerGradient
{
    QPointF start, end;
    QColor from, to;
    friend bool operator==(const BannerGradient &, const BannerGradient &) = default;
};

// A preset's two colours from the top-left to the bottom-right corner.
BannerGradient presetGradient(const BannerPreset &preset, QSizeF size);
// The palette accent at 55 % opacity to the panel colour, corner to corner.
BannerGradient fallbackGradient(const QColor &accent, const QColor &panel, QSizeF size);

inline constexpr int sparkleCount = 12;
inline constexpr double sparkleOpacity = 0.12;
// The sparkle dots over a banner of `size`: each circle's frame, in the banner's points. Dots beyond the
// edges are cut off by the banner's clip.
QList<QRectF> bannerSparkles(QSizeF size);

// How a picture fills a frame: scaled to cover it, centred, the overflow cut.
QRectF coverRect(QSizeF picture, QRectF frame);

} // namespace orvane
