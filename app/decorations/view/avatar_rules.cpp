// The avatar's layers and picture.

#include "avatar_rules.h"

#include "app/client/service_url.h"
#include "app/decorations/decoration.h"
#include "app/decorations/stable_sort.h"
#include "platform/data_url.h"
#include "platform/pictures.h"

namespace orvane {

QList<AvatarLayer> avatarLayers(const QString &equipped)
{
    QList<OrvaneDecoration> worn = OrvaneDecoration::resolveEquipped(equipped);
    // Only an aura against a frame is ordered; other pairs compare equal and rely on the sort
    // being stable. Frame F, aura A, aura B becomes A, B, F.
    stableSort(worn, [](const OrvaneDecoration &a, const OrvaneDecoration &b) {
        return a.slot() == DecorationSlot::Aura && b.slot() == DecorationSlot::Frame;
    });
    QList<AvatarLayer> layers;
    for (const OrvaneDecoration &decoration : worn)
        layers.append({decoration.id, decoration.slot() == DecorationSlot::Aura ? 0.96 : 0.86});
    return layers;
}

std::optional<QImage> inlinePicture(const QString &raw, QSize box, Qt::AspectRatioMode mode)
{
    static const QString prefix = QStringLiteral("data:image/");
    // Case-sensitive, and tested first so that other text is not handed to the data URL reader.
    if (!raw.startsWith(prefix))
        return std::nullopt;
    std::optional<QByteArray> data = readDataUrl(raw);
    // The limit counts the bytes the reader returns, not the length of the text; exactly 600000
    // still pass.
    if (!data || data->size() > inlinePictureLimit)
        return std::nullopt;
    std::variant<QImage, PictureRefusal> decoded = decodeBoundedPicture(*data, box, mode, inlinePicturePixels);
    // The reason for a refusal is dropped here: callers get the same empty result for every
    // failure.
    if (auto *image = std::get_if<QImage>(&decoded))
        return std::move(*image);
    return std::nullopt;
}

std::optional<QUrl> remotePicture(const QString &raw)
{
    return resolveServiceURL(raw.isEmpty() ? std::nullopt : std::optional(raw));
}

} // namespace orvane
