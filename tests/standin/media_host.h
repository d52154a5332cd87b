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

    Reply handle(const httplib::Request &request);

private:
    Reply file(const QString &relativePath, const std::string &contentType);

    const Catalog &m_catalog;
    Artwork &m_artwork;
    QString m_mediaDir;
    double m_videoSeconds;
    std::mutex m_mutex;
    std::map<QString, QByteArray> m_files;
};

} // namespace standin
