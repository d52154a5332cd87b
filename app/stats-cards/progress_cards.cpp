/*
 * Turns the credit store's figures into the weekly recap, the badge rows and the level, and steers
 * the level-up overlay. The free functions do the arithmetic on plain values, and ProgressCards
 * feeds them from the store at each read. Overlay and cards form a loop: a change in the cards
 * makes the overlay read its level again, and closing the overlay clears the pending level, which
 * is itself such a change.
 */
#include "progress_cards.h"

#include "app/credits/credit_store.h"
#include "platform/clock.h"

#include <cmath>

namespace orvane {

namespace {
constexpr int recapDays = 7;
} // namespace

QString recapMinutesText(double seconds)
{
    // NaN and infinity become 0 here because converting them to an integer is undefined.
    const double minutes = std::isfinite(seconds) ? std::trunc(seconds / 60) : 0;
    return QStringLiteral("%1 min").arg(qint64(minutes));
}

QString recapFinishedText(int count)
{
    return count == 1 ? QStringLiteral("1 episode finished") : QStringLiteral("%1 episodes finished").arg(count);
}

QList<RecapBar> recapBars(const QList<double> &seconds, const QStringList &labels)
{
    // Starting at the floor also keeps the divisor above zero when no day has any seconds.
    double scale = recapScaleFloor;
    for (double day : seconds) {
        if (std::isfinite(day))
            scale = std::max(scale, day);
    }
    QList<RecapBar> bars;
    for (qsizetype i = 0; i < seconds.size(); ++i) {
        const double day = std::isfinite(seconds[i]) ? seconds[i] : 0;
        // For days of 5, 30 and 120 seconds the scale is 120, and the heights are 6 (raised from
        // about 3.2), 19 and 76. An empty day is 6 high too, so only the flag tells it apart.
        // value() gives an empty label when the labels run short.
        bars.append({labels.value(i), std::max(day / scale * recapBarMaximum, recapBarMinimum), day > 0});
    }
    return bars;
}

double badgeFraction(double current, double target)
{
    // Written as a negation so that a NaN target also counts as reached.
    if (!(target > 0))
        return 1;
    const double share = current / target;
    if (std::isnan(share) || share < 0)
        return 0;
    return std::min(share, 1.0);
}

int badgePercent(double fraction)
{
    return int(std::clamp(fraction, 0.0, 1.0) * 100);
}

BadgeRow badgeRow(const ProfileBadge &badge, bool earned, double current, double target)
{
    BadgeRow row{badge.id, badge.name, badge.detail, badge.icon, QStringLiteral("faint"), earned, 0, {}};
    if (earned) {
        static const char *tints[] = {"muted", "cyan", "accent", "yellow"};
        // The range check keeps an unexpected rarity from indexing past the four tints.
        row.tint = QLatin1String(badge.rarity >= 1 && badge.rarity <= 3 ? tints[badge.rarity] : tints[0]);
        return row;
    }
    row.fraction = badgeFraction(current, target);
    row.percentText = QStringLiteral("%1%").arg(badgePercent(row.fraction));
    return row;
}

ProgressCards::ProgressCards(CreditStore &credits, Clock &clock, QObject *parent)
    : QObject(parent), m_credits(credits), m_clock(clock)
{
    connect(&m_credits, &CreditStore::changed, this, &ProgressCards::changed);
}

QString ProgressCards::minutesText() const
{
    return recapMinutesText(m_credits.watchedSeconds(recapDays));
}

QString ProgressCards::finishedText() const
{
    return recapFinishedText(m_credits.watchCount(recapDays));
}

QList<RecapBar> ProgressCards::bars() const
{
    // Converted to local time before the date is taken, since near midnight the UTC date can be a
    // different day.
    const QDateTime today = m_clock.now().toLocalTime().date().startOfDay();
    QList<double> seconds;
    QStringList labels;
    for (int offset = recapDays - 1; offset >= 0; --offset) {
        // A day without a value is left out of both lists, which keeps seconds and labels paired
        // by index.
        if (const std::optional<WatchDay> day = m_credits.watchDay(offset, today)) {
            seconds.append(day->seconds);
            labels.append(day->label);
        }
    }
    return recapBars(seconds, labels);
}

QList<BadgeRow> ProgressCards::badges() const
{
    QList<BadgeRow> rows;
    for (const ProfileBadge &badge : ProfileBadge::all()) {
        const BadgeProgress progress = m_credits.badgeProgress(badge);
        rows.append(badgeRow(badge, m_credits.badgesEarned().contains(badge.id), progress.current, progress.target));
    }
    return rows;
}

int ProgressCards::level() const
{
    return int(m_credits.level());
}

int ProgressCards::pendingLevel() const
{
    if (m_announceCurrent)
        return level();
    return int(m_credits.pendingLevelUp().value_or(0));
}

void ProgressCards::clearPendingLevel()
{
    // Both sources of pendingLevel() must be cleared, or the overlay would still have a level to
    // announce. The flag is not part of the store, hence the signal emitted here.
    m_announceCurrent = false;
    m_credits.clearPendingLevelUp();
    emit changed();
}

void ProgressCards::announceCurrentLevel()
{
    m_announceCurrent = true;
    emit changed();
}

// Keeps a plain pointer, so the cards must outlive any reading of level().
LevelUpOverlayModel::LevelUpOverlayModel(ProgressCards &cards, QObject *parent) : QObject(parent), m_cards(&cards)
{
    connect(&cards, &ProgressCards::changed, this, &LevelUpOverlayModel::levelChanged);
    connect(this, &LevelUpOverlayModel::closed, &cards, &ProgressCards::clearPendingLevel);
}

int LevelUpOverlayModel::level() const
{
    return m_cards ? m_cards->pendingLevel() : m_level;
}

void LevelUpOverlayModel::appear()
{
    if (m_shown)
        return;
    m_shown = true;
    emit shownChanged();
}

void LevelUpOverlayModel::dismiss()
{
    if (m_shown) {
        m_shown = false;
        emit shownChanged();
    }
    // Emitted even if the card was never shown. It follows the hiding because, with cards
    // connected, it drops the pending level and so changes the title.
    emit closed();
}

} // namespace orvane
