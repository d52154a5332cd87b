// The relay's pages, the MangaDex feed and page server, against the stand-in.

#include "tests/client/client_fixture.h"

#include "app/manga/manga_relay.h"
#include "app/manga/mangadex_client.h"

#include <QUrlQuery>

using namespace orvane;
using namespace orvane::test;

namespace {

class MangaCalls : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
        // The app's one transfer, which holds the service's cookies.
        mangadex = std::make_unique<MangaDexClient>(*transfer, standin->mangadexUrl());
    }

    MangaTitle titleNamed(const QString &name)
    {
        const MangaPage page = await(fetchMangaPage(*api, 0, name, {}));
        EXPECT_EQ(page.titles.size(), 1);
        return page.titles.value(0);
    }

    QList<qint64> feedOffsets() const
    {
        QList<qint64> offsets;
        for (const QJsonObject &request : standin->requests()) {
            if (request[u"host"].toString() == u"mangadex" && request[u"path"].toString().endsWith(u"/feed"))
                offsets << request[u"query"][u"offset"].toString().toLongLong();
        }
        return offsets;
    }

    std::unique_ptr<MangaDexClient> mangadex;
};

TEST_F(MangaCalls, RelayPagesSearchAndCovers)
{
    const MangaPage first = await(fetchMangaPage(*api, 0, QString(), {}));
    EXPECT_EQ(first.titles.size(), 20);
    EXPECT_EQ(first.total, 45);
    const MangaPage last = await(fetchMangaPage(*api, 40, QString(), {}));
    EXPECT_EQ(last.titles.size(), 5);
    // "q" goes as typed, spaces and all, and "offset" always.
    const MangaPage found = await(fetchMangaPage(*api, 0, QStringLiteral("paper lantern"), {}));
    ASSERT_EQ(found.titles.size(), 1);
    EXPECT_EQ(found.titles[0].title, u"Paper Lantern");
    const QJsonObject sent = standin->requests(QStringLiteral("service"), QStringLiteral("/api/manga")).last();
    EXPECT_EQ(sent[u"query"][u"q"].toString(), u"paper lantern");
    EXPECT_EQ(sent[u"query"][u"offset"].toString(), u"0");
    EXPECT_FALSE(standin->requests(QStringLiteral("service"), QStringLiteral("/api/manga"))
                     .first()[u"query"]
                     .toObject()
                     .contains(u"q"));

    // Every cover named with a file is on the service and loads, the one that needs encoding too.
    int covers = 0;
    for (const MangaPage &page : {first, await(fetchMangaPage(*api, 20, QString(), {}))}) {
        for (const MangaTitle &title : page.titles) {
            if (!title.cover)
                continue;
            EXPECT_EQ(title.cover->host(), standin->serviceUrl().host());
            TransferRequest request;
            request.url = *title.cover;
            const TransferReply reply = await(transfer->send(request, {}));
            EXPECT_EQ(reply.status, 200) << title.cover->toString().toStdString();
            ++covers;
        }
    }
    EXPECT_EQ(covers, 38); // of 40: one names no file, one has no cover at all
}

TEST_F(MangaCalls, ServiceFailureKeepsItsText)
{
    standin->setFault(
        {.path = QStringLiteral("/api/manga"), .status = 500, .body = QByteArray(R"({"error":"The relay is down."})")});
    EXPECT_EQ(failureOf(fetchMangaPage(*api, 0, QString(), {})), u"The relay is down.");
    standin->setFault({.path = QStringLiteral("/api/manga"), .status = 200, .body = QByteArray("[1,2]")});
    EXPECT_EQ(failureOf(fetchMangaPage(*api, 0, QString(), {})), u"Unsupported server response.");
    standin->setFault({.path = QStringLiteral("/api/manga"), .status = 200, .body = QByteArray(R"({"data":{}})")});
    const MangaPage empty = await(fetchMangaPage(*api, 0, QString(), {}));
    EXPECT_TRUE(empty.titles.isEmpty());
    EXPECT_FALSE(empty.total);
}

TEST_F(MangaCalls, FeedStopsAtFiveRequests)
{
    const MangaTitle title = titleNamed(QStringLiteral("Long Voyage"));
    const QList<MangaChapter> chapters = await(mangadex->fetchChapters(title.id, {}));
    EXPECT_EQ(chapters.size(), 500);
    EXPECT_EQ(chapters.first().label, u"1");
    EXPECT_EQ(chapters.last().label, u"500");
    EXPECT_EQ(feedOffsets(), (QList<qint64>{0, 100, 200, 300, 400}));
    // The stand-in reads the brackets as the feed's parameters, and it checks them: sent encoded.
    const QUrl address = mangadex->feedURL(title.id, 0);
    EXPECT_TRUE(address.toString(QUrl::FullyEncoded).contains(u"translatedLanguage%5B%5D=en&order%5Bchapter%5D=asc"));
}

TEST_F(MangaCalls, FeedTakesRawBracketsAlike)
{
    const MangaTitle title = titleNamed(QStringLiteral("Paper Lantern"));
    QUrl raw(standin->mangadexUrl().toString() + QStringLiteral("/manga/") + title.id
             + QStringLiteral("/feed?limit=100&offset=0&translatedLanguage[]=en&order[chapter]=asc"));
    const QJsonObject reply = await(mangadex->requestJSON(raw, {}));
    EXPECT_EQ(reply[u"data"].toArray().size(), 3);
}

