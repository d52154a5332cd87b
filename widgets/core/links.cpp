#include "links.h"

#include "platform/app_info.h"

namespace orvane::widgets {

std::optional<QUrl> animeLink(qint64 animeId)
{
    if (animeId < 1)
        return std::nullopt;
    return QUrl(urlScheme() + QStringLiteral("://anime/") + QString::number(animeId));
}

const QUrl &widgetHomeUrl()
{
    // Built once; a function-local static is initialised safely however many threads reach it first.
    static const QUrl url(urlScheme() + QStringLiteral("://home"));
    return url;
}

const QUrl &widgetDownloadsUrl()
{
    static const QUrl url(urlScheme() + QStringLiteral("://downloads"));
    return url;
}

} // namespace orvane::widgets
