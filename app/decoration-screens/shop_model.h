/*
 * Turns the credit store, the catalogue and the current filter into one flat list of headings and
 * rows for QML. Filter setters, store changes and palette changes all end in refresh(), which
 * rebuilds every entry, hands the list to m_entries and emits changed(). Buying and wearing write
 * to the store and save it, and the rows are then derived from it again. Redeeming runs beside
 * this as a task with its own fields and its own signal, and meets the list only through the
 * store.
 */
#pragma once
// The credit shop's C++ side: the balance card's texts, the featured decoration of the day, the filter
// chips and sort menu, the list (category headings and rows), buying and wearing from a row, and the
// redeem sheet's state and request.

#include "shop_rules.h"

#include "app/navigation/menu_model.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/presentation.h"
#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include <QColor>
#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class APIClient;
class Clock;
class CreditStore;
class OrvanePaletteStore;

// One entry of the list: a section heading or a decoration's row.
struct ShopListEntry
{
    // Identifies the entry within the list, so it must be unique: the decoration's id for a row,
    // "heading." and the section's name for a heading.
    QString key;
    bool heading = false;
    QString title; // the heading's, or the decoration's name
    QString decorationId;
    QString rarityText;
    QColor rarityColor;
    QString categoryName;
    int price = 0;
    bool owned = false;
    bool worn = false;
    // Compares the balance with the price alone, so it can be true for a decoration already owned.
    bool affordable = false;
    bool justBought = false;
    // Compares every field, so two entries with the same key differ as soon as one text, colour or
    // flag does.
    friend bool operator==(const ShopListEntry &, const ShopListEntry &) = default;
};

template<>
struct ListTraits<ShopListEntry>
{
    using Key = QString;
    // The key is the entry's own string, so a decoration keeps its identity when sorting moves its
    // row.
    static Key key(const ShopListEntry &entry) { return entry.key; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ShopListEntry &entry, int role);
};

// A named class because Qt's moc does not accept Q_OBJECT in a class template. QML gets it from
// the model's `entries` and cannot create one.
class ShopEntryList : public KeyedListModel<ShopListEntry>
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using KeyedListModel<ShopListEntry>::KeyedListModel;
};

// Properties derived by refresh() notify through changed() and those of the redeem sheet through
// redeemChanged(), so typing a code does not make the list's bindings run again. A new property
// has to name the signal that its setter really emits.
class CreditShopModel : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DecorationScreens.")
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed FINAL)
    Q_PROPERTY(QString lifetimeText READ lifetimeText NOTIFY changed FINAL)
    Q_PROPERTY(QString introText READ introText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasFeatured READ hasFeatured NOTIFY changed FINAL)
    Q_PROPERTY(QString featuredId READ featuredId NOTIFY changed FINAL)
    Q_PROPERTY(QString featuredName READ featuredName NOTIFY changed FINAL)
    Q_PROPERTY(QString featuredCategory READ featuredCategory NOTIFY changed FINAL)
    Q_PROPERTY(QString featuredPrice READ featuredPrice NOTIFY changed FINAL)
    Q_PROPERTY(QString featuredRarity READ featuredRarity NOTIFY changed FINAL)
    Q_PROPERTY(QColor featuredColor READ featuredColor NOTIFY changed FINAL)
    Q_PROPERTY(int rarityFilter READ rarityFilter WRITE setRarityFilter NOTIFY changed FINAL) // -1 for all
    Q_PROPERTY(bool onlyOwned READ onlyOwned WRITE setOnlyOwned NOTIFY changed FINAL)
    Q_PROPERTY(bool onlyAffordable READ onlyAffordable WRITE setOnlyAffordable NOTIFY changed FINAL)
    Q_PROPERTY(int sortMode READ sortMode WRITE setSortMode NOTIFY changed FINAL)
    Q_PROPERTY(QString sortLabel READ currentSortLabel NOTIFY changed FINAL)
    Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList rarityChips READ rarityChips CONSTANT FINAL)
    Q_PROPERTY(orvane::ShopEntryList *entries READ entries CONSTANT FINAL)
    // The sort menu: one entry per mode, in order.
    Q_PROPERTY(orvane::MenuModel *sortMenu READ sortMenu CONSTANT FINAL)
    Q_PROPERTY(bool balancePulse READ balancePulse NOTIFY changed FINAL)
    // The redeem sheet.
    Q_PROPERTY(orvane::PresentationModel *redeemSheet READ redeemSheet CONSTANT FINAL)
    Q_PROPERTY(QString redeemCode READ redeemCode WRITE setRedeemCode NOTIFY redeemChanged FINAL)
    Q_PROPERTY(bool redeemBusy READ redeemBusy NOTIFY redeemChanged FINAL)
    // The redeem button's label: "Redeeming…" while a code is on its way, else "Redeem".
    Q_PROPERTY(QString redeemLabel READ redeemLabel NOTIFY redeemChanged FINAL)
    Q_PROPERTY(QString redeemMessage READ redeemMessage NOTIFY redeemChanged FINAL)
    Q_PROPERTY(bool redeemSuccess READ redeemSuccess NOTIFY redeemChanged FINAL)
    Q_PROPERTY(bool canRedeem READ canRedeem NOTIFY redeemChanged FINAL)

