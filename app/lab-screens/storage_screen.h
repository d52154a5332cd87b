#pragma once
// The Storage & Data room's side in C++: the three figures, one row per settings group, the caches, the
// room's two rules and the last cleanup, the backup shared through the share dialog, the copied report and
// the reset. Every figure comes from the shared store; every clearing waits for its own confirmation. Only
// `copied` and the group awaiting confirmation are the room's own, and start afresh each time it opens.

#include "app/lab/storage_rules.h"
#include "app/navigation/dialog_model.h"
#include "app/navigation/share_model.h"
#include "platform/keyed_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace orvane {

class Storage15Store;

struct StorageBucketRow
{
    QString name;
    QString title;
    QString detail; // "3 keys"
    QString size;
    friend bool operator==(const StorageBucketRow &, const StorageBucketRow &) = default;
};

template<>
struct ListTraits<StorageBucketRow>
{
    using Key = QString;
    static Key key(const StorageBucketRow &row) { return row.name; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const StorageBucketRow &row, int role);
};

class StorageBucketList : public KeyedListModel<StorageBucketRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Storage & Data room.")
public:
    using KeyedListModel<StorageBucketRow>::KeyedListModel;
};

class StorageScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString onDeviceText READ onDeviceText NOTIFY storeChanged)
    Q_PROPERTY(QString cacheText READ cacheText NOTIFY storeChanged)
    Q_PROPERTY(QString watchTicksText READ watchTicksText NOTIFY watchLogChanged)
    Q_PROPERTY(orvane::StorageBucketList *buckets READ buckets CONSTANT)
    Q_PROPERTY(bool hasBuckets READ hasBuckets NOTIFY storeChanged)
    Q_PROPERTY(QString cachesFolderText READ cachesFolderText NOTIFY storeChanged)
    Q_PROPERTY(QString urlCacheText READ urlCacheText NOTIFY storeChanged)
    Q_PROPERTY(bool measuring READ measuring NOTIFY storeChanged)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY storeChanged)
    Q_PROPERTY(int capMB READ capMB WRITE setCapMB NOTIFY storeChanged)
    Q_PROPERTY(QString capText READ capText NOTIFY storeChanged)
    Q_PROPERTY(int minCapMB READ minCapMB CONSTANT)
    Q_PROPERTY(int maxCapMB READ maxCapMB CONSTANT)
    Q_PROPERTY(int capStepMB READ capStepMB CONSTANT)
    Q_PROPERTY(QString lastCleanupText READ lastCleanupText NOTIFY storeChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString copyText READ copyText NOTIFY copiedChanged)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY copiedChanged)
    Q_PROPERTY(orvane::DialogModel *bucketQuestion READ bucketQuestion CONSTANT)
    Q_PROPERTY(orvane::DialogModel *cachesQuestion READ cachesQuestion CONSTANT)
    Q_PROPERTY(orvane::DialogModel *resetQuestion READ resetQuestion CONSTANT)
    Q_PROPERTY(orvane::ShareModel *share READ share CONSTANT)

public:
    struct Services
    {
        Storage15Store &store;
        // Puts the report on the desktop's clipboard.
        std::function<void(const QString &)> copy;
    };

    explicit StorageScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Storage & Data"); }
    QString onDeviceText() const;
    QString cacheText() const;
    QString watchTicksText() const { return QString::number(m_watchTicks); }
    StorageBucketList *buckets() { return &m_buckets; }
    bool hasBuckets() const;
    QString cachesFolderText() const;
    QString urlCacheText() const;
    bool measuring() const;
    bool autoClean() const;
    void setAutoClean(bool on);
    int capMB() const;
    void setCapMB(int megabytes);
    QString capText() const;
    static int minCapMB();
    static int maxCapMB();
    static int capStepMB();
    QString lastCleanupText() const;
    bool copied() const { return m_copied; }
    QString copyText() const;
    QString copySymbol() const;
    DialogModel *bucketQuestion() { return &m_bucketQuestion; }
    DialogModel *cachesQuestion() { return &m_cachesQuestion; }
    DialogModel *resetQuestion() { return &m_resetQuestion; }
    ShareModel *share() { return &m_share; }

    // The number of entries of the credits ledger's watch log.
    void setWatchTicks(qsizetype count);

    // Each time the room comes on screen: measured afresh.
    void shown();
    void hidden() {}

    // Each asks its question; only the destructive answer clears.
    Q_INVOKABLE void askClearBucket(const QString &name);
    Q_INVOKABLE void askClearCaches();
    Q_INVOKABLE void askReset();
    // The backup as it is now, in the share dialog.
    Q_INVOKABLE void exportPreferences();
    Q_INVOKABLE void copyReport();

signals:
    void storeChanged();
    void watchLogChanged();
    void copiedChanged();

private:
    void publish();

    Services m_services;
    qsizetype m_watchTicks = 0;
    bool m_copied = false;
    // The group whose clearing awaits its answer, with the keys its row counted.
    std::optional<Storage15Bucket> m_confirming;
    StorageBucketList m_buckets;
    DialogModel m_bucketQuestion;
    DialogModel m_cachesQuestion;
    DialogModel m_resetQuestion;
    ShareModel m_share;
};

} // namespace orvane
