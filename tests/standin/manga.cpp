/*
 * Invents a fixed manga catalogue and answers for it on three hosts: the title list and covers for
 * the service, chapter feeds and page-server lookups for MangaDex, and page pictures for the media
 * host. A client follows ids from one to the next: a title's id leads to its feed, a chapter's id
 * to a hash and file names, and those to the pictures. The constructor builds the entries and the
 * requests just read them. Pictures are drawn on first demand and kept in m_pictures, the one
 * thing requests change, under m_mutex.
 */
#include "manga.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace standin {

namespace {

// Every id below is derived from this value, so a change here changes them all, and ids a client
// saved in an earlier run no longer lead anywhere.
const QUuid idSpace = QUuid::fromString(QStringLiteral("{6c1f5a2e-3d4b-4f0e-9a51-7e2b8c9d0f13}"));

// A version 5 UUID is a hash of the name, so the same name gives the same id in every run. Without
// braces it has 36 characters in lower case, which the cover path's pattern counts on.
QString uuidOf(const QString &name)
{
    return QUuid::createUuidV5(idSpace, name).toString(QUuid::WithoutBraces);
}

const QStringList words{QStringLiteral("Moon"),   QStringLiteral("Lantern"), QStringLiteral("River"),
                        QStringLiteral("Sword"),  QStringLiteral("Garden"),  QStringLiteral("Signal"),
                        QStringLiteral("Harbor"), QStringLiteral("Ember"),   QStringLiteral("Atlas"),
                        QStringLiteral("Comet"),  QStringLiteral("Willow"),  QStringLiteral("Cipher")};
// Sent out as they stand, so a client meets one of the four in capitals.
const QStringList statuses{QStringLiteral("ongoing"), QStringLiteral("COMPLETED"), QStringLiteral("hiatus"),
                           QStringLiteral("cancelled")};

// Makes chapters numbered from 1. The key holds the owner's id as well as the number, so the first
// chapters of two titles get ids of their own.
std::vector<MangaChapterEntry> chapters(const QString &owner, int count, int pages)
{
    std::vector<MangaChapterEntry> list;
    for (int n = 1; n <= count; ++n) {
        const QString key = owner + QStringLiteral("/") + QString::number(n);
        // The hash is padded to 16 hex digits because pages() takes exactly that many: abc becomes
        // 0000000000000abc.
        list.push_back({uuidOf(key), QString::number(n), QStringLiteral("Part %1").arg(n), pages,
                        QString::fromLatin1(QByteArray::number(qHash(key), 16).rightJustified(16, '0'))});
    }
    return list;
}

// The file name of a page, counted from 1: page 4 is p4.jpg. The server lookup lists these names
// and pages() finds the number again by comparing with them. In the third name a raw # would start
// an address's fragment and cut the path short.
QString pageFile(int index)
{
    // The third page's name needs encoding in an address, as the server's names sometimes do.
    return index == 3 ? QStringLiteral("p 3#b.jpg") : QStringLiteral("p%1.jpg").arg(index);
}

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 70);
    return bytes;
}

// A parameter that is absent reads like an empty one. The title list takes that as offset 0, while
// in the feed the number fails to parse and the request is refused.
QString text(const httplib::Request &request, const char *name)
{
    return request.has_param(name) ? QString::fromStdString(request.get_param_value(name)) : QString();
}

// The error shape of the MangaDex paths; the service's paths and the pictures use errorReply()
// instead.
Reply notFound()
{
    return jsonReply(404,
                     QJsonObject{{QStringLiteral("result"), QStringLiteral("error")},
                                 {QStringLiteral("errors"),
                                  QJsonArray{QJsonObject{{QStringLiteral("status"), 404},
                                                         {QStringLiteral("title"), QStringLiteral("Not Found")}}}}});
}

} // namespace

