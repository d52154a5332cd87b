/*
 * Measures and empties storage folders, ranks watched series and words a line of statistics for
 * sharing. StorageSectionModel keeps the figures of its last scan, so its sizes read zero until
 * scan() has run and go stale until it runs again. ProfileCards keeps no figures: it reads the
 * credit store and the library at each call and passes on their change signals as its own.
 */
#include "profile_cards.h"

#include "app/client/anime_library.h"
#include "app/credits/credit_store.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <cmath>

namespace orvane {

namespace {
constexpr int topSeriesCount = 3;
// NoDotAndDotDot is vital to removeFolderEntries: with ".." in the listing it would recursively
// delete the parent folder.
constexpr QDir::Filters everyEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
} // namespace

QStringList folderEntries(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList paths;
    for (const QFileInfo &info : dir.entryInfoList(everyEntry))
        paths.append(info.filePath());
    return paths;
}

int removeFolderEntries(const QString &folder)
{
    int removed = 0;
    for (const QString &path : folderEntries(folder)) {
        const QFileInfo info(path);
        // isDir() follows symbolic links, so without the isSymLink() test a link to a folder would
        // have its target emptied; this way only the link goes. A folder counts as one removal,
        // and one removed only in part is not counted.
        const bool gone = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
        if (gone)
            ++removed;
    }
    return removed;
}

QString fileSizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

StorageSectionModel::StorageSectionModel(QString captionFolder, QString mediaFolder, QObject *parent)
    : QObject(parent), m_captionFolder(std::move(captionFolder)), m_mediaFolder(std::move(mediaFolder))
{
}

QString StorageSectionModel::captionsText() const
{
    return QStringLiteral("%1 files · %2").arg(m_captions).arg(fileSizeText(m_captionBytes));
}

void StorageSectionModel::scan()
{
    const QStringList entries = folderEntries(m_captionFolder);
    m_captions = int(entries.size());
    // Reset first, because the loop adds to the field and a second scan would otherwise double the
    // size.
    m_captionBytes = 0;
    for (const QString &entry : entries)
        m_captionBytes += diskUsage(entry);
    m_mediaBytes = diskUsage(m_mediaFolder);
    emit changed();
}

void StorageSectionModel::clearCaptions()
{
    const int removed = removeFolderEntries(m_captionFolder);
    // Set before scan(), whose changed signal is the only one that announces this text too.
    m_cleared = QStringLiteral("Removed %1 cached subtitle files.").arg(removed);
    scan();
}

QList<TopSeriesRow> topSeries(const QList<WatchTick> &watchLog, const QList<WatchRecord> &history)
{
    QList<std::pair<qint64, double>> totals; // in the order the series first appear in the log
    QHash<qint64, qsizetype> place;
    for (const WatchTick &tick : watchLog) {
        // A bad tick counts as 0 but still enters its series; a NaN total would also break the
        // ordering the sort relies on.
        const double seconds = std::isfinite(tick.seconds) && tick.seconds > 0 ? tick.seconds : 0;
        const auto found = place.constFind(tick.animeID);
        if (found == place.cend()) {
            // The size before the append is the index the new total will get.
            place.insert(tick.animeID, totals.size());
            totals.append({tick.animeID, seconds});
        } else {
            totals[*found].second += seconds;
        }
    }
    // Largest first; equal totals by their first place in the log, which `place` keeps.
    std::sort(totals.begin(), totals.end(), [&place](const auto &a, const auto &b) {
        // After sorting, `place` no longer gives positions in `totals`, only the tie-break, needed
        // because std::sort is not stable. Ticks A 60, B 120, A 60 total 120 each, and A leads
        // with place 0.
        return a.second != b.second ? a.second > b.second : place.value(a.first) < place.value(b.first);
    });

    QList<TopSeriesRow> rows;
    for (const auto &[animeId, seconds] : std::as_const(totals)) {
        // Takes the first match, so the history must list a series' newest record first.
        const auto record = std::find_if(history.cbegin(), history.cend(),
                                         [id = animeId](const WatchRecord &r) { return r.anime.id == id; });
        if (record == history.cend())
            continue;
        // The position comes from the rows kept so far, so a skipped series leaves no gap in the
        // numbering. Minutes are cut, not rounded: 119 seconds give 1.
        rows.append({record->anime, qint64(seconds / 60), int(rows.size()) + 1});
        if (rows.size() == topSeriesCount)
            break;
    }
    return rows;
}

QString shareStatsText(qint64 xp, qint64 episodesCompleted, double totalSeconds, qint64 seriesCompleted)
{
    const double hours = std::isfinite(totalSeconds) ? totalSeconds / 3600 : 0;
    return QStringLiteral("OrvaneAnime · Level %1 · %2 episodes watched · %3 hours · %4 series finished")
        .arg(CreditStore::levelFor(xp))
        .arg(episodesCompleted)
        .arg(QString::number(hours, 'f', 1))
        .arg(seriesCompleted);
}

ProfileCards::ProfileCards(CreditStore &credits, AnimeLibrary &library, QObject *parent)
    : QObject(parent), m_credits(credits), m_library(library)
{
    connect(&m_credits, &CreditStore::changed, this, &ProfileCards::changed);
    connect(&m_library, &AnimeLibrary::historyChanged, this, &ProfileCards::changed);
}

QList<TopSeriesRow> ProfileCards::topRows() const
{
    return topSeries(m_credits.watchLog(), m_library.history());
}

QString ProfileCards::shareText() const
{
    return shareStatsText(m_credits.xp(), m_credits.episodesCompleted(), m_credits.totalSeconds(),
                          m_credits.seriesCompleted());
}

void ProfileCards::shareStats()
{
    m_share.share(shareLabel(), shareText());
}

} // namespace orvane
