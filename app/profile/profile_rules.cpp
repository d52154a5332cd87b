// The Profile tab's rules.

#include "profile_rules.h"

#include "app/decorations/decoration.h"

#include <QUrl>

namespace orvane {

// Turns plain inputs into the values and texts the Profile tab shows, keeping no state of its own.
// The badge chips combine the earned badges with their colours, and the layout and footer texts
// share one naming of the layout modes.
HubLevel levelOf(qint64 xp)
{
    // The remainder of a negative number is negative in C++, so without this the progress could
    // fall below 0.
    const qint64 clamped = std::max<qint64>(0, xp);
    // 1250 XP gives 1250 / 500 + 1 = level 3 and 250 / 500 = 0.5 progress; exactly 500 gives level
    // 2 at 0.
    return {clamped / hubXpPerLevel + 1, double(clamped % hubXpPerLevel) / double(hubXpPerLevel)};
}

QList<ProfileBadge> hubEarnedBadges(const QSet<QString> &earned)
{
    QList<ProfileBadge> badges;
    // Walks the table rather than the set, because a QSet has no stable order. An earned id that
    // the table lacks is skipped.
    for (const ProfileBadge &badge : ProfileBadge::all())
        if (earned.contains(badge.id))
            badges.append(badge);
    return badges;
}

QColor badgeColor(int rarity, const QColor &accent)
{
    if (rarity >= 3)
        return QColor(255, 204, 0); // yellow
    if (rarity == 2)
        return accent;
    return QColor(50, 173, 230); // cyan
}

QList<BadgeChip> badgeChips(const QSet<QString> &earned, const QColor &accent)
{
    QList<BadgeChip> chips;
    for (const ProfileBadge &badge : hubEarnedBadges(earned))
        chips.append({badge.id, badge.name, badge.icon, badgeColor(badge.rarity, accent)});
    return chips;
}

QList<Anime> favouriteShowcase(const QList<QList<Anime>> &pool, const QSet<qint64> &favourites)
{
    QList<Anime> shown;
    QSet<qint64> seen;
    for (const QList<Anime> &list : pool) {
        for (const Anime &anime : list) {
            // Checked before each title, so a full showcase ends the search through all the lists.
            if (shown.size() == showcaseLimit)
                return shown;
            if (!favourites.contains(anime.id) || seen.contains(anime.id))
                continue;
            seen.insert(anime.id);
            shown.append(anime);
        }
    }
    return shown;
}

QString watchHoursText(double seconds)
{
    // NaN, infinite and negative times read "0.0 h"; 5400 seconds read "1.5 h".
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    return QString::number(seconds / 3600.0, 'f', 1) + QStringLiteral(" h");
}

QString layoutModeName(OrvaneLayoutMode mode)
{
    switch (mode) {
    case OrvaneLayoutMode::Phone:
        return QStringLiteral("Phone");
    case OrvaneLayoutMode::WidePhone:
        return QStringLiteral("Wide phone");
    case OrvaneLayoutMode::Pad:
        return QStringLiteral("Pad");
    }
    // Reached only by a value outside the three enumerators.
    return QStringLiteral("Phone");
}

QString currentLayoutText(OrvaneLayoutMode mode)
{
    return QStringLiteral("Current layout: %1").arg(layoutModeName(mode));
}

QString versionFooterText(const QString &version, const QString &build, OrvaneLayoutMode mode)
{
    const QString unknown = QStringLiteral("Unknown");
    // One arg call fills all three places at once, so a "%2" inside the version text is not
    // replaced in turn.
    return QStringLiteral("OrvaneAnime %1 (%2) \u00b7 %3 layout \u00b7 Qt Quick + libmpv\n"
                          "Unsigned builds require signing before installation.")
        .arg(version.isEmpty() ? unknown : version, build.isEmpty() ? unknown : build, layoutModeName(mode));
}

int ownedDecorationCount(const std::function<bool(const QString &)> &owns)
{
    int owned = 0;
    for (const OrvaneDecoration &decoration : OrvaneDecoration::catalogue())
        owned += owns(decoration.id) ? 1 : 0;
    return owned;
}

QString collectionCountText(int owned, int total)
{
    return QStringLiteral("%1/%2").arg(owned).arg(total);
}

QString storedDraft(const QString &draft)
{
    // A draft of spaces alone also becomes "none"; any other draft is stored untrimmed.
    return draft.trimmed().isEmpty() ? QStringLiteral("none") : draft;
}

QString contactLink(const QString &address)
{
    const QString trimmed = address.trimmed();
    // Only a plain address: anything that could add headers or a body to the mail stays out.
    if (trimmed.isEmpty() || trimmed.contains(u'?') || trimmed.contains(u'&') || !trimmed.contains(u'@'))
        return {};
    return QStringLiteral("mailto:") + trimmed;
}

} // namespace orvane
