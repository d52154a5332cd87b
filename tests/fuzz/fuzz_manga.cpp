// The manga readers over any bytes: the relay's page of titles, the chapter feed, the page server's reply
// and a stored reading position. A title has a UUID and a cover on the service's host under one path
// segment per part; a chapter's label reads back as its number; page addresses are secure and keep the
// hash and each file name as one segment that never leads out of the chapter; a reading position reads
// back as itself once written, through the settings too.

#include "fuzz_support.h"

#include "app/manga/manga_chapter.h"
#include "app/manga/manga_relay.h"
#include "app/manga/mangadex_client.h"
#include "app/manga/reading_progress.h"
#include "platform/failure.h"
#include "platform/settings.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace orvane;
using orvane::fuzz::require;

namespace {

const QUrl serviceBase(QStringLiteral("https://service.test"));

bool isSecure(const QUrl &url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() && url.userInfo().isEmpty();
}

// Whether resolving the address, as a server does, leaves its path as it is.
bool staysPut(const QUrl &url)
{
    return url.adjusted(QUrl::NormalizePathSegments) == url;
}

bool isDotSegment(const QString &segment)
{
    return segment == u"." || segment == u"..";
}

void checkRelayPage(const QByteArray &body, bool isObject)
{
    MangaPage page;
    try {
        page = readMangaPage(body, serviceBase);
    } catch (const AppFailure &) {
        require(!isObject, "only a body that is no JSON object is refused");
        return;
    }
    require(isObject, "a body that is no JSON object is refused");
    for (const MangaTitle &title : page.titles) {
        require(isUuidText(title.id), "a title's id is a UUID");
        require(!title.title.isNull(), "a title has a name");
        (void)title.statusLabel();
        if (!title.cover)
            continue;
        require(isSecure(*title.cover) && title.cover->host() == serviceBase.host(),
                "a cover is a secure address on the service's host");
        const QStringList segments = title.cover->path(QUrl::FullyEncoded).split(u'/');
        require(segments.size() == 5 && segments[1] == u"api" && segments[2] == u"manga-cover"
                    && QUrl::fromPercentEncoding(segments[3].toUtf8()) == title.id && staysPut(*title.cover),
                "a cover's id and file name are one path segment each");
    }
}

void checkFeed(const QJsonObject &reply)
{
    QList<MangaChapter> chapters;
    for (const QJsonValue &element : reply.value(u"data").toArray()) {
        if (!element.isObject())
            continue;
        if (auto chapter = MangaChapter::parse(element.toObject()))
            chapters.append(std::move(*chapter));
    }
    for (const MangaChapter &chapter : chapters) {
        require(std::isfinite(chapter.number), "a chapter's number is finite");
        require(chapterNumber(chapter.label) == chapter.number, "a chapter's label reads back as its number");
    }
    sortChapters(chapters);
    require(std::is_sorted(chapters.begin(), chapters.end(), chapterBefore), "chapters sort in chapter order");
}

void checkPageServer(const QJsonObject &reply)
{
    QList<QUrl> pages;
    try {
        pages = chapterPageAddresses(reply);
    } catch (const AppFailure &) {
        return;
    }
    require(!pages.isEmpty(), "a chapter that reads has pages");
    const QString hash = reply.value(u"chapter").toObject().value(u"hash").toString();
    const QUrl base(reply.value(u"baseUrl").toString());
    for (const QUrl &page : pages) {
        require(isSecure(page), "a page address is secure");
        if (base.hasQuery() || base.hasFragment())
            continue; // the pieces after such a base are not in the path
        const QStringList segments = page.path(QUrl::FullyEncoded).split(u'/');
        require(segments.size() >= 3, "a page address has its folder, hash and name");
        const QString hashSegment = QUrl::fromPercentEncoding(segments[segments.size() - 2].toUtf8());
        const QString nameSegment = QUrl::fromPercentEncoding(segments.back().toUtf8());
        require(hashSegment == hash, "a page's hash is one path segment");
        require(!isDotSegment(hashSegment) && !isDotSegment(nameSegment),
                "a page address never leads out of its chapter's folder once resolved");
    }
}

void checkReadingPosition(const QString &stored)
{
    const std::optional<ReadingPosition> position = parseReadingProgress(stored);
    if (!position)
        return;
    require(!position->chapterId.isEmpty() && !position->chapterId.contains(u'|'),
            "a position's chapter is one piece, not empty");
    require(parseReadingProgress(position->chapterId + u'|' + QString::number(position->page)) == position,
            "a position reads back as itself once written");
    Settings settings{QString()};
    saveReadingProgress(settings, QStringLiteral("m"), position->chapterId, position->page);
    require(readingProgress(settings, QStringLiteral("m")) == position, "a saved position reads back as itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<QJsonObject> reply = fuzz::objectOf(data, size);
    checkRelayPage(fuzz::bytesOf(data, size), reply.has_value());
    if (reply) {
        checkFeed(*reply);
        checkPageServer(*reply);
    }
    checkReadingPosition(fuzz::textOf(data, size));
    return 0;
}
