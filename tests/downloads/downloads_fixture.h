#pragma once
// A download engine wired as the app wires it, over a client and a stand-in service of its own, with
// helpers that steer the stand-in's stream replies to its offline packages.

#include "client/client_fixture.h"

#include "app/downloads/downloads.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvane::test {

class DownloadsFixture : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        await(catalog->load({}));
        ASSERT_FALSE(catalog->titles().isEmpty());
        anime = catalog->titles().first();
        buildDownloads();
    }

    void TearDown() override
    {
        downloads.reset();
        ClientFixture::TearDown();
    }

    // What a relaunch sees: a new engine over the same folder.
    void buildDownloads()
    {
        downloads.reset();
        MediaFetch::Limits limits;
        limits.retryPause = std::chrono::milliseconds(10);
        downloads
            = std::make_unique<Downloads>(Downloads::Services{*mediaTransfer, SystemClock::instance(), connectivity},
                                          OfflineStore(support()), limits);
        downloads->setSourceResolver([this](Anime a, int episode, QString language, std::stop_token stop) {
            return catalog->resolveDownloadSource(std::move(a), episode, std::move(language), stop);
        });
    }

    static QString support() { return testHome() + QStringLiteral("/support"); }

    // Every stream resolution answers with `reply` from now on.
    void resolveTo(const QJsonObject &reply)
    {
        standin->setFault({.host = QStringLiteral("service"),
                           .path = QStringLiteral("/api/stream/resolve"),
                           .status = 200,
                           .body = QJsonDocument(reply).toJson(QJsonDocument::Compact)});
    }
    QJsonObject packageReply(const QString &package = QStringLiteral("short")) const
    {
        return {
            {QStringLiteral("found"), true},
            {QStringLiteral("type"), QStringLiteral("hls")},
            {QStringLiteral("streamUrl"),
             standin->mediaUrl().toString() + QStringLiteral("/package/") + package + QStringLiteral("/master.m3u8")},
            {QStringLiteral("tracks"),
             QJsonArray{
                 QJsonObject{{QStringLiteral("file"),
                              standin->mediaUrl().toString() + QStringLiteral("/captions/%1/1/en.vtt").arg(anime.id)},
                             {QStringLiteral("label"), QStringLiteral("English")}}}}};
    }

    // Queues one episode and waits until it is saved or failed.
    DownloadItem download(int episode, const QString &language = QStringLiteral("eng"))
    {
        EXPECT_EQ(downloads->enqueue(anime, {episode}, language), 1);
        const auto settled = [&] {
            for (const DownloadItem &item : downloads->items()) {
                if (item.episode == episode && item.language == language
                    && (item.state == DownloadItem::State::Downloaded || item.state == DownloadItem::State::Failed))
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(waitUntil(settled, std::chrono::seconds(60)));
        for (const DownloadItem &item : downloads->items()) {
            if (item.episode == episode && item.language == language)
                return item;
        }
        return {};
    }

    Anime anime;
    std::unique_ptr<Downloads> downloads;
};

} // namespace orvane::test
