// The statistics screen's model.

#include "stats_model.h"

#include "app/credits/credit_store.h"
#include "app/theme/palette_store.h"

#include <cmath>

namespace orvane {

namespace {
// Shared by all three row types, so one number means different things in different lists:
// FirstRole is a tile's icon, a badge's id and a transaction's note. Starting above Qt::UserRole
// keeps clear of Qt's built-in roles.
enum Role { FirstRole = Qt::UserRole + 1, SecondRole, ThirdRole, FourthRole, FifthRole };

// Fixed tints for the four tiles that do not follow the palette's accent.
const QColor cyan(0x64, 0xd2, 0xff), mint(0x63, 0xe6, 0xe2), orange(0xff, 0x9f, 0x0a), yellow(0xff, 0xd6, 0x0a);
} // namespace

QHash<int, QByteArray> ListTraits<StatTile>::roleNames()
{
    // The colour goes out under the name "tint". Each role named here needs its case in data(),
    // which answers an empty QVariant for any other role.
    return {{FirstRole, "icon"}, {SecondRole, "value"}, {ThirdRole, "label"}, {FourthRole, "tint"}};
}

QVariant ListTraits<StatTile>::data(const StatTile &tile, int role)
{
    switch (role) {
    case FirstRole:
        return tile.icon;
    case SecondRole:
        return tile.value;
    case ThirdRole:
        return tile.label;
    case FourthRole:
        return tile.color;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<StatBadge>::roleNames()
{
    // The id is exposed as "badgeId" because `id` is reserved in QML.
    return {{FirstRole, "badgeId"},
            {SecondRole, "name"},
            {ThirdRole, "detail"},
            {FourthRole, "icon"},
            {FifthRole, "progress"}};
}

QVariant ListTraits<StatBadge>::data(const StatBadge &badge, int role)
{
    switch (role) {
    case FirstRole:
        return badge.id;
    case SecondRole:
        return badge.name;
    case ThirdRole:
        return badge.detail;
    case FourthRole:
        return badge.icon;
    case FifthRole:
        return badge.progress;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<StatTransaction>::roleNames()
{
    // The row's UUID has no role; it serves only as the list key.
    return {{FirstRole, "note"}, {SecondRole, "amountText"}, {ThirdRole, "gain"}};
}

QVariant ListTraits<StatTransaction>::data(const StatTransaction &tx, int role)
{
    switch (role) {
    case FirstRole:
        return tx.note;
    case SecondRole:
        return tx.amountText;
    case ThirdRole:
        return tx.gain;
    default:
        return {};
    }
}

// Levels are 500 XP wide and start at 1. With 1234 XP, 234 lie inside the current level, so the
// result is level 3, 266 XP to go, 46 percent and a fraction of 0.468.
LevelFigures levelFigures(qint64 xp)
{
    // C++ gives a negative remainder for a negative dividend, so negative XP is raised to 0 before
    // the division.
    xp = std::max<qint64>(xp, 0);
    const qint64 into = xp % 500;
    // The percentage is cut, not rounded: 499 of 500 gives 99, so 100 is never shown. An exact
    // multiple of 500 already belongs to the next level, with 500 to go.
    return {xp / 500 + 1, 500 - into, int(std::trunc(double(into) / 500.0 * 100.0)), double(into) / 500.0};
}

QString watchHours(double seconds)
{
    // QString::number ignores the user's locale, which keeps the full stop. 5400 seconds give "1.5
    // h".
    return QString::number(seconds / 3600.0, 'f', 1) + QStringLiteral(" h");
}

StatisticsModel::StatisticsModel(CreditStore &store, OrvanePaletteStore *palette, QObject *parent)
    : PageLifecycle(parent), m_store(store), m_palette(palette)
{
    setTitle(QStringLiteral("Statistics"));
    connect(&m_store, &CreditStore::changed, this, &StatisticsModel::refresh);
    if (m_palette)
        connect(m_palette, &OrvanePaletteStore::changed, this, &StatisticsModel::refresh);
    // Fills the lists at once; otherwise they would stay empty until the store or the palette
    // first changed.
    refresh();
}

QCoro::Task<> StatisticsModel::whileShown(std::stop_token)
{
    // Nothing is refreshed here: the lists follow only if the store emits changed. The task ends
    // without suspending, so the stop token is not needed.
    m_store.evaluateBadges();
    co_return;
}

QString StatisticsModel::levelText() const
{
    const LevelFigures figures = levelFigures(m_store.xp());
    return QStringLiteral("Level %1 · %2% to the next level").arg(figures.level).arg(figures.percent);
}

double StatisticsModel::levelFraction() const
{
    return levelFigures(m_store.xp()).fraction;
}

void StatisticsModel::refresh()
{
    // Without a palette store a fixed purple stands in for the accent.
    const QColor accent = m_palette ? m_palette->accent() : QColor(0x8e, 0x5c, 0xf7);
    const LevelFigures level = levelFigures(m_store.xp());
    m_tiles.setItems({
        {QStringLiteral("play.circle.fill"), QString::number(m_store.episodesCompleted()),
         QStringLiteral("episodes completed"), accent},
        {QStringLiteral("clock.fill"), watchHours(m_store.totalSeconds()), QStringLiteral("watch time"), cyan},
        {QStringLiteral("checkmark.seal.fill"), QString::number(m_store.seriesCompleted()),
         QStringLiteral("series finished"), mint},
        {QStringLiteral("flame.fill"), QString::number(m_store.streakDays()), QStringLiteral("day streak"), orange},
        {QStringLiteral("star.circle.fill"), QString::number(m_store.lifetime()), QStringLiteral("credits earned"),
         yellow},
        {QStringLiteral("arrow.up.circle.fill"), QStringLiteral("Level %1").arg(level.level),
         QStringLiteral("%1 XP to next level").arg(level.toNext), accent},
    });
    QList<StatBadge> earned, pending;
    for (const ProfileBadge &badge : ProfileBadge::all()) {
        const BadgeProgress progress = m_store.badgeProgress(badge);
        // A target of 0 or less counts as complete, which also avoids dividing by it. Progress of
        // 3 out of 4 gives 0.75, and 9 out of 4 is held at 1.
        const double fraction = progress.target > 0 ? std::clamp(progress.current / progress.target, 0.0, 1.0) : 1.0;
        // Being earned depends on the store's record, not on the fraction, so a badge at 1.0 stays
        // pending until it is awarded, and an earned one shows 1.0 whatever its current figures
        // say.
        const bool has = m_store.badgesEarned().contains(badge.id);
        (has ? earned : pending).append({badge.id, badge.name, badge.detail, badge.icon, has ? 1.0 : fraction});
    }
    m_earned.setItems(earned);
    m_pending.setItems(pending);
    QList<StatTransaction> history;
    for (const CreditTx &tx : m_store.transactions()) {
        // Takes the first rows in the store's own order; nothing is sorted here.
        if (history.size() == historyRows)
            break;
        // A plus sign is added by hand, while a negative number brings its own minus: 120 becomes
        // "+120" and -50 stays "-50". Zero counts as a gain and reads "+0".
        history.append({tx.id, tx.note,
                        tx.amount >= 0 ? QStringLiteral("+%1").arg(tx.amount) : QString::number(tx.amount),
                        tx.amount >= 0});
    }
    m_history.setItems(history);
    // Comes last, so that whoever rereads the counts on this signal finds the new lists.
    emit changed();
}

} // namespace orvane
