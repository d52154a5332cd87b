/*
 * Turns a subtitle drop into the row that lists show, and maps a language code to one of two fixed
 * colours.
 */
#include "subtitle_rows.h"

#include "app/alerts/alert_rules.h"

namespace orvane {

AlertRow dropRow(const SubtitleDrop &drop, const QDateTime &now)
{
    AlertRow row;
    // A drop without an id still needs a key, so one is joined from series, episode and language:
    // series 21, episode 7 gives "21-7-" plus the language's raw value. Two such drops that agree
    // in all three parts share one key.
    row.key = drop.id.isEmpty()
        ? QStringLiteral("%1-%2-%3").arg(drop.animeID).arg(drop.episode).arg(rawValue(drop.language))
        : drop.id;
    row.animeId = drop.animeID;
    row.title = drop.title;
    row.line = QStringLiteral("Episode %1").arg(drop.episode);
    row.detail = dropRelativeTime(drop.at, now);
    row.pill = rawValue(drop.language).toUpper();
    row.cover = drop.cover.value_or(QUrl());
    row.flag = drop.language == SubtitleLanguage::Hungarian;
    row.accessibleName
        = QStringLiteral("%1, %2 subtitle, %3, %4").arg(drop.title, englishName(drop.language), row.line, row.detail);
    return row;
}

QColor hungarianSubtitleColor()
{
    return QColor::fromRgbF(0.34f, 0.90f, 0.63f);
}

QColor englishSubtitleColor()
{
    return QColor::fromRgbF(0.36f, 0.66f, 1.0f);
}

QColor subtitleLanguageColor(const QString &code)
{
    // Only letter case is ignored: "EN" matches, while "en-US" or an empty code falls to the
    // Hungarian colour.
    return code.compare(QStringLiteral("en"), Qt::CaseInsensitive) == 0 ? englishSubtitleColor()
                                                                        : hungarianSubtitleColor();
}

} // namespace orvane