// Fills the list with plain titles by rule, then turns some of them into special cases. Ids come
// from the loop and stay, so a title's special chapters still belong to the id its feed is asked
// by.
Manga::Manga()
{
    constexpr int titles = 45;
    for (int i = 0; i < titles; ++i) {
        MangaEntry entry;
        entry.id = uuidOf(QStringLiteral("manga-%1").arg(i));
        // The two words repeat after 12 titles, so the number at the end keeps titles apart: 0 is
        // "Moon Sword 0", 7 is "Ember River 7" from words 7 and (35 + 3) % 12 = 2.
        entry.title = words[i % words.size()] + u' ' + words[(i * 5 + 3) % words.size()] + u' ' + QString::number(i);
        entry.status = statuses[i % statuses.size()];
        entry.coverFile = uuidOf(QStringLiteral("cover-%1").arg(i)) + QStringLiteral(".jpg");
        // One to six chapters of six pages each: title 7 has 1 + 7 % 6 = 2.
        entry.chapters = chapters(entry.id, 1 + i % 6, 6);
        m_entries.push_back(std::move(entry));
    }
    m_entries[longTitle].title = QStringLiteral("Long Voyage");
    m_entries[longTitle].chapters = chapters(m_entries[longTitle].id, 620, 8);
    m_entries[brokenTitle].title = QStringLiteral("Broken Feed");
    m_entries[brokenTitle].chapters = chapters(m_entries[brokenTitle].id, 250, 8);
    // The feed answers up to offset 99 and gives 503 from 100 on, so a client loses this title's
    // chapters partway through its 250.
    m_entries[brokenTitle].failAtOffset = 100;
    MangaEntry &reading = m_entries[readingTitle];
    reading.title = QStringLiteral("Paper Lantern");
    reading.status = QStringLiteral("ongoing");
    reading.chapters = chapters(reading.id, 3, 6);
    // The chapters now count 1, 1.5, 2, and the middle one has no title. Ids, hashes and the third
    // one's title "Part 3" were made from the old numbers and stay as they are.
    reading.chapters[1].number = QStringLiteral("1.5");
    reading.chapters[1].title.clear();
    reading.chapters[2].number = QStringLiteral("2");
    m_entries[benchTitle].title = QStringLiteral("Long Strip");
    m_entries[benchTitle].chapters = chapters(m_entries[benchTitle].id, 2, 20);
    // 200 is also as far as pages() searches for a file name; a longer chapter would need that
    // limit raised with it.
    m_entries[benchTitle].chapters[1].pages = 200;
    // This title keeps its cover entry but without a file name, whereas the next one has no cover
    // entry at all; titleJson() shows the two differently.
    m_entries[nameOnlyTitle].coverFile.clear();
    m_entries[5].hasCover = false;
    // A cover whose file name must be encoded as one path segment.
    m_entries[6].coverFile = QStringLiteral("front cover #2.jpg");
}

// The list's path has to match whole and the covers' by prefix, so other paths that merely begin
// with /api/manga stay with the service's own API.
bool Manga::handlesService(const std::string &path)
{
    return path == "/api/manga" || path.starts_with("/api/manga-cover/");
}

// The author comes first in the relationships, so a client has to look for the cover by its type.
// A cover appears in one of three ways: with its file name, without attributes, or not at all.
QJsonObject Manga::titleJson(const MangaEntry &entry) const
{
    QJsonArray relationships{QJsonObject{{QStringLiteral("id"), uuidOf(entry.id + QStringLiteral("/author"))},
                                         {QStringLiteral("type"), QStringLiteral("author")}}};
    if (entry.hasCover) {
        QJsonObject cover{{QStringLiteral("id"), uuidOf(entry.id + QStringLiteral("/cover"))},
                          {QStringLiteral("type"), QStringLiteral("cover_art")}};
        if (!entry.coverFile.isEmpty())
            cover.insert(QStringLiteral("attributes"), QJsonObject{{QStringLiteral("fileName"), entry.coverFile}});
        relationships.append(cover);
    }
    return {{QStringLiteral("id"), entry.id},
            {QStringLiteral("type"), QStringLiteral("manga")},
            {QStringLiteral("attributes"),
             QJsonObject{{QStringLiteral("title"), QJsonObject{{QStringLiteral("en"), entry.title}}},
                         {QStringLiteral("status"), entry.status}}},
            {QStringLiteral("relationships"), relationships}};
}

