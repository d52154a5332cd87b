// The avatar's and the drawing's answers to QML.

#include "decoration_views.h"

#include "avatar_rules.h"
#include "decoration_art_item.h"

namespace orvane {

double DecorationViews::artExtent()
{
    return DecorationArtItem::extentFactor;
}

QStringList DecorationViews::layerIds(const QString &equipped) const
{
    QStringList ids;
    for (const AvatarLayer &layer : avatarLayers(equipped))
        ids.append(layer.id);
    return ids;
}

double DecorationViews::layerSize(const QString &id) const
{
    // An id is passed as if it were a whole equipped text, and the size is that of its bottom
    // layer. A text that yields no layers gives 0.
    const QList<AvatarLayer> layers = avatarLayers(id);
    return layers.isEmpty() ? 0 : layers.first().sizeFraction;
}

QString DecorationViews::remotePicture(const QString &raw) const
{
    // The orvane:: is needed: unqualified, the name would find this member function instead of the
    // free one.
    const std::optional<QUrl> url = orvane::remotePicture(raw);
    return url ? url->toString() : QString();
}

} // namespace orvane
