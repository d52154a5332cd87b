/*
 * Turns ledger figures into four list models that QML can bind to and keeps them in step with
 * their sources. A change in the ledger or the palette leads to the same private refresh, which
 * rebuilds all the rows and then emits one signal for the counts and the level. The list objects
 * stay the same for the model's whole life, and only their contents change. The level text and
 * fraction are not stored but worked out from the ledger at each read.
 */
#pragma once
// The statistics screen's C++ side: the six number tiles, the level figures, the earned and pending
// badges and the newest credit transactions, all read from the credits ledger; showing the screen awards
// any badge whose rule now holds.

#include "app/credits/profile_badge.h"
#include "app/navigation/page_lifecycle.h"
#include "platform/keyed_list_model.h"

#include <QColor>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class CreditStore;
class OrvanePaletteStore;

// One number tile. The icon doubles as its key, so two tiles must not share an icon.
struct StatTile
{
    QString icon, value, label;
    QColor color;
    friend bool operator==(const StatTile &, const StatTile &) = default;
};

// One badge row, used by both the earned and the pending list.
struct StatBadge
{
    QString id, name, detail, icon;
    double progress = 0; // 0 to 1
    friend bool operator==(const StatBadge &, const StatBadge &) = default;
};

// One ledger row, with the amount already formatted with its sign.
struct StatTransaction
{
    QUuid id;
    QString note, amountText;
    // True for an amount of zero as well.
    bool gain = true;
    friend bool operator==(const StatTransaction &, const StatTransaction &) = default;
};

template<>
struct ListTraits<StatTile>
{
    using Key = QString;
    static Key key(const StatTile &tile) { return tile.icon; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const StatTile &tile, int role);
};

template<>
struct ListTraits<StatBadge>
{
    using Key = QString;
    // A badge keeps its key when it moves from the pending list to the earned one.
    static Key key(const StatBadge &badge) { return badge.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const StatBadge &badge, int role);
};

template<>
struct ListTraits<StatTransaction>
{
    using Key = QUuid;
    static Key key(const StatTransaction &tx) { return tx.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const StatTransaction &tx, int role);
};

// A named subclass is needed because moc does not support Q_OBJECT on a class template; the same
// goes for the two lists below.
class StatTileList : public KeyedListModel<StatTile>
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using KeyedListModel<StatTile>::KeyedListModel;
};

class StatBadgeList : public KeyedListModel<StatBadge>
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using KeyedListModel<StatBadge>::KeyedListModel;
};

class StatTransactionList : public KeyedListModel<StatTransaction>
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using KeyedListModel<StatTransaction>::KeyedListModel;
};

// The defaults equal the figures for 0 XP.
struct LevelFigures
{
    qint64 level = 1;
    // From 1 to 500, never 0.
    qint64 toNext = 500;
    int percent = 0;
    double fraction = 0;
};
LevelFigures levelFigures(qint64 xp);
// Hours with one decimal place and a full stop, then " h".
QString watchHours(double seconds);

class StatisticsModel : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DecorationScreens.")
    Q_PROPERTY(orvane::StatTileList *tiles READ tiles CONSTANT FINAL)
    Q_PROPERTY(orvane::StatBadgeList *earned READ earned CONSTANT FINAL)
    Q_PROPERTY(orvane::StatBadgeList *pending READ pending CONSTANT FINAL)
    Q_PROPERTY(orvane::StatTransactionList *history READ history CONSTANT FINAL)
    Q_PROPERTY(int earnedCount READ earnedCount NOTIFY changed FINAL)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY changed FINAL)
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed FINAL)
    Q_PROPERTY(double levelFraction READ levelFraction NOTIFY changed FINAL)

public:
    // Upper limit for the history list; a shorter ledger gives fewer rows.
    static constexpr int historyRows = 20;

    StatisticsModel(CreditStore &store, OrvanePaletteStore *palette, QObject *parent = nullptr);

    // The lists are members of the model, so these pointers are valid only as long as it lives.
    StatTileList *tiles() { return &m_tiles; }
    StatBadgeList *earned() { return &m_earned; }
    StatBadgeList *pending() { return &m_pending; }
    StatTransactionList *history() { return &m_history; }
    // The same rows for C++ callers, by reference: the next refresh replaces what they refer to.
    const QList<StatTile> &tileItems() const { return m_tiles.items(); }
    const QList<StatBadge> &earnedItems() const { return m_earned.items(); }
    const QList<StatBadge> &pendingItems() const { return m_pending.items(); }
    const QList<StatTransaction> &historyItems() const { return m_history.items(); }
    // Counted from the list itself, so it cannot differ from the rows shown.
    int earnedCount() const { return m_earned.count(); }
    int pendingCount() const { return m_pending.count(); }
    QString levelText() const;
    double levelFraction() const;

signals:
    void changed();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    void refresh();

    // Held by reference and not owned: the store must outlive the model.
    CreditStore &m_store;
    // May be null, so each use is guarded.
    OrvanePaletteStore *m_palette;
    StatTileList m_tiles;
    // Together they hold each badge of ProfileBadge::all() once, both in that function's order.
    StatBadgeList m_earned, m_pending;
    StatTransactionList m_history;
};

} // namespace orvane
