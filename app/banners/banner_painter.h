#pragma once
// Turns a banner's parts into pixels with QPainter: the gradient, the sparkle dots and the marks of an
// animated scene, with a layer's blur made by drawing it small, blurring that and laying it back.

#include "banner_rules.h"
#include "banner_scene.h"

#include <QImage>
#include <QPainter>

namespace orvane {

void paintGradient(QPainter &painter, const BannerGradient &gradient, QSizeF size);
void paintSparkles(QPainter &painter, QSizeF size);
// `scale` is the device pixels per point, so that a blur is made at the resolution it is shown at.
void paintScene(QPainter &painter, const BannerScene &scene, QSizeF size, double scale);

// A Gaussian-like blur of `image` in place: three box passes each way, `sigma` in pixels.
void blurImage(QImage &image, double sigma);

} // namespace orvane
