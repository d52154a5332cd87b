#pragma once
// The device-local ledger of the viewer's watch economy: the spendable balance, the lifetime total,
// experience and the level it gives, the decorations bought and worn, the recent transactions, the watch
// counters and time, the daily streak, the badges and the watch log. Nothing of it lives on the service;
// only the account's credit count reaches it (syncBalance). Each operation writes what it changed to the
// settings, under keys beginning "credits.", before it returns; experience below a new level and the
// equipped value wait for their callers' save.

#include "ledger_records.h"
#include "profile_badge.h"

#include <QObject>
#include <QSet>

#include <optional>

namespace orvane {

class AnimeLibrary;
class Clock;
class Settings;
struct OrvaneDecoration;

class CreditStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 balance READ balance NOTIFY changed FINAL)
    Q_PROPERTY(qint64 lifetime READ lifetime NOTIFY changed FINAL)
    Q_PROPERTY(qint64 xp READ xp NOTIFY changed FINAL)
    Q_PROPERTY(qint64 level READ level NOTIFY changed FINAL)
    Q_PROPERTY(QString equipped READ equipped WRITE setEquipped NOTIFY changed FINAL)
    Q_PROPERTY(qint64 episodesCompleted READ episodesCompleted NOTIFY changed FINAL)
    Q_PROPERTY(qint64 episodesStarted READ episodesStarted NOTIFY changed FINAL)
    Q_PROPERTY(qint64 seriesCompleted READ seriesCompleted NOTIFY changed FINAL)
    Q_PROPERTY(double totalSeconds READ totalSeconds NOTIFY changed FINAL)
    Q_PROPERTY(qint64 streakDays READ streakDays NOTIFY changed FINAL)