// Answers the title list, with search and paging, and the cover pictures; any other method than
// GET or HEAD gets 405.
Reply Manga::service(const httplib::Request &request, const QString &serviceAddress)
{
    Q_UNUSED(serviceAddress)
    if (request.method != "GET" && request.method != "HEAD")
        return errorReply(405, QStringLiteral("Method not allowed."));
    if (request.path == "/api/manga") {
        // Starts as true because an empty offset skips the parsing. "abc" fails in toInt() and -1
        // fails the range check; both get 400.
        bool ok = true;
        const QString offsetText = text(request, "offset");
        const int offset = offsetText.isEmpty() ? 0 : offsetText.toInt(&ok);
        if (!ok || offset < 0)
            return errorReply(400, QStringLiteral("Invalid offset."));
        const QString query = text(request, "q");
        // The search runs before the paging, so `total` counts all matches and an offset past the
        // last one gives an empty list, not an error. The pointers stay good because m_entries
        // does not change after construction.
        std::vector<const MangaEntry *> matching;
        for (const MangaEntry &entry : m_entries) {
            if (query.isEmpty() || entry.title.contains(query, Qt::CaseInsensitive))
                matching.push_back(&entry);
        }
        QJsonArray data;
        for (int i = offset; i < int(matching.size()) && i < offset + relayPageSize; ++i)
            data.append(titleJson(*matching[size_t(i)]));
        return jsonReply(200,
                         QJsonObject{{QStringLiteral("data"), data},
                                     {QStringLiteral("total"), qint64(matching.size())},
                                     {QStringLiteral("limit"), relayPageSize},
                                     {QStringLiteral("offset"), offset}});
    }
    // "/api/manga-cover/ID/FILE.256.jpg"
    const QString path = QString::fromStdString(request.path);
    // The file name in the middle keeps its own ending: "front cover #2.jpg.256.jpg" gives "front
    // cover #2.jpg". Since the group needs at least one character, a title without a file name can
    // never match.
    static const QRegularExpression coverPath(QStringLiteral(R"(^/api/manga-cover/([0-9a-f-]{36})/(.+)\.256\.jpg$)"));
    const auto match = coverPath.match(path);
    if (!match.hasMatch())
        return errorReply(404, QStringLiteral("No such cover."));
    for (const MangaEntry &entry : m_entries) {
        // Both the id and the file name must fit, so another title's file name under this id ends
        // in 404.
        if (entry.id != match.captured(1) || entry.coverFile != match.captured(2))
            continue;
        // Held while drawing and until the answer has its bytes. A second request for the same
        // cover waits and then finds it made. Pages share this map, but their keys begin with a
        // hash and these with a slash, so the two cannot meet.
        const std::lock_guard lock(m_mutex);
        QByteArray &bytes = m_pictures[path];
        if (bytes.isEmpty()) {
            QImage image(256, 364, QImage::Format_RGB32);
            // The colours come from the title's id, so a cover can be told from others and looks
            // the same each time it is drawn.
            const uint seed = qHash(entry.id);
            image.fill(QColor::fromHsv(int(seed % 360), 150, 170));
            QPainter painter(&image);
            painter.fillRect(QRect(0, 250, 256, 114), QColor::fromHsv(int((seed / 7) % 360), 200, 90));
            painter.setBrush(QColor(255, 255, 255, 200));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint(128, 140), 60, 60);
            // Painting has to be finished before the image is encoded.
            painter.end();
            bytes = jpeg(image);
        }
        return {200, bytes, "image/jpeg", {{"Cache-Control", "max-age=86400"}}};
    }
    return errorReply(404, QStringLiteral("No such cover."));
}

// Searches all titles for a chapter id; nullptr when there is none. `owner` may be null and is set
// only on a find. Both pointers lead into m_entries, so the caller must not keep them longer than
// this object.
const MangaChapterEntry *Manga::chapter(const QString &id, const MangaEntry **owner) const
{
    for (const MangaEntry &entry : m_entries) {
        for (const MangaChapterEntry &chapter : entry.chapters) {
            if (chapter.id == id) {
                if (owner)
                    *owner = &entry;
                return &chapter;
            }
        }
    }
    return nullptr;
}

