#include "download_screens.h"

#include "app/downloads/downloads.h"

namespace orvane {

DownloadScreens::DownloadScreens(QObject *parent) : QObject(parent)
{
    if (DownloadScreenServices::downloads)
        connect(DownloadScreenServices::downloads, &Downloads::itemsChanged, this, &DownloadScreens::itemsChanged);
}

bool DownloadScreens::hasActiveItem() const
{
    return DownloadScreenServices::downloads && DownloadScreenServices::downloads->activeItem().has_value();
}

DownloadItem DownloadScreens::activeItem() const
{
    if (!DownloadScreenServices::downloads)
        return {};
    return DownloadScreenServices::downloads->activeItem().value_or(DownloadItem{});
}

int DownloadScreens::pendingCount() const
{
    return DownloadScreenServices::downloads ? DownloadScreenServices::downloads->pendingCount() : 0;
}

DownloadsScreen *DownloadScreens::library(QObject *page)
{
    if (!DownloadScreenServices::downloads)
        return nullptr;
    return new DownloadsScreen(*DownloadScreenServices::downloads, DownloadScreenServices::player, page);
}

DownloadOptionsModel *DownloadScreens::options(QObject *owner, const Anime &anime, int initialEpisode)
{
    if (!DownloadScreenServices::downloads)
        return nullptr;
    return new DownloadOptionsModel(*DownloadScreenServices::downloads, anime, initialEpisode, QString(), owner);
}

QString DownloadScreens::bannerTitle(const DownloadItem &item) const
{
    return orvane::bannerTitle(item);
}

QString DownloadScreens::bannerDetail(const DownloadItem &item, int pending) const
{
    return orvane::bannerDetail(item, pending);
}

} // namespace orvane
