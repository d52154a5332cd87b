#pragma once
// What an avatar shows: the layers of its equipped string (auras under frames, each at its drawing size)
// and its picture, which is an inline image, a picture on the service, or the placeholder.

#include <QImage>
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
// The most memory a decoded inline picture may take, in megabytes.
inline constexpr int inlineAllocationLimitMb = 64;

// The image of a "data:image/...,<base64>" text: strict base64 (no spaces or line breaks), under the
// size limit, a raster format only, and within the allocation limit. Nothing for anything else.
std::optional<QImage> inlinePicture(const QString &raw);
// The https address of a picture on the service, relative or absolute; nothing for an inline text.
std::optional<QUrl> remotePicture(const QString &raw);

} // namespace orvane