Reply Manga::mangadex(const httplib::Request &request, const QString &pagesAddress)
{
    if (request.method != "GET")
        return errorReply(405, QStringLiteral("Method not allowed."));
    const QString path = QString::fromStdString(request.path);
    static const QRegularExpression feedPath(QStringLiteral(R"(^/manga/([^/]+)/feed$)"));
    if (const auto match = feedPath.match(path); match.hasMatch()) {
        // An unknown title gives 404 before the parameters are looked at, so even a malformed
        // request for it gets that answer.
        const MangaEntry *entry = nullptr;
        for (const MangaEntry &candidate : m_entries) {
            if (candidate.id == match.captured(1))
                entry = &candidate;
        }
        if (!entry)
            return notFound();
        // The parameters arrive with their brackets raw or encoded; the server reads both alike.
        bool limitOk = false;
        // Unlike the title list's offset, both numbers are required: text() gives an empty string
        // for a missing one, which toInt() refuses, and the answer is 400.
        bool offsetOk = false;
        const int limit = text(request, "limit").toInt(&limitOk);
        const int offset = text(request, "offset").toInt(&offsetOk);
        if (!limitOk || !offsetOk || limit < 1 || limit > feedLimit || offset < 0
            || text(request, "translatedLanguage[]") != u"en" || text(request, "order[chapter]") != u"asc")
            return jsonReply(400, QJsonObject{{QStringLiteral("result"), QStringLiteral("error")}});
        // A negative failAtOffset means that the feed does not fail.
        if (entry->failAtOffset >= 0 && offset >= entry->failAtOffset)
            return jsonReply(503, QJsonObject{{QStringLiteral("result"), QStringLiteral("error")}});
        // Like the real feed, it stops handing out chapters past its window of 500.
        const int window = std::min<int>(int(entry->chapters.size()), 500 + feedLimit);
        QJsonArray data;
        for (int i = offset; i < window && i < offset + limit; ++i) {
            const MangaChapterEntry &chapter = entry->chapters[size_t(i)];
            // A missing title or number goes out as JSON null with its key present, not as an
            // empty string; the untitled chapter 1.5 shows this.
            QJsonObject attributes{{QStringLiteral("title"),
                                    chapter.title.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(chapter.title)},
                                   {QStringLiteral("pages"), chapter.pages},
                                   {QStringLiteral("translatedLanguage"), QStringLiteral("en")}};
            attributes.insert(QStringLiteral("chapter"),
                              chapter.number.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(chapter.number));
            data.append(QJsonObject{{QStringLiteral("id"), chapter.id},
                                    {QStringLiteral("type"), QStringLiteral("chapter")},
                                    {QStringLiteral("attributes"), attributes}});
        }
        // `total` counts all chapters, also those beyond the window, so a client that pages on
        // until it has them all can meet an empty list first and must stop there.
        return jsonReply(200,
                         QJsonObject{{QStringLiteral("result"), QStringLiteral("ok")},
                                     {QStringLiteral("data"), data},
                                     {QStringLiteral("limit"), limit},
                                     {QStringLiteral("offset"), offset},
                                     {QStringLiteral("total"), qint64(entry->chapters.size())}});
    }
    static const QRegularExpression serverPath(QStringLiteral(R"(^/at-home/server/([^/]+)$)"));
    // Turns a chapter id into what a client needs for the pictures: base address, /data/ or
    // /data-saver/, hash and file name, joined into the path that pages() takes apart.
    if (const auto match = serverPath.match(path); match.hasMatch()) {
        const MangaEntry *owner = nullptr;
        const MangaChapterEntry *found = chapter(match.captured(1), &owner);
        if (!found)
            return notFound();
        QJsonArray files;
        for (int i = 1; i <= found->pages; ++i)
            files.append(pageFile(i));
        // The reading title's middle chapter comes in reduced size only.
        const bool saverOnly = owner == &m_entries[readingTitle] && found == &owner->chapters[1];
        // Both lists hold the same names, since the folder in the path picks the size. A chapter
        // in reduced size only has an empty `data`, and the client has to fall back to
        // `dataSaver`.
        return jsonReply(200,
                         QJsonObject{{QStringLiteral("result"), QStringLiteral("ok")},
                                     {QStringLiteral("baseUrl"), pagesAddress},
                                     {QStringLiteral("chapter"),
                                      QJsonObject{{QStringLiteral("hash"), found->hash},
                                                  {QStringLiteral("data"), saverOnly ? QJsonArray() : files},
                                                  {QStringLiteral("dataSaver"), files}}}});
    }
    return notFound();
}

