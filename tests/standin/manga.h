#pragma once
// The manga the service relays and the MangaDex host: the relay's pages of titles ("/api/manga", with its
// search and "total"), their covers on the service, each title's English chapter feed, the page server's
// answer for a chapter, and the tall page pictures that answer names on the media host.
//
// A few titles are there for the edge cases: one with more chapters than the feed hands out, one whose
// feed fails at its second page, one whose cover is named without a file, one with no cover at all, and
// a reading title whose first chapter has a page that is missing.

#include "reply.h"

#include <httplib.h>

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <vector>

namespace standin {

struct MangaChapterEntry
{
    QString id;
    QString number; // the feed's "chapter" text; empty for a null one
    QString title;
    int pages = 0;
    QString hash;
};

struct MangaEntry
{
    QString id;
    QString title;
    QString status;
    QString coverFile; // empty: a cover relationship without a file name
    bool hasCover = true;
    std::vector<MangaChapterEntry> chapters; // in feed order (ascending)
    int failAtOffset = -1;                   // the feed answers 503 from this offset on
};

class Manga
{
public:
    static constexpr int relayPageSize = 20;
    static constexpr int feedLimit = 100;
    // The titles the tests name.
    static constexpr int longTitle = 0;     // 620 chapters
    static constexpr int brokenTitle = 1;   // 250 chapters, the feed fails at offset 100
    static constexpr int readingTitle = 2;  // three chapters of tall pages, one page missing
    static constexpr int benchTitle = 3;    // a chapter of 20 pages and one of 200
    static constexpr int nameOnlyTitle = 4; // a cover relationship without a file name
    // Page 4 of the reading title's first chapter is missing.
    static constexpr int missingPage = 4;

    Manga();

    // The service's routes: "/api/manga" and "/api/manga-cover/ID/FILE".
    static bool handlesService(const std::string &path);
    Reply service(const httplib::Request &request, const QString &serviceAddress);
    // The MangaDex host's routes; `pagesAddress` is the https host that serves the pictures.
    Reply mangadex(const httplib::Request &request, const QString &pagesAddress);
    // The media host's page pictures: "/data/HASH/FILE" and "/data-saver/HASH/FILE".
    static bool handlesPages(const QString &path);
    Reply pages(const QString &path);

    const std::vector<MangaEntry> &entries() const { return m_entries; }

private:
    QJsonObject titleJson(const MangaEntry &entry) const;
    const MangaChapterEntry *chapter(const QString &id, const MangaEntry **owner = nullptr) const;
    QByteArray page(const QString &hash, int index, bool saver);

    std::vector<MangaEntry> m_entries;
    std::mutex m_mutex;
    std::map<QString, QByteArray> m_pictures;
};

} // namespace standin
