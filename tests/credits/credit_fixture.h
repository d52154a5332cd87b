#pragma once
// A ledger over settings in a file of its own, a clock the test moves and a watch history, with a way to
// read it all back the way a relaunch does.

#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/credits/credit_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test {

class Ledger : public testing::Test
{
protected:
    Ledger() { reopenSettings(); }

    // The settings as the next launch reads them from disk.
    void reopenSettings()
    {
        store.reset();
        library.reset();
        if (settings)
            settings->flush();
        settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.json")));
        library = std::make_unique<AnimeLibrary>(*settings, clock);
    }

    CreditStore &open()
    {
        store = std::make_unique<CreditStore>(*settings, clock, *library);
        return *store;
    }

    // Writes a set of texts the way the store keeps its sets.
    void storeTexts(const QString &key, const QStringList &texts)
    {
        settings->setList(key, QJsonArray::fromStringList(texts));
    }

    QStringList notes() const
    {
        QStringList result;
        for (const CreditTx &tx : store->transactions())
            result.append(tx.note);
        return result;
    }

    // A title of `episodes` episodes as the player writes it to the history before it reports.
    void watchedInLibrary(qint64 animeId, qint64 episodes, int episode)
    {
        Anime anime;
        anime.id = animeId;
        anime.title = QStringLiteral("Title %1").arg(animeId);
        anime.episodes = episodes;
        library->recordWatch(anime, episode, QStringLiteral("hun"), 1400, 1440, true);
    }

    QTemporaryDir folder;
    ManualClock clock{QDateTime(QDate(2026, 12, 28), QTime(12, 0), Qt::UTC)};
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AnimeLibrary> library;
    std::unique_ptr<CreditStore> store;
};

} // namespace orvane::test
