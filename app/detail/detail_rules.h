#pragma once
// The rules of the title page as free functions of the shown record: the cleaned synopsis, the status and
// episode texts of the header and the fact tiles, the episode field's number reading, the first unwatched
// episode and the empty state of the episode block. The page's model only applies them.

#include "app/client/anime.h"
#include "app/client/watch_record.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace orvane {

// "Airing" for "RELEASING"; any other code with each word (split by white space) capitalised.
QString statusLabel(const QString &status);

// "Unknown" without a released count; otherwise the released count, followed by " / " and the planned
// count when one is known.
QString episodeSummary(const Anime &anime);

// The year, or an em dash without one.
QString seasonText(const std::optional<qint64> &year);

// A whole decimal number exactly as typed: an optional sign and one or more ASCII digits, nothing else,
// within 64 bits.
std::optional<qint64> parseWholeNumber(const QString &text);

// The sentence that refuses a typed episode outside 1 ... latest.
QString jumpRefusal(qint64 latest);

// The episodes the grid lists: the released count when it is 1 or more.
std::optional<qint64> latestEpisode(const Anime &anime);

// The first episode from 1 to max(latest, 1) that `isCompleted` does not hold; none when all are.
std::optional<qint64> continueEpisode(qint64 latest, const std::function<bool(qint64)> &isCompleted);

// Where the title's watch record leaves off: its episode while that is unfinished, the next one once it is
// finished. Without a record, the ledger's first unfinished episode of `continueEpisode`.
std::optional<qint64> continueEpisode(qint64 latest, const std::optional<WatchRecord> &record,
                                      const std::function<bool(qint64)> &isCompleted);

// The empty state's title for a title without released episodes.
QString noEpisodesTitle(const std::optional<qint64> &availableEpisodes);

// The title's page on the service's site, or nothing when that does not make a valid https address.
std::optional<QUrl> titleWebLink(const QUrl &serviceBase, qint64 animeId);

// The subtitle languages offered, in order: the label shown and the code a resolution sends.
struct SubtitleChoice
{
    QString label;
    QString code;
};
const QList<SubtitleChoice> &subtitleChoices();

} // namespace orvane
