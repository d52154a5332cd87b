#pragma once
// The Storage & Data room's model: the settings measured by group, the app's caches folder and its picture
// cache measured, clearing one group, both caches or every lab key, the room's own two settings and the
// time of the last clearing (its three "lab15.storage." keys), the preferences backup and the report.
// Measuring and emptying the folder run on a worker thread, one round after another; the figures are those
// of the last round that ended.

#include "cache_folder.h"
#include "lab_store.h"
#include "storage_rules.h"

#include "platform/task_scope.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>
#include <stop_token>

namespace orvane {

class Clock;
class Settings;

class Storage15Store : public QObject, public LabStore
{
    Q_OBJECT
public:
    static constexpr qint64 defaultCapMB = 200, minCapMB = 50, maxCapMB = 500, capStepMB = 50;
    static inline const QString autoCleanKey = QStringLiteral("lab15.storage.autoClean");
    static inline const QString capKey = QStringLiteral("lab15.storage.capMB");
    static inline const QString lastCleanupKey = QStringLiteral("lab15.storage.lastCleanup");
    static inline const QString labPrefix = QStringLiteral("lab15.");

    // What the store measures and empties besides the settings.
    struct Device
    {
        CacheFolder caches;
        // The decoded pictures held in memory, and a way to drop them; on the main thread.
        std::function<qint64()> pictureBytes;
        std::function<void()> dropPictures;
    };

    struct Services
    {
        Settings &settings;
        Clock &clock;
        Device device;
        // After lab keys were erased: every lab store made so far (this one included) reads its keys again.
        std::function<void()> labKeysErased;
    };

    // What "Clean on launch" trims the caches folder to at a launch: the cap in bytes while it is on.
    static std::optional<qint64> launchTrimBytes(const Settings &settings);

    // Reads the settings and starts the first measurement.
    explicit Storage15Store(Services services, QObject *parent = nullptr);

    const QList<Storage15Bucket> &buckets() const { return m_figures.buckets; }
    qint64 cacheBytes() const { return m_figures.cacheBytes; }
    qint64 urlCacheBytes() const { return m_figures.urlCacheBytes; }
    qint64 totalBytes() const { return m_figures.totalBytes; }
    std::optional<QDateTime> lastCleanup() const { return m_lastCleanup; }
    bool autoClean() const { return m_figures.autoClean; }
    qint64 capMB() const { return m_figures.capMB; }
    // A measurement is under way (the figures are the last round's until it ends).
    bool measuring() const { return m_measuring; }
    // How many rounds have ended since the store was made.
    int rounds() const { return m_rounds; }

    // Each writes its key at once; the cap is kept within 50 and 500.
    void setAutoClean(bool on);
    void setCapMB(qint64 megabytes);

    // Measures again, after any round under way.
    void refresh();
    // Now is the last cleanup, kept under its key.
    void markCleanup();
    // Drops the pictures, empties the caches folder on the worker, marks the cleanup and measures.
    void clearCaches();
    // Erases every "lab15." key but the two settings of this room, has the lab's stores read theirs
    // again, marks the cleanup and measures.
    void resetLab();
    // Erases the keys the bucket had when it was measured (keys added to its group since stay), marks the
    // cleanup and measures.
    void clearBucket(const Storage15Bucket &bucket);

    // Both made from the settings and figures as they are when asked.
    QString exportJSON() const;
    QString reportText() const { return storage15Report(m_figures); }

    void reload() override;

signals:
    void changed();

private:
    QCoro::Task<> measureWhileDue(std::stop_token stop);
    void startRound(bool emptyFolder);
    void erased(const QStringList &keys);

    Services m_services;
    Storage15Figures m_figures;
    std::optional<QDateTime> m_lastCleanup;
    bool m_measuring = false;
    bool m_due = false;
    bool m_emptyDue = false;
    int m_rounds = 0;
    TaskScope m_work;
};

} // namespace orvane
