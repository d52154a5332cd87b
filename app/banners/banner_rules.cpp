// The banner's choice of look and its still geometry.

#include "banner_rules.h"

#include "app/decorations/view/avatar_rules.h"

namespace orvane {

BannerLook bannerLook(const QString &raw)
{
    if (const std::optional<BannerPreset> preset = BannerPreset::fromBanner(raw))
        return {preset->animated() ? BannerLook::Kind::Animated : BannerLook::Kind::Preset, preset, {}, {}};
    // An inline photo is drawn as itself; only a text that fails the strict decoding falls back.
    if (std::optional<QImage> picture = inlinePicture(raw, bannerPicturePixels, Qt::KeepAspectRatio))
        return {BannerLook::Kind::Picture, std::nullopt, std::move(*picture), {}};
    if (const std::optional<QUrl> address = remotePicture(raw))
        return {BannerLook::Kind::Remote, std::nullopt, {}, *address};
    return {};
}

BannerGradient presetGradient(const BannerPreset &preset, QSizeF size)
{
    return {QPointF(0, 0), QPointF(size.width(), size.height()), preset.first(), preset.second()};
}

BannerGradient fallbackGradient(const QColor &accent, const QColor &panel, QSizeF size)
{
    QColor from = accent;
    from.setAlphaF(0.55f * accent.alphaF());
    return {QPointF(0, 0), QPointF(size.width(), size.height()), from, panel};
}

QList<QRectF> bannerSparkles(QSizeF size)
{
    QList<QRectF> dots;
    const double w = size.width();
    const double h = size.height();
    for (int i = 0; i < sparkleCount; ++i) {
        const double d = (5 * i) % 18 + 4;
        const double x = w * ((31 * i) % 100) / 100.0 - 20;
        const double y = h * ((47 * i) % 100) / 100.0;
        // The dot's frame is d wide and as high as the banner; the circle sits at its vertical middle.
        dots.append(QRectF(x, y + h / 2 - d / 2, d, d));
    }
    return dots;
}

QRectF coverRect(QSizeF picture, QRectF frame)
{
    if (picture.isEmpty())
        return frame;
    const QSizeF filled = picture.scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
    return QRectF(frame.center().x() - filled.width() / 2, frame.center().y() - filled.height() / 2, filled.width(),
                  filled.height());
}

} // namespace orvane
