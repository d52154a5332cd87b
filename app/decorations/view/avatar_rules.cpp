// The avatar's layers and picture.

#include "avatar_rules.h"

#include "app/client/service_url.h"
#include "app/decorations/decoration.h"
#include "app/decorations/stable_sort.h"

#include <QBuffer>
#include <QImageReader>

namespace orvane {

QList<AvatarLayer> avatarLayers(const QString &equipped)
{
    QList<OrvaneDecoration> worn = OrvaneDecoration::resolveEquipped(equipped);
    stableSort(worn, [](const OrvaneDecoration &a, const OrvaneDecoration &b) {
        return a.slot() == DecorationSlot::Aura && b.slot() == DecorationSlot::Frame;
    });
    QList<AvatarLayer> layers;
    for (const OrvaneDecoration &decoration : worn)
        layers.append({decoration.id, decoration.slot() == DecorationSlot::Aura ? 0.96 : 0.86});
    return layers;
}

std::optional<QImage> inlinePicture(const QString &raw)
{
    static const QString prefix = QStringLiteral("data:image/");
    if (!raw.startsWith(prefix))
        return std::nullopt;
    const qsizetype comma = raw.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const auto decoded
        = QByteArray::fromBase64Encoding(raw.mid(comma + 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() > inlinePictureLimit)
        return std::nullopt;
    QByteArray data = decoded.decoded;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Raster formats only: a vector picture could reach outside or cost without bound.
    static const QList<QByteArray> raster{"png", "jpeg", "jpg", "gif", "webp", "bmp"};
    if (!raster.contains(reader.format().toLower()))
        return std::nullopt;
    reader.setAllocationLimit(inlineAllocationLimitMb);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QUrl> remotePicture(const QString &raw)
{
    return resolveServiceURL(raw.isEmpty() ? std::nullopt : std::optional(raw));
}

} // namespace orvane
