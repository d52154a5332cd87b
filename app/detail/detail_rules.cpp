/*
 * Rules of the title page that need no screen: labels for a title's data, reading a typed episode
 * number, picking the episode to continue with, and the title's web link. They keep no state apart
 * from the constant subtitle list. DetailScreen::jumpToEpisode combines three of them:
 * latestEpisode sets the range, parseWholeNumber reads the field and jumpRefusal words the answer
 * when the number does not fit.
 */
#include "detail_rules.h"

#include <limits>

namespace orvane {

QString statusLabel(const QString &status)
{
    if (status == QLatin1String("RELEASING"))
        return QStringLiteral("Airing");
    QString label = status;
    bool wordStart = true;
    for (QChar &c : label) {
        if (c.isSpace()) {
            wordStart = true;
            continue;
        }
        // The first character after a space, or of the text, goes to upper case and the rest to
        // lower: "FINISHED" becomes "Finished".
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return label;
}

QString episodeSummary(const Anime &anime)
{
    if (!anime.availableEpisodes)
        return QStringLiteral("Unknown");
    // A total below 1 counts as unknown: 5 available episodes give "5", and with a total of 12 "5
    // / 12".
    if (anime.episodes < 1)
        return QString::number(*anime.availableEpisodes);
    return QStringLiteral("%1 / %2").arg(*anime.availableEpisodes).arg(anime.episodes);
}

QString seasonText(const std::optional<qint64> &year)
{
    return year ? QString::number(*year) : QStringLiteral("\u2014");
}

std::optional<qint64> parseWholeNumber(const QString &text)
{
    qsizetype start = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        start = 1;
    }
    // Refuses an empty text and a sign with no digits after it.
    if (start == text.size())
        return std::nullopt;
    // Accumulated towards the negative side, which holds one more value than the positive one.
    qint64 value = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Tests before multiplying, as signed overflow is undefined. With value at
        // -922337203685477580, a digit 8 still fits and lands exactly on the minimum, while a 9
        // moves the bound to -922337203685477579 and is refused.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The minimum has no positive counterpart, so 9223372036854775808 is accepted only with a
    // minus sign.
    if (value == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return -value;
}

QString jumpRefusal(qint64 latest)
{
    return QStringLiteral("Choose an episode from 1 to %1.").arg(latest);
}

std::optional<qint64> latestEpisode(const Anime &anime)
{
    if (anime.availableEpisodes && *anime.availableEpisodes >= 1)
        return anime.availableEpisodes;
    return std::nullopt;
}

std::optional<qint64> continueEpisode(qint64 latest, const std::function<bool(qint64)> &isCompleted)
{
    // Episode 1 is tested even when latest is 0 or less. With latest at 3 and episodes 1 and 3
    // completed, the answer is 2; with all three completed there is none.
    const qint64 bound = latest > 1 ? latest : 1;
    for (qint64 episode = 1; episode <= bound; ++episode) {
        if (!isCompleted(episode))
            return episode;
    }
    return std::nullopt;
}

std::optional<qint64> continueEpisode(qint64 latest, const std::optional<WatchRecord> &record,
                                      const std::function<bool(qint64)> &isCompleted)
{
    if (!record)
        return continueEpisode(latest, isCompleted);
    if (!record->completed)
        return record->episode;
    // Adding 1 to the largest value would overflow. Once a record exists, latest is not consulted:
    // a completed episode 7 gives 8 whether or not 8 is out.
    if (record->episode == std::numeric_limits<qint64>::max())
        return std::nullopt;
    return record->episode + 1;
}

QString noEpisodesTitle(const std::optional<qint64> &availableEpisodes)
{
    // Only a known count of 0 means nothing is released; an absent count gives the other title.
    return availableEpisodes && *availableEpisodes == 0 ? QStringLiteral("No released episodes yet")
                                                        : QStringLiteral("Episode count unavailable");
}

std::optional<QUrl> titleWebLink(const QUrl &serviceBase, qint64 animeId)
{
    if (animeId < 1 || !serviceBase.isValid() || serviceBase.scheme() != QLatin1String("https")
        || serviceBase.host().isEmpty() || !serviceBase.userInfo().isEmpty())
        return std::nullopt;
    QUrl link = serviceBase;
    QString path = link.path();
    // Avoids a double slash at the join: a base path of "/app//" and id 7 give "/app/anime/7".
    while (path.endsWith(u'/'))
        path.chop(1);
    link.setPath(path + QStringLiteral("/anime/") + QString::number(animeId));
    link.setQuery(QString());
    link.setFragment(QString());
    if (!link.isValid())
        return std::nullopt;
    return link;
}

const QList<SubtitleChoice> &subtitleChoices()
{
    // Built once on the first call, so the returned reference stays valid between calls.
    static const QList<SubtitleChoice> choices{
        {QStringLiteral("Hungarian"), QStringLiteral("hun")},
        {QStringLiteral("English"), QStringLiteral("eng")},
        {QStringLiteral("French"), QStringLiteral("fra")},
    };
    return choices;
}

} // namespace orvane
