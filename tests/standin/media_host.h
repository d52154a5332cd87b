#pragma once
// The routes of the media host: generated covers and banners, the episode streams (the same video
// files, made at build time, under an address per title and episode) and the caption files.

#include "artwork.h"
#include "catalog.h"
#include "reply.h"

#include <httplib.h>

#include <QString>

#include <map>
#include <mutex>

namespace standin {

class MediaHost
{
public:
    MediaHost(const Catalog &catalog, Artwork &artwork, QString mediaDir, double videoSeconds);

    // Holds every answer back this long, as a distant host would (the download benchmark's host).
    void setDelayMs(int delayMs) { m_delayMs = delayMs; }

    Reply handle(const httplib::Request &request);

private:
    Reply file(const QString &relativePath, const std::string &contentType);
    // The offline packages: "/package/short/..." and "/package/long/...", and a live playlist.
    Reply package(const QString &path);

    const Catalog &m_catalog;
    Artwork &m_artwork;
    QString m_mediaDir;
    double m_videoSeconds;
    int m_delayMs = 0;
    std::mutex m_mutex;
    std::map<QString, QByteArray> m_files;
};

} // namespace standin
