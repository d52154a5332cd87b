/*
 * Declares the object that the room's view binds to, with the row, list and text types it hands
 * out. Values leave through getters, and three change signals split them by source: the store, the
 * watch log and the copied state. The list, the dialogs and the share model are members reached
 * through constant pointers, so their contents change while the pointers stay the same. Requests
 * come back through property setters and invokable methods, and a group waiting for its answer is
 * remembered between the question and the reply.
 */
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

// A forward declaration is enough here because Services holds the store only by reference.
// Storage15Bucket is different: m_confirming holds one by value, so its full definition has to
// come from an include.
class Storage15Store;

// One row of the groups list. The detail and size are finished texts rather than numbers, so
// comparing two rows compares what the reader would see.
struct StorageBucketRow
{
    QString name;
    QString title;
    QString detail; // "3 keys"
    QString size;
    // Compares all four strings, so a row whose size text alone has changed counts as different
    // although its key is the same.
    friend bool operator==(const StorageBucketRow &, const StorageBucketRow &) = default;
};

// This full specialisation tells KeyedListModel how to identify and read a row. It has to be
// declared before StorageBucketList, whose base class would otherwise be instantiated without it.
template<>
struct ListTraits<StorageBucketRow>
{
    using Key = QString;
    // The name identifies the row, not the title or the counts: when a group goes from "3 keys" to
    // "4 keys" its detail changes but its key does not. Names therefore have to be unique within
    // the list.
    static Key key(const StorageBucketRow &row) { return row.name; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const StorageBucketRow &row, int role);
};

// A named class is needed because moc does not support Q_OBJECT in a class template, and QML needs
// a concrete type to register. It adds no behaviour and inherits the constructors of its base.
class StorageBucketList : public KeyedListModel<StorageBucketRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Storage & Data room.")
public:
    using KeyedListModel<StorageBucketRow>::KeyedListModel;
};

// The room's fixed texts, as its view shows them.
struct StorageTexts
{
    // Q_GADGET leaves the access level private, even in a struct, which is why `public:` has to
    // precede the fields below. A new text needs both a field and a matching MEMBER property
    // before QML can read it.
    Q_GADGET
    QML_VALUE_TYPE(storageTexts)
    Q_PROPERTY(QString onDevice MEMBER onDevice CONSTANT FINAL)
    Q_PROPERTY(QString cache MEMBER cache CONSTANT FINAL)
    Q_PROPERTY(QString watchTicks MEMBER watchTicks CONSTANT FINAL)
    Q_PROPERTY(QString preferences MEMBER preferences CONSTANT FINAL)
    Q_PROPERTY(QString preferencesNote MEMBER preferencesNote CONSTANT FINAL)
    Q_PROPERTY(QString nothingStored MEMBER nothingStored CONSTANT FINAL)
    Q_PROPERTY(QString caches MEMBER caches CONSTANT FINAL)
    Q_PROPERTY(QString cachesNote MEMBER cachesNote CONSTANT FINAL)
    Q_PROPERTY(QString cachesFolder MEMBER cachesFolder CONSTANT FINAL)
    Q_PROPERTY(QString cachesFolderDetail MEMBER cachesFolderDetail CONSTANT FINAL)
    Q_PROPERTY(QString urlCache MEMBER urlCache CONSTANT FINAL)
    Q_PROPERTY(QString urlCacheDetail MEMBER urlCacheDetail CONSTANT FINAL)
    Q_PROPERTY(QString clearCaches MEMBER clearCaches CONSTANT FINAL)
    Q_PROPERTY(QString rules MEMBER rules CONSTANT FINAL)
    Q_PROPERTY(QString rulesNote MEMBER rulesNote CONSTANT FINAL)
    Q_PROPERTY(QString cleanOnLaunch MEMBER cleanOnLaunch CONSTANT FINAL)
    Q_PROPERTY(QString cleanOnLaunchDetail MEMBER cleanOnLaunchDetail CONSTANT FINAL)
    Q_PROPERTY(QString cacheCap MEMBER cacheCap CONSTANT FINAL)
    Q_PROPERTY(QString lastCleanup MEMBER lastCleanup CONSTANT FINAL)
    Q_PROPERTY(QString backup MEMBER backup CONSTANT FINAL)
    Q_PROPERTY(QString backupNote MEMBER backupNote CONSTANT FINAL)
    Q_PROPERTY(QString exportPreferences MEMBER exportPreferences CONSTANT FINAL)
    Q_PROPERTY(QString resetLab MEMBER resetLab CONSTANT FINAL)
public:
    // Each text is its field's default value, so a value-initialised StorageTexts is already
    // complete and texts() can return `{}`.
    QString onDevice = QStringLiteral("on device");
    QString cache = QStringLiteral("cache");
    QString watchTicks = QStringLiteral("watch ticks");
    QString preferences = QStringLiteral("Preferences");
    QString preferencesNote = QStringLiteral(
        "Sizes are measured from the stored value, not estimated. A bucket can be cleared on its own; the app "
        "rebuilds defaults the next time it needs them.");
    QString nothingStored = QStringLiteral("Nothing stored yet.");
    QString caches = QStringLiteral("Caches");
    QString cachesNote
        = QStringLiteral("Image and response caches only. Clearing them costs a reload, never a setting.");
    QString cachesFolder = QStringLiteral("Caches folder");
    QString cachesFolderDetail = QStringLiteral("Downloaded images, temp files");
    QString urlCache = QStringLiteral("URL cache");
    QString urlCacheDetail = QStringLiteral("API responses and artwork");
    QString clearCaches = QStringLiteral("Clear both caches");
    QString rules = QStringLiteral("Rules");
    QString rulesNote
        = QStringLiteral("The cap is a target, not a hard limit: the app trims caches on launch when it is exceeded.");
    QString cleanOnLaunch = QStringLiteral("Clean on launch");
    QString cleanOnLaunchDetail = QStringLiteral("Trim caches above the cap");
    QString cacheCap = QStringLiteral("Cache cap");
    QString lastCleanup = QStringLiteral("Last cleanup");
    QString backup = QStringLiteral("Backup");
    QString backupNote = QStringLiteral(
        "The backup holds preferences and counters. It does not contain the account password or any token.");
    QString exportPreferences = QStringLiteral("Export preferences");
    QString resetLab = QStringLiteral("Reset every Orvane Lab setting");
};

class StorageScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(orvane::StorageTexts texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QString onDeviceText READ onDeviceText NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString cacheText READ cacheText NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString watchTicksText READ watchTicksText NOTIFY watchLogChanged FINAL)
    Q_PROPERTY(orvane::StorageBucketList *buckets READ buckets CONSTANT FINAL)
    Q_PROPERTY(bool hasBuckets READ hasBuckets NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString cachesFolderText READ cachesFolderText NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString urlCacheText READ urlCacheText NOTIFY storeChanged FINAL)
    Q_PROPERTY(bool measuring READ measuring NOTIFY storeChanged FINAL)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY storeChanged FINAL)
    Q_PROPERTY(int capMB READ capMB WRITE setCapMB NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString capText READ capText NOTIFY storeChanged FINAL)
    Q_PROPERTY(int minCapMB READ minCapMB CONSTANT FINAL)
    Q_PROPERTY(int maxCapMB READ maxCapMB CONSTANT FINAL)
    Q_PROPERTY(int capStepMB READ capStepMB CONSTANT FINAL)
    Q_PROPERTY(QString lastCleanupText READ lastCleanupText NOTIFY storeChanged FINAL)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged FINAL)
    Q_PROPERTY(QString copyText READ copyText NOTIFY copiedChanged FINAL)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY copiedChanged FINAL)
    Q_PROPERTY(orvane::DialogModel *bucketQuestion READ bucketQuestion CONSTANT FINAL)
    Q_PROPERTY(orvane::DialogModel *cachesQuestion READ cachesQuestion CONSTANT FINAL)
    Q_PROPERTY(orvane::DialogModel *resetQuestion READ resetQuestion CONSTANT FINAL)
    Q_PROPERTY(orvane::ShareModel *share READ share CONSTANT FINAL)

public:
    struct Services
    {
        // Held by reference, so the store has to outlive the room. The copy function beside it is
        // held by value and belongs to the room.
        Storage15Store &store;
        // Puts the report on the desktop's clipboard.
        std::function<void(const QString &)> copy;
    };

    explicit StorageScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Storage & Data"); }
    // Builds a new set of texts on each call; since they are constant, the property needs no
    // change signal.
    static StorageTexts texts() { return {}; }
    QString onDeviceText() const;
    QString cacheText() const;
    // Comes from the room's own count and not from the store, which is why its property has a
    // signal of its own. It reads "0" until setWatchTicks hands over another number.
    QString watchTicksText() const { return QString::number(m_watchTicks); }
    // The list is a member of the room, so the pointer is valid only as long as the room is and
    // must never be deleted by a caller. The same holds for the dialogs and the share model below.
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
    // The range and step are static and their properties constant, so a view can set up its
    // control once; only the chosen cap follows storeChanged.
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
    // Leaving the screen needs no work here, so the body is empty; measuring belongs to shown().
    void hidden() {}

    // Each asks its question; only the destructive answer clears.
    Q_INVOKABLE void askClearBucket(const QString &name);
    Q_INVOKABLE void askClearCaches();
    Q_INVOKABLE void askReset();
    // The backup as it is now, in the share dialog.
    Q_INVOKABLE void exportPreferences();
    Q_INVOKABLE void copyReport();

signals:
    // One signal covers the figures, the rules and the last cleanup, so a single emission makes
    // QML read them all again. A new property that depends on the store needs it as its NOTIFY, or
    // its bindings keep the old value.
    void storeChanged();
    void watchLogChanged();
    // Shared by the flag, the button text and the symbol, so that all three switch together.
    void copiedChanged();

private:
    void publish();

    Services m_services;
    // Signed and as wide as the sizes of Qt's containers, so a count taken from one fits without
    // narrowing.
    qsizetype m_watchTicks = 0;
    bool m_copied = false;
    // The group whose clearing awaits its answer, with the keys its row counted.
    std::optional<Storage15Bucket> m_confirming;
    // Members are destroyed in reverse order of declaration, so this list and the models below it
    // go before m_confirming and m_services. Keep m_services first, so that it outlasts them.
    StorageBucketList m_buckets;
    DialogModel m_bucketQuestion;
    DialogModel m_cachesQuestion;
    DialogModel m_resetQuestion;
    ShareModel m_share;
};

} // namespace orvane
