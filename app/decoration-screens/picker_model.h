/*
 * Holds the state of the decoration picker and offers it to QML as properties. Actions that change
 * the draft text, the filter, the highlight or the message lead to refresh(), which rebuilds the
 * tiles and emits stateChanged, on which the derived texts are read again. The draft is written
 * through setSelected() and has its own signal, selectedChanged. equip() and surpriseMe() also
 * write the draft to the credit store and start a bounce. Store, favourites and palette changes
 * come back through the same refresh().
 */
#pragma once
// The decoration picker's C++ side: the equipped string being edited (the opener's draft), the layer,
// category, search and filter state, the tiles of the grid, the header's and the bottom bar's texts, and
// every action (equip, buy, take off, clear a layer, surprise, match, favourite, keep).

#include "picker_rules.h"

#include "app/navigation/menu_model.h"
#include "app/navigation/page_lifecycle.h"
#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class Clock;
class CreditStore;
class DecorationFavourites;
class OrvanePaletteStore;

// One cell of the grid.
struct PickerTile
{
    QString id; // empty for the "None" tile, which clears the layer
    bool none = false;
    QString name;
    bool selected = false;
    bool owned = false;
    bool favourite = false;
    int price = 0;
    QColor rarityColor;
    // Compares the members one by one, so a new field joins the comparison without further code.
    friend bool operator==(const PickerTile &, const PickerTile &) = default;
};

template<>
struct ListTraits<PickerTile>
{
    using Key = QString;
    // Decorations have ids of their own and the None tile has the empty one, so keys differ as
    // long as the catalogue repeats no id.
    static Key key(const PickerTile &tile) { return tile.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const PickerTile &tile, int role);
};

// Q_OBJECT does not work in a class template, so this plain subclass gives the list a meta-object
// that QML can use as a type.
class PickerTileList : public KeyedListModel<PickerTile>
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using KeyedListModel<PickerTile>::KeyedListModel;
};

class DecorationPickerModel : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the opener of the picker.")
    Q_PROPERTY(QString selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(int slot READ slot WRITE setSlot NOTIFY stateChanged FINAL)             // 0 frame, 1 aura
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY stateChanged FINAL) // -1 for all
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool onlyOwned READ onlyOwned WRITE setOnlyOwned NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool onlyFavourites READ onlyFavourites WRITE setOnlyFavourites NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool onlyFree READ onlyFree WRITE setOnlyFree NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString highlight READ highlight NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool bounce READ bounce NOTIFY bounceChanged FINAL)
    Q_PROPERTY(orvane::PickerTileList *tiles READ tiles CONSTANT FINAL)
    // A tile's context menu: "Favourite" or "Remove favourite" for the tile it was opened on.
    Q_PROPERTY(orvane::MenuModel *tileMenu READ tileMenu CONSTANT FINAL)
    // The visible decorations, without the "None" tile.
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY stateChanged FINAL)
    // Derived texts and marks, for the header, the pills and the bottom bar.
    Q_PROPERTY(QString previewEquipped READ previewEquipped NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString collectionText READ collectionText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged FINAL)
    Q_PROPERTY(double collectionFraction READ collectionFraction NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString frameName READ frameName NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString auraName READ auraName NOTIFY stateChanged FINAL)
    Q_PROPERTY(QColor cardTint READ cardTint NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool layerEmpty READ layerEmpty NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showBuy READ showBuy NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canBuy READ canBuy NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString buyText READ buyText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasHighlight READ hasHighlight NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY stateChanged FINAL)

