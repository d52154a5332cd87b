#pragma once
// What an avatar shows: the layers of its equipped string (auras under frames, each at its drawing size)
// and its picture, which is an inline image, a picture on the service, or the placeholder.

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

namespace orvane {

struct AvatarLayer
{
    QString id;
    double sizeFraction = 0; // of the avatar's smaller side
    friend bool operator==(const AvatarLayer &, const AvatarLayer &) = default;
};

// Auras at 0.96 of the side, frames at 0.86, auras first, the string's order otherwise kept.
QList<AvatarLayer> avatarLayers(const QString &equipped);

// The largest inline picture decoded, in bytes of its encoded data.
inline constexpr qsizetype inlinePictureLimit = 600000;
// The most pixels an inline picture may have as its header says.
inline constexpr qint64 inlinePicturePixels = 16LL * 1024 * 1024;
// The sizes an inline picture is decoded at, at most: an avatar covers its square, a banner fits its box.
inline constexpr QSize avatarPicturePixels{512, 512};
inline constexpr QSize bannerPicturePixels{2048, 2048};

// The image of a "data:image/...,<base64>" text: strict base64 (no spaces or line breaks), under the
// size limit, a raster format only, and within the pixel bound; decoded no larger than `box` as `mode`
// says. Nothing for anything else.
std::optional<QImage> inlinePicture(const QString &raw, QSize box, Qt::AspectRatioMode mode);
// The https address of a picture on the service, relative or absolute; nothing for an inline text.
std::optional<QUrl> remotePicture(const QString &raw);

} // namespace orvane
