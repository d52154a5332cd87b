/*
 * Backs the QML side of the download screens with the installed services: the engine's state is
 * read afresh on each call rather than kept here, and its itemsChanged signal is relayed so that
 * bindings read again. Without an engine the getters give plain empty values. The preview waits in
 * m_previewing and m_previewWait until the catalogue has a title.
 */
#include "download_screens.h"

#include "app/client/catalog_model.h"
#include "app/downloads/downloads.h"

namespace orvane {

DownloadScreens::DownloadScreens(QObject *parent) : QObject(parent)
{
    // The relay is connected just once, here, so the engine must be installed before this object
    // is made.
    if (DownloadScreenServices::downloads)
        connect(DownloadScreenServices::downloads, &Downloads::itemsChanged, this, &DownloadScreens::itemsChanged);
}

void DownloadScreens::previewOptions()
{
    if (m_previewing || !DownloadScreenServices::catalog)
        return;
    m_previewing = true;
    // Connected before the direct call below, because showPreview disconnects this handle when the
    // titles are already loaded.
    m_previewWait = connect(DownloadScreenServices::catalog, &CatalogModel::titlesChanged, this,
                            &DownloadScreens::showPreview);
    showPreview();
}

void DownloadScreens::showPreview()
{
    // Once: a later refresh of the catalogue leaves a sheet the viewer closed closed.
    if (!hasPreview())
        return;
    disconnect(m_previewWait);
    // Sent before the sheet opens, so that previewAnime already gives the title by then.
    emit previewChanged();
    m_previewSheet.present();
}

bool DownloadScreens::hasPreview() const
{
    return m_previewing && DownloadScreenServices::catalog && !DownloadScreenServices::catalog->titles().isEmpty();
}

Anime DownloadScreens::previewAnime() const
{
    return hasPreview() ? DownloadScreenServices::catalog->titles().first() : Anime{};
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
    // The page as parent deletes the object along with itself.
    return new DownloadsScreen(*DownloadScreenServices::downloads, *DownloadScreenServices::play, page);
}

QString DownloadScreens::bannerTitle(const DownloadItem &item) const
{
    // The namespace is needed: a bare bannerTitle would find this member and call itself without
    // end.
    return orvane::bannerTitle(item);
}

QString DownloadScreens::bannerDetail(const DownloadItem &item, int pending) const
{
    return orvane::bannerDetail(item, pending);
}

} // namespace orvane