public:
    // The model keeps references and plain pointers and owns none of them, so the services must
    // outlive it.
    struct Services
    {
        CreditStore &store;
        APIClient *api = nullptr; // redeeming needs it; the rest of the shop does not
        Clock &clock;
        // May be null: accent() then falls back to a fixed colour and no palette signal is
        // connected.
        OrvanePaletteStore *palette = nullptr;
    };
    explicit CreditShopModel(Services services, QObject *parent = nullptr);

    QString balanceText() const;
    QString lifetimeText() const;
    QString introText() const;
    // False when the catalogue has no decoration with a price; the featured texts are then empty
    // and the colour invalid.
    bool hasFeatured() const { return m_featured.has_value(); }
    QString featuredId() const;
    QString featuredName() const;
    QString featuredCategory() const;
    QString featuredPrice() const;
    QString featuredRarity() const;
    QColor featuredColor() const;
    int rarityFilter() const { return m_filter.rarity.value_or(-1); }
    void setRarityFilter(int rarity);
    bool onlyOwned() const { return m_filter.onlyOwned; }
    void setOnlyOwned(bool on);
    bool onlyAffordable() const { return m_filter.onlyAffordable; }
    void setOnlyAffordable(bool on);
    int sortMode() const { return int(m_filter.sortMode); }
    void setSortMode(int mode);
    QString currentSortLabel() const { return sortLabel(m_filter.sortMode); }
    static QStringList sortLabels();
    static QStringList rarityChips();
    ShopEntryList *entries() { return &m_entries; }
    MenuModel *sortMenu() { return &m_sortMenu; }
    const QList<ShopListEntry> &entryItems() const { return m_entries.items(); }
    bool balancePulse() const { return m_pulse; }
    int ownedCount() const;

    PresentationModel *redeemSheet() { return &m_redeemSheet; }
    bool redeemOpen() const { return m_redeemSheet.isPresented(); }
    QString redeemCode() const { return m_redeemCode; }
    void setRedeemCode(const QString &code);
    bool redeemBusy() const { return m_redeemBusy; }
    QString redeemLabel() const { return m_redeemBusy ? QStringLiteral("Redeeming…") : QStringLiteral("Redeem"); }
    QString redeemMessage() const { return m_redeemMessage.value_or(QString()); }
    bool redeemSuccess() const { return m_redeemSuccess; }
    bool canRedeem() const;

    // A row's button: wears an owned decoration, buys one that is not.
    Q_INVOKABLE void activate(const QString &id);
    Q_INVOKABLE void wear(const QString &id);
    Q_INVOKABLE void buy(const QString &id);
    Q_INVOKABLE void openRedeem();
    Q_INVOKABLE void closeRedeem();
    Q_INVOKABLE void redeem();

signals:
    void changed();
    void redeemChanged();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    QColor accent() const;
    // Must run after each change to m_filter or m_justBought, as neither is seen by the list
    // otherwise.
    void refresh();
    QCoro::Task<> runRedeem(QString code, std::stop_token stop);

    // Members are destroyed in reverse order, so m_scope, declared last, goes first, while the
    // fields that runRedeem() writes still exist. New members belong above it.
    Services m_services;
    ShopFilter m_filter;
    // A copy of the catalogue's entry, replaced at every refresh().
    std::optional<OrvaneDecoration> m_featured;
    ShopEntryList m_entries;
    MenuModel m_sortMenu;
    // Ids bought through this model. They are only added, so the mark lasts as long as the model
    // does.
    QSet<QString> m_justBought;
    bool m_pulse = false;
    PresentationModel m_redeemSheet;
    QString m_redeemCode;
    bool m_redeemBusy = false;
    // Empty until a request has ended and again at each opening, so an earlier result does not
    // greet the user.
    std::optional<QString> m_redeemMessage;
    bool m_redeemSuccess = false;
    // Redeeming outlives the sheet (closing it does not stop a request); the screen's end stops it.
    TaskScope m_scope;
};

} // namespace orvane
