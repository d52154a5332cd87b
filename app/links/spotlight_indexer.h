#pragma once
// Puts the catalogue's titles into the desktop's search, at most once a day: one entry per title, found by
// its name, genres and a few fixed words, and opened through the "anime-<id>" identifier.

#include "app/client/anime.h"
#include "platform/search_index.h"

#include <QList>
#include <QString>

namespace orvane {

class Clock;
class Settings;

// The entry's description: the release summary for titles with Hungarian subtitles, else the synopsis
// without markup and with its three common entities decoded, cut to 180 characters; "Anime" when empty.
QString spotlightDescription(const Anime &anime);

// The entry for one title. `webOrigin` is the service's web address without a path ("https://host").
SearchEntry spotlightItem(const Anime &anime, const QString &webOrigin);

// The web origin of the configured service address.
QString serviceWebOrigin();

class SpotlightIndexer
{
public:
    static inline const QString indexedAtKey = QStringLiteral("spotlight.indexedAt");
    static inline const QString indexFileName = QStringLiteral("search-index.json");
    static constexpr qsizetype maximumEntries = 300;
    static constexpr double minimumIntervalSeconds = 86400;

    SpotlightIndexer(Settings &settings, Clock &clock, QString indexPath, QString webOrigin = serviceWebOrigin());

    // Replaces the app's title entries with the first 300 of `titles`, unless the list is empty or, without
    // `force`, the last successful run is less than a day old. The time is stored only when the file was
    // written, so a failed run is tried again next time. Returns whether the index was replaced.
    bool index(const QList<Anime> &titles, bool force);

    // The domain of the title entries ("app.orvane.orvane.series").
    static QString titleDomain();

private:
    Settings &m_settings;
    Clock &m_clock;
    SearchIndexFile m_file;
    QString m_webOrigin;
};

} // namespace orvane