// Wider than the pattern in pages(): a malformed path under these folders is still taken here and
// ends in 404 instead of going to the media host.
bool Manga::handlesPages(const QString &path)
{
    return path.startsWith(QLatin1String("/data/")) || path.startsWith(QLatin1String("/data-saver/"));
}

Reply Manga::pages(const QString &path)
{
    static const QRegularExpression pagePath(QStringLiteral(R"(^/(data|data-saver)/([0-9a-f]{16})/(.+)$)"));
    const auto match = pagePath.match(path);
    if (!match.hasMatch())
        return errorReply(404, QStringLiteral("No such page."));
    const QString hash = match.captured(2);
    int index = 0;
    // Finds the page number by trying each name. An unknown name leaves 0, which the check below
    // refuses; so does "p3.jpg", because the third page has another name.
    for (int i = 1; i <= 200 && !index; ++i) {
        if (pageFile(i) == match.captured(3))
            index = i;
    }
    const MangaChapterEntry *found = nullptr;
    const MangaEntry *owner = nullptr;
    for (const MangaEntry &entry : m_entries) {
        for (const MangaChapterEntry &chapter : entry.chapters) {
            if (chapter.hash == hash) {
                found = &chapter;
                owner = &entry;
            }
        }
    }
    // The search above knows nothing of the chapter's length, so p7.jpg is found as 7 and refused
    // here for a chapter of six pages.
    if (!found || index < 1 || index > found->pages)
        return errorReply(404, QStringLiteral("No such page."));
    // The server lookup lists every page of this chapter, yet this one is refused, so a reader
    // meets a hole in a chapter that otherwise loads.
    if (owner == &m_entries[readingTitle] && found == &owner->chapters[0] && index == missingPage)
        return errorReply(404, QStringLiteral("No such page."));
    return {
        200, page(hash, index, match.captured(1) == u"data-saver"), "image/jpeg", {{"Cache-Control", "max-age=86400"}}};
}

// Draws a page once and keeps it. The key ends in s or f, so the reduced and the full size are
// kept apart. The lock covers the drawing too, so two requests for one page draw it once, and
// other pictures wait meanwhile.
QByteArray Manga::page(const QString &hash, int index, bool saver)
{
    const QString key = hash + u'/' + QString::number(index) + (saver ? u's' : u'f');
    const std::lock_guard lock(m_mutex);
    QByteArray &bytes = m_pictures[key];
    if (!bytes.isEmpty())
        return bytes;
    // Tall strips; the second page is taller than any texture a graphics driver takes in one piece.
    const int width = saver ? 400 : 800;
    // The height shrinks with the width, so both sizes have the same shape: page 2 is 800 by 24000
    // or 400 by 12000, the others 800 by 2400 or 400 by 1200. Multiplying before dividing keeps
    // the integers exact.
    const int height = (index == 2 ? 24000 : 2400) * width / 800;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(246, 242, 232));
    QPainter painter(&image);
    const uint seed = qHash(hash);
    // One band for each 300 pixels: 8 on a full page, 80 on the tall second one, 4 on a reduced
    // page.
    const int bands = height / 300;
    for (int band = 0; band < bands; ++band) {
        // The hue moves by 37 from page to page and by 11 from band to band, so neighbours differ.
        // This matters most past page 20, where the row of marks stops growing.
        const QColor ink = QColor::fromHsv(int((seed + uint(index) * 37 + uint(band) * 11) % 360), 90, 200);
        painter.fillRect(QRect(width / 16, band * 300 + 30, width * 7 / 8, 240), ink);
        // The page's number as a row of marks, so that a picture tells which page it is.
        for (int mark = 0; mark < std::min(index, 20); ++mark)
            painter.fillRect(QRect(width / 16 + 8 + mark * 18, band * 300 + 44, 12, 12), Qt::black);
    }
    // The painter has to let go of the image before it is encoded, as with the covers.
    painter.end();
    bytes = jpeg(image);
    return bytes;
}

} // namespace standin
