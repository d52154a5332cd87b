/*
 * Loads the ledger once at construction, changes it in memory and writes the whole of it back
 * through save(). Credits move through earn() or, for crossed levels, through addXP(); purchase()
 * takes them out, and each of the three puts a transaction at the front of the history. These save
 * before they emit changed(), so a listener reads values already handed to the settings.
 * Experience that crosses no level and a new equipped value are only held in memory until a later
 * save().
 */
#include "credit_store.h"

#include "app/decorations/decoration.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/settings.h"

#include <QJsonArray>

#include <algorithm>

namespace orvane {

namespace {

const QString noneEquipped = QStringLiteral("none");

// The one-time repair caps the watch time at half an hour per started episode, and at least an hour.
constexpr double repairSecondsPerEpisode = 1800;
constexpr double repairSecondsFloor = 3600;

// Tells an absent list from an empty one: a stored empty list gives an empty set, while a missing
// list or a single element that is not text gives nullopt. load() relies on this for the completed
// set, where only nullopt falls back to the started episodes.
std::optional<QSet<QString>> readTexts(const Settings &settings, const QString &key)
{
    const auto list = settings.list(key);
    if (!list)
        return std::nullopt;
    QSet<QString> texts;
    for (const QJsonValue &value : *list) {
        if (!value.isString())
            return std::nullopt;
        texts.insert(value.toString());
    }
    return texts;
}

QJsonArray textList(const QSet<QString> &texts)
{
    QJsonArray list;
    for (const QString &text : texts)
        list.append(text);
    return list;
}

// The rewards for every level from the one after `fromLevelIndex` up to `toLevelIndex` (levels counted
// from 0 here): 25 × k + 50 credits for each k.
qint64 levelRewards(qint64 fromLevelIndex, qint64 toLevelIndex)
{
    // triangle(n) is 1 + 2 + ... + n, so the difference of two gives the sum of k over the levels
    // crossed without a loop. From index 0 to 2 that is 3 - 0 = 3, and 25 × 3 + 50 × 2 = 175, the
    // same as 75 for k = 1 plus 100 for k = 2.
    const auto triangle = [](qint64 n) { return saturatingMul(n, n + 1) / 2; };
    return saturatingAdd(saturatingMul(25, saturatingSub(triangle(toLevelIndex), triangle(fromLevelIndex))),
                         saturatingMul(50, toLevelIndex - fromLevelIndex));
}

} // namespace

// The settings, clock and library are held by reference and have to outlive the store. load() runs
// first because the repair works on the loaded time and started count.
CreditStore::CreditStore(Settings &settings, Clock &clock, const AnimeLibrary &library, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock), m_library(library)
{
    load();
    repairSeconds();
}

// Episode 3 of anime 12 gives "12#3"; the separator keeps it apart from episode 23 of anime 1,
// "1#23".
QString CreditStore::episodeKey(qint64 animeId, qint64 episode)
{
    return QStringLiteral("%1#%2").arg(animeId).arg(episode);
}

void CreditStore::load()
{
    const Settings &stored = m_settings;
    m_balance = stored.integer(balanceKey).value_or(0);
    m_lifetime = stored.integer(lifetimeKey).value_or(0);
    m_xp = stored.integer(xpKey).value_or(0);
    m_unlocked = readTexts(stored, unlockedKey).value_or(QSet<QString>());
    m_equipped = stored.text(equippedKey).value_or(noneEquipped);
    if (const auto data = stored.data(transactionsKey))
        m_transactions = decodeRecords<CreditTx>(*data).value_or(QList<CreditTx>());
    m_episodesCompleted = stored.integer(episodesCompletedKey).value_or(0);
    m_episodesStarted = stored.integer(episodesStartedKey).value_or(0);
    m_seriesCompleted = stored.integer(seriesCompletedKey).value_or(0);
    m_totalSeconds = stored.real(secondsKey).value_or(0);
    m_streakDays = stored.integer(streakKey).value_or(0);
    m_lastOpenDay = stored.text(lastDayKey).value_or(QString());
    m_badgesEarned = readTexts(stored, badgesKey).value_or(QSet<QString>());
    // Has to be read before the completed set, which falls back to it.
    m_rewardedEpisodes = readTexts(stored, rewardedKey).value_or(QSet<QString>());
    // Data from before the completed set existed counts every started episode as completed.
    m_completedEpisodes = readTexts(stored, completedKey).value_or(m_rewardedEpisodes);
    m_completedSeries = readTexts(stored, completedSeriesKey).value_or(QSet<QString>());
    if (const auto data = stored.data(watchLogKey))
        m_watchLog = decodeRecords<WatchTick>(*data).value_or(QList<WatchTick>());
}

void CreditStore::repairSeconds()
{
    // Runs once per installation: a stored total above the bound is brought down to it.
    if (m_settings.flag(secondsRepairedKey, false))
        return;
    // Up to two started episodes give 3600 s, five give 9000 s.
    const double cap
        = std::max(repairSecondsPerEpisode * double(std::max<qint64>(m_episodesStarted, 1)), repairSecondsFloor);
    if (m_totalSeconds > cap)
        m_totalSeconds = cap;
    m_settings.setFlag(secondsRepairedKey, true);
}

void CreditStore::save()
{
    m_settings.setInteger(balanceKey, m_balance);
    m_settings.setInteger(lifetimeKey, m_lifetime);
    m_settings.setInteger(xpKey, m_xp);
    m_settings.setList(unlockedKey, textList(m_unlocked));
    m_settings.setText(equippedKey, m_equipped);
    m_settings.setInteger(episodesCompletedKey, m_episodesCompleted);
    m_settings.setInteger(episodesStartedKey, m_episodesStarted);
    m_settings.setInteger(seriesCompletedKey, m_seriesCompleted);
    m_settings.setReal(secondsKey, m_totalSeconds);
    m_settings.setInteger(streakKey, m_streakDays);
    m_settings.setText(lastDayKey, m_lastOpenDay);
    m_settings.setList(badgesKey, textList(m_badgesEarned));
    m_settings.setList(rewardedKey, textList(m_rewardedEpisodes));
    m_settings.setList(completedKey, textList(m_completedEpisodes));
    m_settings.setList(completedSeriesKey, textList(m_completedSeries));
    m_settings.setData(watchLogKey, encodeRecords(m_watchLog));
    m_settings.setData(transactionsKey, encodeRecords(m_transactions));
    // What is saved here is credits earned or spent and what is worn: on disk, in one write, before the
    // balance or the avatar shows it.
    m_settings.flush();
}

void CreditStore::clearPendingLevelUp()
{
    if (!m_pendingLevelUp)
        return;
    m_pendingLevelUp.reset();
    emit changed();
}

void CreditStore::setEquipped(const QString &equipped)
{
    if (equipped == m_equipped)
        return;
    m_equipped = equipped;
    emit changed();
}

void CreditStore::prependTransaction(qint64 amount, const QString &note)
{
    m_transactions.prepend(CreditTx{QUuid::createUuid(), amount, note, m_clock.now()});
}

void CreditStore::earn(qint64 amount, const QString &note)
{
    if (amount == 0)
        return;
    m_balance = saturatingAdd(m_balance, amount);
    if (amount > 0)
        m_lifetime = saturatingAdd(m_lifetime, amount);
    prependTransaction(amount, note);
    // New entries go in at the front, so shortening the list drops the oldest.
    if (m_transactions.size() > transactionLimit)
        m_transactions.resize(transactionLimit);
    save();
    emit changed();
}

void CreditStore::addXP(qint64 amount)
{
    if (amount < 1)
        return;
    // Whole levels counted from 0: with 480 XP, adding 50 gives 530, so the index goes from 0 to
    // 1, the reward is 75 and the level announced is 2.
    const qint64 before = m_xp / xpPerLevel;
    m_xp = saturatingAdd(m_xp, amount);
    const qint64 after = m_xp / xpPerLevel;
    if (after > before) {
        const qint64 reward = levelRewards(before, after);
        m_balance = saturatingAdd(m_balance, reward);
        m_lifetime = saturatingAdd(m_lifetime, reward);
        prependTransaction(reward, QStringLiteral("Level %1 reward").arg(after + 1));
        if (m_transactions.size() > transactionLimit)
            m_transactions.resize(transactionLimit);
        // A further level-up before clearPendingLevelUp() replaces this value, so just the latest
        // level is kept.
        m_pendingLevelUp = after + 1;
        save();
    }
    emit changed();
}

bool CreditStore::owns(const QString &decorationId) const
{
    if (decorationId == noneEquipped || m_unlocked.contains(decorationId))
        return true;
    // A free entry counts as owned without being in m_unlocked. purchase() therefore refuses it,
    // and it adds nothing to the badges that count unlocked decorations.
    const OrvaneDecoration *entry = OrvaneDecoration::catalogueEntry(decorationId);
    return entry && entry->price <= 0;
}

bool CreditStore::purchase(const OrvaneDecoration &decoration)
{
    // With the balance at or above the price, the plain subtraction below cannot take it under
    // zero.
    if (owns(decoration.id) || m_balance < decoration.price)
        return false;
    m_balance -= decoration.price;
    m_unlocked.insert(decoration.id);
    // A purchase never cuts the history; the next credit does.
    prependTransaction(-qint64(decoration.price), QStringLiteral("Purchased: ") + decoration.name);
    save();
    emit changed();
    return true;
}

bool CreditStore::isEquipped(const QString &decorationId) const
{
    if (m_equipped == decorationId)
        return true;
    const QList<OrvaneDecoration> worn = OrvaneDecoration::resolveEquipped(m_equipped);
    // Only catalogue decorations count as worn; an id this version does not know is not.
    return std::any_of(worn.cbegin(), worn.cend(), [&](const OrvaneDecoration &decoration) {
        return decoration.id == decorationId && OrvaneDecoration::catalogueEntry(decoration.id);
    });
}

void CreditStore::syncBalance(qint64 serverBalance)
{
    if (m_balance >= serverBalance)
        return;
    // The shortfall is booked as an ordinary credit: with 100 here and 130 on the account, earn()
    // adds 30, notes a transaction and raises the lifetime total by 30 as well.
    earn(saturatingSub(serverBalance, m_balance), QStringLiteral("Account balance sync"));
}

} // namespace orvane