TEST_F(MangaCalls, FailedFeedPageFailsTheWholeFeed)
{
    const MangaTitle title = titleNamed(QStringLiteral("Broken Feed"));
    EXPECT_EQ(failureOf(mangadex->fetchChapters(title.id, {})), u"MangaDex is not responding right now.");
    EXPECT_EQ(feedOffsets(), (QList<qint64>{0, 100}));
}

TEST_F(MangaCalls, ServiceCookieNeverReachesMangaDex)
{
    signInDemo();
    ASSERT_FALSE(transfer->cookies().cookiesForUrl(standin->serviceUrl()).isEmpty());
    const MangaTitle title = titleNamed(QStringLiteral("Paper Lantern"));
    const QList<MangaChapter> chapters = await(mangadex->fetchChapters(title.id, {}));
    ASSERT_EQ(chapters.size(), 3);
    const QList<QUrl> pages = await(mangadex->fetchPages(chapters[0].id, {}));
    bool sawMangaDex = false;
    for (const QJsonObject &request : standin->requests()) {
        if (request[u"host"].toString() != u"mangadex")
            continue;
        sawMangaDex = true;
        EXPECT_FALSE(request[u"hasCookie"].toBool()) << request[u"path"].toString().toStdString();
        EXPECT_TRUE(request[u"headers"][u"user-agent"].toString().startsWith(u"OrvaneAnime/"));
        EXPECT_EQ(request[u"headers"][u"accept"].toString(), u"application/json");
    }
    EXPECT_TRUE(sawMangaDex);
    EXPECT_FALSE(pages.isEmpty());
}

TEST_F(MangaCalls, ChaptersInOrderAndTheirPages)
{
    const MangaTitle title = titleNamed(QStringLiteral("Paper Lantern"));
    const QList<MangaChapter> chapters = await(mangadex->fetchChapters(title.id, {}));
    ASSERT_EQ(chapters.size(), 3);
    EXPECT_EQ(chapters[0].label, u"1");
    EXPECT_EQ(chapters[1].label, u"1.5");
    EXPECT_EQ(chapters[1].title, u"");
    EXPECT_EQ(chapters[2].label, u"2");
    EXPECT_EQ(chapters[0].pages, 6);

    const QList<QUrl> pages = await(mangadex->fetchPages(chapters[0].id, {}));
    ASSERT_EQ(pages.size(), 6);
    // The pages are on the server the reply names, not on MangaDex, and the odd name arrives whole.
    QList<int> statuses;
    for (const QUrl &page : pages) {
        EXPECT_EQ(page.host(), standin->mediaUrl().host());
        EXPECT_TRUE(page.path().startsWith(u"/data/"));
        TransferRequest request;
        request.url = page;
        request.cookies = false;
        request.maxBytes = 32 * 1024 * 1024;
        statuses << await(transfer->send(request, {})).status;
    }
    EXPECT_EQ(statuses, (QList<int>{200, 200, 200, 404, 200, 200}));
    // The middle chapter has only reduced pages.
    const QList<QUrl> reduced = await(mangadex->fetchPages(chapters[1].id, {}));
    EXPECT_TRUE(reduced.first().path().startsWith(u"/data-saver/"));
}

TEST_F(MangaCalls, PageServerFailures)
{
    for (const char *id : {"", ".", ".."})
        EXPECT_EQ(failureOf(mangadex->fetchPages(QString::fromLatin1(id), {})), u"Invalid chapter.") << id;
    // Encoded as one segment, a slash stays inside the id and asks the server about no other path.
    EXPECT_EQ(failureOf(mangadex->fetchPages(QStringLiteral("../manga"), {})),
              u"MangaDex is not responding right now.");
    EXPECT_EQ(standin->requests(QStringLiteral("mangadex"), QStringLiteral("/at-home/server/../manga")).size(), 1);
    standin->setFault({.host = QStringLiteral("mangadex"),
                       .path = QStringLiteral("/at-home/server/c1"),
                       .status = 200,
                       .body = QByteArray(R"({"baseUrl":"https://x.test","chapter":{"hash":"h","data":[]}})")});
    EXPECT_EQ(failureOf(mangadex->fetchPages(QStringLiteral("c1"), {})), u"This chapter has no readable pages.");
    standin->setFault({.host = QStringLiteral("mangadex"),
                       .path = QStringLiteral("/at-home/server/c1"),
                       .status = 200,
                       .body = QByteArray("not json")});
    EXPECT_EQ(failureOf(mangadex->fetchPages(QStringLiteral("c1"), {})),
              u"MangaDex sent a reply that could not be read.");
    standin->setFault({.host = QStringLiteral("mangadex"),
                       .path = QStringLiteral("/at-home/server/c1"),
                       .status = 200,
                       .body = QByteArray("[]")});
    EXPECT_EQ(failureOf(mangadex->fetchPages(QStringLiteral("c1"), {})), u"MangaDex is not responding right now.");
}

} // namespace