public:
    static constexpr qint64 xpPerLevel = 500;
    static constexpr int transactionLimit = 60;
    static constexpr int startedKeep = 500, startedLimit = 800;
    static constexpr int completedKeep = 800, completedLimit = 1200;
    static constexpr int watchLogKeep = 300, watchLogLimit = 400;
    // Reports of one episode less than this far apart extend the same log entry.
    static constexpr double watchLogMergeSeconds = 600;
    // A report that covers this share of the episode counts as a completion.
    static constexpr double completionShare = 0.85;

    static inline const QString balanceKey = QStringLiteral("credits.balance");
    static inline const QString lifetimeKey = QStringLiteral("credits.lifetime");
    static inline const QString xpKey = QStringLiteral("credits.xp");
    static inline const QString unlockedKey = QStringLiteral("credits.unlocked");
    static inline const QString equippedKey = QStringLiteral("credits.equipped");
    static inline const QString transactionsKey = QStringLiteral("credits.tx");
    static inline const QString episodesCompletedKey = QStringLiteral("credits.epsCompleted");
    static inline const QString episodesStartedKey = QStringLiteral("credits.epsStarted");
    static inline const QString seriesCompletedKey = QStringLiteral("credits.seriesCompleted");
    static inline const QString secondsKey = QStringLiteral("credits.seconds");
    static inline const QString streakKey = QStringLiteral("credits.streak");
    static inline const QString lastDayKey = QStringLiteral("credits.lastDay");
    static inline const QString badgesKey = QStringLiteral("credits.badges");
    static inline const QString rewardedKey = QStringLiteral("credits.rewarded");
    static inline const QString completedKey = QStringLiteral("credits.completed");
    static inline const QString completedSeriesKey = QStringLiteral("credits.completedSeries");
    static inline const QString watchLogKey = QStringLiteral("credits.watchLog");
    static inline const QString secondsRepairedKey = QStringLiteral("credits.secondsRepaired");

    // Loads every field from `settings`; a missing value, or one of the wrong type, takes its default.
    // The history is read for the series check of each watch report.
    CreditStore(Settings &settings, Clock &clock, const AnimeLibrary &library, QObject *parent = nullptr);

    // XP div 500, plus 1.
    static qint64 levelFor(qint64 xp) { return xp / xpPerLevel + 1; }
    // Anime id and episode in decimal, joined by "#".
    static QString episodeKey(qint64 animeId, qint64 episode);

    qint64 balance() const { return m_balance; }
    qint64 lifetime() const { return m_lifetime; }
    qint64 xp() const { return m_xp; }
    qint64 level() const { return levelFor(m_xp); }
    const QSet<QString> &unlocked() const { return m_unlocked; }
    QString equipped() const { return m_equipped; }
    const QList<CreditTx> &transactions() const { return m_transactions; }
    qint64 episodesCompleted() const { return m_episodesCompleted; }
    qint64 episodesStarted() const { return m_episodesStarted; }
    qint64 seriesCompleted() const { return m_seriesCompleted; }
    double totalSeconds() const { return m_totalSeconds; }
    qint64 streakDays() const { return m_streakDays; }
    QString lastOpenDay() const { return m_lastOpenDay; }
    const QSet<QString> &badgesEarned() const { return m_badgesEarned; }
    const QSet<QString> &completedEpisodes() const { return m_completedEpisodes; }
    const QSet<QString> &completedSeries() const { return m_completedSeries; }
    const QSet<QString> &rewardedEpisodes() const { return m_rewardedEpisodes; }
    const QList<WatchTick> &watchLog() const { return m_watchLog; }
    // The level just reached, until the screen that announces it clears it; never stored.
    std::optional<qint64> pendingLevelUp() const { return m_pendingLevelUp; }
    Q_INVOKABLE void clearPendingLevelUp();

    // "none", one decoration id or several joined by "|". The writer saves afterwards.
    void setEquipped(const QString &equipped);

    // Writes every stored field.
    void save();
    // Credits (or, when negative, debits) the balance and notes it; nothing happens for 0.
    void earn(qint64 amount, const QString &note);
    // Adds experience; crossing into higher levels pays their rewards in one transaction and saves.
    void addXP(qint64 amount);
    // "none", a bought decoration and a free catalogue entry are owned.
    bool owns(const QString &decorationId) const;
    // Buys a decoration not owned yet when the balance covers its price; the caller equips it.
    bool purchase(const OrvaneDecoration &decoration);
    bool isEquipped(const QString &decorationId) const;
    // Raises the balance to the account's; never lowers it.
    void syncBalance(qint64 serverBalance);

    // One report of the player: watch time, the daily reward and streak, the started, completed and
    // series rewards, the watch log and the badges. `seconds` is what was watched since the previous
    // report; `duration` is 0 while unknown.
    void recordWatch(qint64 animeId, const QString &title, qint64 episode, bool completed, double seconds,
                     double duration);
    bool isCompleted(qint64 animeId, qint64 episode) const;
    // Over the log entries of the last `days` × 24 hours.
    double watchedSeconds(int days) const;
    int watchCount(int days) const;
    // The watch time of the calendar day `daysBack` days before the local day that starts at
    // `referenceDayStart`; nothing when that day cannot be worked out.
    std::optional<WatchDay> watchDay(int daysBack, const QDateTime &referenceDayStart) const;

    // Awards every badge whose rule holds and that was not earned yet, paying for each.
    void evaluateBadges();
    BadgeProgress badgeProgress(const ProfileBadge &badge) const;

signals:
    void changed();
    // A report counted as the completion of this episode (every time, not only the first): the AniList
    // link sends the progress, without anything here waiting for it.
    void aniListProgressDue(qint64 animeId, qint64 episode);

private:
    void load();
    void repairSeconds();
    void prependTransaction(qint64 amount, const QString &note);
    void logWatch(bool completed, qint64 animeId, qint64 episode, const QString &title, double seconds);
    void payDailyReward();
    void completeSeriesOf(qint64 animeId, qint64 episode);

    Settings &m_settings;
    Clock &m_clock;
    const AnimeLibrary &m_library;

    qint64 m_balance = 0;
    qint64 m_lifetime = 0;
    qint64 m_xp = 0;
    QSet<QString> m_unlocked;
    QString m_equipped;
    QList<CreditTx> m_transactions; // newest first
    qint64 m_episodesCompleted = 0;
    qint64 m_episodesStarted = 0;
    qint64 m_seriesCompleted = 0;
    double m_totalSeconds = 0;
    qint64 m_streakDays = 0;
    QString m_lastOpenDay; // "yyyy-MM-dd" of the last day that paid the daily reward
    QSet<QString> m_badgesEarned;
    QSet<QString> m_completedEpisodes;
    QSet<QString> m_completedSeries; // anime ids in decimal
    QList<WatchTick> m_watchLog;     // oldest first
    std::optional<qint64> m_pendingLevelUp;
    QSet<QString> m_rewardedEpisodes; // started
};

} // namespace orvane