public:
    // Seconds the preview stands enlarged after an equip, and after "Surprise me".
    static constexpr int equipBounceMs = 220;
    static constexpr int surpriseBounceMs = 250;

    // The references are kept for the model's life, so the services must outlive it. The palette
    // may be null; accent() then falls back to a fixed colour.
    struct Services
    {
        CreditStore &store;
        DecorationFavourites &favourites;
        Clock &clock;
        OrvanePaletteStore *palette = nullptr;
    };
    DecorationPickerModel(Services services, QString selected, QObject *parent = nullptr);

    QString selected() const { return m_selected; }
    void setSelected(const QString &selected);
    // Hands out the enum's value, so Frame has to stay 0 and Aura 1, the numbers setSlot() takes.
    int slot() const { return int(m_filter.slot); }
    void setSlot(int slot);
    // The number given here goes back into setCategory() as a list index, so enum values and the
    // order of allDecorationCategories must agree.
    int category() const { return m_filter.category ? int(*m_filter.category) : -1; }
    void setCategory(int category);
    QString search() const { return m_filter.search; }
    void setSearch(const QString &search);
    bool onlyOwned() const { return m_filter.onlyOwned; }
    void setOnlyOwned(bool on);
    bool onlyFavourites() const { return m_filter.onlyFavourites; }
    void setOnlyFavourites(bool on);
    bool onlyFree() const { return m_filter.onlyFree; }
    void setOnlyFree(bool on);
    // QML sees an empty string for no highlight; hasHighlight is the test for one the catalogue
    // knows.
    QString highlight() const { return m_highlight.value_or(QString()); }
    QString message() const { return m_message.value_or(QString()); }
    bool bounce() const { return m_bounce; }
    PickerTileList *tiles() { return &m_tiles; }
    MenuModel *tileMenu() { return &m_tileMenu; }
    const QList<PickerTile> &tileItems() const { return m_tiles.items(); }

    QString previewEquipped() const;
    QString headerTitle() const;
    QString collectionText() const;
    QString countText() const;
    double collectionFraction() const;
    QString frameName() const;
    QString auraName() const;
    QColor cardTint() const;
    QString statusText() const { return wornStatus(m_selected); }
    bool layerEmpty() const;
    bool hasHighlight() const { return highlighted().has_value(); }
    bool showBuy() const;
    bool canBuy() const;
    QString buyText() const;
    bool empty() const { return m_tiles.count() == 0; }
    // Takes off the None tile, which is there whenever a decoration is visible; the lower bound
    // keeps an empty list at 0 instead of -1.
    int visibleCount() const { return std::max(0, m_tiles.count() - 1); }

    // Tests pick instead of the system's random source.
    void setRandom(RandomIndex random) { m_random = std::move(random); }

    Q_INVOKABLE void tapTile(const QString &id);
    Q_INVOKABLE void clearLayer();
    Q_INVOKABLE void surpriseMe();
    Q_INVOKABLE void surprise();
    Q_INVOKABLE void matchPair();
    Q_INVOKABLE void buy();
    Q_INVOKABLE void takeOff();
    Q_INVOKABLE void keep();
    Q_INVOKABLE void toggleFavourite(const QString &id);
    Q_INVOKABLE bool isFavourite(const QString &id) const;
    void equip(const OrvaneDecoration &decoration);

signals:
    void selectedChanged();
    // Shared by the derived properties, so one refresh makes bindings read them again; bounce and
    // selected have signals of their own.
    void stateChanged();
    void bounceChanged();
    // "Done" or "Keep": the opener closes the picker.
    void closeRequested();

private:
    bool owns(const QString &id) const;
    std::function<bool(const QString &)> ownership() const;
    std::optional<OrvaneDecoration> highlighted() const;
    QColor accent() const;
    void setLayer(const std::optional<QString> &id, DecorationSlot slot);
    void setMessage(std::optional<QString> message);
    void startBounce(int ms);
    void refresh();

    Services m_services;
    // After construction written by setSelected() alone, so a change does not miss its signal or
    // refresh.
    QString m_selected;
    PickerFilter m_filter;
    // Set by tapTile() to the id of a decoration not owned at that moment; showBuy() still asks
    // again, as a purchase may have followed.
    std::optional<QString> m_highlight;
    std::optional<QString> m_message;
    bool m_bounce = false;
    PickerTileList m_tiles;
    MenuModel m_tileMenu;
    RandomIndex m_random = systemRandom();
    // Declared last and so destroyed first, while the members its bounce coroutine uses still
    // exist. A member added below it would be gone before the scope ends.
    TaskScope m_scope;
};

} // namespace orvane
