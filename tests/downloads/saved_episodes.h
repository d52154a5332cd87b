#pragma once
// Episodes saved on disk as the download engine leaves them, for the tests that play or repair them: an
// item of the index with its folder under the store's media root and a small media file in it.

#include "app/downloads/download_item.h"
#include "app/downloads/offline_store.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvane::test {

// An item of series 21 called `title`: its file is written in any state and named in the item once it is
// downloaded; with `withAnime` it carries the series' record, which a fresh download needs.
inline DownloadItem savedEpisode(const OfflineStore &store, const QString &title, int episode,
                                 DownloadItem::State state, bool withAnime)
{
    DownloadItem item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item.animeID = 21;
    item.title = title;
    item.episode = episode;
    item.state = state;
    const QString folder = *store.itemFolder(item.id);
    QDir().mkpath(folder);
    QFile media(folder + QStringLiteral("/episode.mp4"));
    EXPECT_TRUE(media.open(QIODevice::WriteOnly));
    media.write("not really a video");
    if (state == DownloadItem::State::Downloaded)
        item.relativeLocation = store.relative(media.fileName());
    if (withAnime) {
        Anime anime;
        anime.id = 21;
        anime.title = title;
        item.anime = anime;
    }
    return item;
}

} // namespace orvane::test
