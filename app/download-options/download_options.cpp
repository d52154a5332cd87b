// The download options sheet's factory.

#include "download_options.h"

namespace orvane {

DownloadOptionsModel *DownloadOptions::options(QObject *owner, const Anime &anime, int initialEpisode)
{
    // Tested at each call, since the install sets the engine and clears it again when it goes.
    if (!DownloadOptionServices::downloads)
        return nullptr;
    return new DownloadOptionsModel(*DownloadOptionServices::downloads, anime, initialEpisode, QString(), owner);
}

} // namespace orvane
