// The decoration picker's model.

#include "picker_model.h"

#include "app/credits/credit_store.h"
#include "app/decorations/decoration_favourites.h"
#include "app/theme/palette_store.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace orvane {

namespace {
// Numbered from one past Qt::UserRole, clear of Qt's own roles. A new role needs an entry in
// roleNames() and a case in data(), or delegates cannot read it.
enum TileRole {
    IdRole = Qt::UserRole + 1,
    NoneRole,
    NameRole,
    SelectedRole,
    OwnedRole,
    FavouriteRole,
    PriceRole,
    RarityColorRole
};

// Gives an empty string both for a missing id and for one the catalogue does not know, so callers
// test just for emptiness.
QString nameOf(const std::optional<QString> &id)
{
    if (!id)
        return {};
    const std::optional<OrvaneDecoration> decoration = OrvaneDecoration::lookup(*id);
    return decoration ? decoration->name : QString();
}
} // namespace

QHash<int, QByteArray> ListTraits<PickerTile>::roleNames()
{
    return {
        {IdRole, "decorationId"}, {NoneRole, "none"},           {NameRole, "name"},   {SelectedRole, "selected"},
        {OwnedRole, "owned"},     {FavouriteRole, "favourite"}, {PriceRole, "price"}, {RarityColorRole, "rarityColor"}};
}

QVariant ListTraits<PickerTile>::data(const PickerTile &tile, int role)
{
    switch (role) {
    case IdRole:
        return tile.id;
    case NoneRole:
        return tile.none;
    case NameRole:
        return tile.name;
    case SelectedRole:
        return tile.selected;
    case OwnedRole:
        return tile.owned;
    case FavouriteRole:
        return tile.favourite;
    case PriceRole:
        return tile.price;
    case RarityColorRole:
        return tile.rarityColor;
    default:
        return {};
    }
}

DecorationPickerModel::DecorationPickerModel(Services services, QString selected, QObject *parent)
    : PageLifecycle(parent), m_services(services), m_selected(std::move(selected))
{
    setTitle(QStringLiteral("Avatar decorations"));
    connect(&m_services.store, &CreditStore::changed, this, &DecorationPickerModel::refresh);
    connect(&m_services.favourites, &DecorationFavourites::changed, this, &DecorationPickerModel::refresh);
    if (m_services.palette)
        connect(m_services.palette, &OrvanePaletteStore::changed, this, &DecorationPickerModel::refresh);
    // A tile's menu says what its one entry does to that tile.
    connect(&m_tileMenu, &MenuModel::aboutToOpen, this, [this](const QString &subject) {
        const bool favourite = m_services.favourites.contains(subject);
        m_tileMenu.setActions(
            {{QStringLiteral("favourite"), favourite ? QStringLiteral("Remove favourite") : QStringLiteral("Favourite"),
              QStringLiteral("star"), false, true}});
    });
    connect(&m_tileMenu, &MenuModel::triggered, this, [this](const QString &key, const QString &subject) {
        if (key == u"favourite")
            toggleFavourite(subject);
    });
    // Fills the tiles now, since nothing else does so until a change.
    refresh();
}

// Does nothing for an equal text, which also ends a two-way binding's echo. selectedChanged goes
// out before the refresh, so its direct handlers still find the tiles of the old selection.
void DecorationPickerModel::setSelected(const QString &selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
    refresh();
}

void DecorationPickerModel::setSlot(int slot)
{
    // 1 means the aura layer; other numbers, such as 0 or 7, mean the frame.
    const DecorationSlot next = slot == 1 ? DecorationSlot::Aura : DecorationSlot::Frame;
    if (next == m_filter.slot)
        return;
    m_filter.slot = next;
    m_highlight.reset(); // a change of layer ends the preview
    refresh();
}

void DecorationPickerModel::setCategory(int category)
{
    // An index into allDecorationCategories. With 5 categories 0 to 4 pick one, while -1 and 5
    // clear the filter instead of reading past the list.
    m_filter.category = category < 0 || category >= allDecorationCategories.size()
        ? std::nullopt
        : std::optional(allDecorationCategories[category]);
    refresh();
}

void DecorationPickerModel::setSearch(const QString &search)
{
    if (search == m_filter.search)
        return;
    m_filter.search = search;
    refresh();
}

void DecorationPickerModel::setOnlyOwned(bool on)
{
    m_filter.onlyOwned = on;
    refresh();
}

void DecorationPickerModel::setOnlyFavourites(bool on)
{
    m_filter.onlyFavourites = on;
    refresh();
}

void DecorationPickerModel::setOnlyFree(bool on)
{
    m_filter.onlyFree = on;
    refresh();
}

bool DecorationPickerModel::owns(const QString &id) const
{
    return m_services.store.owns(id);
}

std::function<bool(const QString &)> DecorationPickerModel::ownership() const
{
    // The function captures this, so it must not be kept beyond the model's life.
    return [this](const QString &id) { return owns(id); };
}

QColor DecorationPickerModel::accent() const
{
    return m_services.palette ? m_services.palette->accent() : QColor(0x8e, 0x5c, 0xf7);
}

std::optional<OrvaneDecoration> DecorationPickerModel::highlighted() const
{
    return m_highlight ? OrvaneDecoration::lookup(*m_highlight) : std::nullopt;
}

QString DecorationPickerModel::previewEquipped() const
{
    // A highlighted id stands alone here, without the other worn layer, so the preview shows just
    // the offered piece; with none highlighted it shows the draft.
    return m_highlight ? *m_highlight : m_selected;
}

// The frame's name wins over the aura's. A frame the catalogue does not know has no name and gives
// way to the aura, unlike in cardTint(), where its presence alone decides.
QString DecorationPickerModel::headerTitle() const
{
    const WornPair pair = wornPair(m_selected);
    if (const QString frame = nameOf(pair.frame); !frame.isEmpty())
        return frame;
    if (const QString aura = nameOf(pair.aura); !aura.isEmpty())
        return aura;
    return QStringLiteral("No decoration");
}

QString DecorationPickerModel::countText() const
{
    return QStringLiteral("%1/%2").arg(ownedCount(ownership())).arg(OrvaneDecoration::catalogue().size());
}

QString DecorationPickerModel::collectionText() const
{
    return QStringLiteral("%1 / %2 in your collection")
        .arg(ownedCount(ownership()))
        .arg(OrvaneDecoration::catalogue().size());
}

double DecorationPickerModel::collectionFraction() const
{
    // The divisor is at least 1, so an empty catalogue causes no division by zero; 3 owned of 12
    // gives 0.25.
    return double(ownedCount(ownership())) / double(std::max<qsizetype>(OrvaneDecoration::catalogue().size(), 1));
}

QString DecorationPickerModel::frameName() const
{
    const QString name = nameOf(wornPair(m_selected).frame);
    return name.isEmpty() ? QStringLiteral("None") : name;
}

QString DecorationPickerModel::auraName() const
{
    const QString name = nameOf(wornPair(m_selected).aura);
    return name.isEmpty() ? QStringLiteral("None") : name;
}

QColor DecorationPickerModel::cardTint() const
{
    const WornPair pair = wornPair(m_selected);
    // A worn frame decides, even without colours of its own; only without a frame does the aura.
    const std::optional<QString> id = pair.frame ? pair.frame : pair.aura;
    const std::optional<OrvaneDecoration> decoration = id ? OrvaneDecoration::lookup(*id) : std::nullopt;
    if (!decoration || decoration->colors.isEmpty())
        return accent();
    return decoration->colors.first().resolved(accent());
}

bool DecorationPickerModel::layerEmpty() const
{
    const WornPair pair = wornPair(m_selected);
    return !(m_filter.slot == DecorationSlot::Frame ? pair.frame : pair.aura);
}

bool DecorationPickerModel::showBuy() const
{
    const std::optional<OrvaneDecoration> decoration = highlighted();
    return decoration && !owns(decoration->id);
}

bool DecorationPickerModel::canBuy() const
{
    const std::optional<OrvaneDecoration> decoration = highlighted();
    // showBuy() has to stand first: it is false without a highlighted decoration, and the price
    // may be read only after that. A balance equal to the price is enough, so 50 credits buy a
    // piece for 50.
    return showBuy() && m_services.store.balance() >= decoration->price;
}

QString DecorationPickerModel::buyText() const
{
    const std::optional<OrvaneDecoration> decoration = highlighted();
    return decoration ? QStringLiteral("%1 credits").arg(decoration->price) : QString();
}

void DecorationPickerModel::setLayer(const std::optional<QString> &id, DecorationSlot slot)
{
    setSelected(withLayer(m_selected, id, slot));
}

// Refreshes even when the text stays the same; callers rely on this to publish the highlight and
// filter fields they changed just before.
void DecorationPickerModel::setMessage(std::optional<QString> message)
{
    m_message = std::move(message);
    refresh();
}

// Two bounces may overlap: with 220 ms each, started at 0 and 100, the flag drops at about 220 and
// the second reset at about 320 sets false again and repeats the signal.
void DecorationPickerModel::startBounce(int ms)
{
    m_bounce = true;
    emit bounceChanged();
    // Each bounce resets itself; the first reset to finish ends it. A stop comes only with the picker's
    // end, and then the sleep throws Cancelled past this, touching nothing of the picker.
    m_scope.start([this, ms](std::stop_token stop) -> QCoro::Task<> {
        co_await m_services.clock.sleepAtLeast(std::chrono::milliseconds(ms), stop);
        m_bounce = false;
        emit bounceChanged();
    });
}

// Does not check ownership: tapTile() has done so before, and buy() calls it only after a
// successful purchase.
void DecorationPickerModel::equip(const OrvaneDecoration &decoration)
{
    setLayer(decoration.id, decoration.slot());
    // The ledger gets the whole pair: storing the new id alone would take the other layer off elsewhere.
    m_services.store.setEquipped(m_selected);
    m_services.store.save();
    startBounce(equipBounceMs);
}

void DecorationPickerModel::tapTile(const QString &id)
{
    const std::optional<OrvaneDecoration> decoration = OrvaneDecoration::lookup(id);
    if (!decoration)
        return;
    m_highlight.reset();
    m_message.reset();
    if (owns(decoration->id)) {
        equip(*decoration);
        // Needed for a tap on the piece already worn: setSelected() returns early then, and the
        // cleared highlight and message would not be announced.
        refresh();
        return;
    }
    m_highlight = decoration->id;
    setMessage(offerText(*decoration));
}

// Edits the draft's current layer and does not write to the store, unlike equip().
void DecorationPickerModel::clearLayer()
{
    setLayer(std::nullopt, m_filter.slot);
    setMessage(m_filter.slot == DecorationSlot::Frame ? QStringLiteral("Frame layer cleared.")
                                                      : QStringLiteral("Aura layer cleared."));
}

void DecorationPickerModel::surpriseMe()
{
    QList<QString> frames, auras;
    for (const OrvaneDecoration &decoration : OrvaneDecoration::catalogue()) {
        if (owns(decoration.id))
            (decoration.slot() == DecorationSlot::Frame ? frames : auras).append(decoration.id);
    }
    // A pair needs at least one owned piece per layer, and m_random needs a count above zero to
    // return an index below it.
    if (frames.isEmpty() || auras.isEmpty())
        return;
    const QString frame = frames[m_random(frames.size())];
    const QString aura = auras[m_random(auras.size())];
    setSelected(OrvaneDecoration::equippedString(frame, aura));
    // The whole pair goes to the ledger: storing the frame alone would take the aura off everywhere else.
    m_services.store.setEquipped(m_selected);
    m_services.store.save();
    // The filter is written directly and shown by the one refresh in setMessage(), where the
    // setters would rebuild the tiles at each step.
    m_filter.slot = DecorationSlot::Frame;
    m_filter.category.reset();
    m_filter.onlyOwned = true;
    m_filter.onlyFavourites = false;
    setMessage(nameOf(frame) + QStringLiteral(" + ") + nameOf(aura));
    startBounce(surpriseBounceMs);
}

// Works on the draft alone: surpriseMe() also saves to the store, changes the filter and bounces.
// Which pieces may be drawn is left to surprisePair().
void DecorationPickerModel::surprise()
{
    const WornPair pair = surprisePair(wornPair(m_selected), ownership(), m_random);
    setSelected(OrvaneDecoration::equippedString(pair.frame, pair.aura));
    setMessage(QStringLiteral("A random pair you already own."));
}

void DecorationPickerModel::matchPair()
{
    const WornPair pair = wornPair(m_selected);
    const std::optional<OrvaneDecoration> frame = pair.frame ? OrvaneDecoration::lookup(*pair.frame) : std::nullopt;
    if (!frame) {
        setMessage(QStringLiteral("Pick a frame first, then match an aura to it."));
        return;
    }
    const QList<OrvaneDecoration> candidates = matchingAuras(*frame, accent(), ownership());
    if (candidates.isEmpty()) {
        setMessage(QStringLiteral("No owned aura shares this frame's colours yet."));
        return;
    }
    const OrvaneDecoration &aura = candidates[m_random(candidates.size())];
    setSelected(OrvaneDecoration::equippedString(frame->id, aura.id));
    setMessage(QStringLiteral("%1 matches %2.").arg(aura.name, frame->name));
}

void DecorationPickerModel::buy()
{
    const std::optional<OrvaneDecoration> decoration = highlighted();
    if (!decoration)
        return;
    // A refused purchase leaves the highlight in place, so the offer stays up with the new message
    // and can be tried again.
    if (!m_services.store.purchase(*decoration)) {
        setMessage(QStringLiteral("Not enough credits — watch an episode and more arrive."));
        return;
    }
    // Cleared before equip(), whose refresh would otherwise still preview the offer. The local
    // copy of the decoration keeps its data after the reset.
    m_highlight.reset();
    equip(*decoration);
    setMessage(QStringLiteral("Bought and equipped."));
}

void DecorationPickerModel::takeOff()
{
    // One write of the empty text, so the opener never sees the half-removed pair.
    setSelected(OrvaneDecoration::equippedString(std::nullopt, std::nullopt));
    setMessage(QStringLiteral("Decoration removed."));
}

void DecorationPickerModel::keep()
{
    emit closeRequested();
}

void DecorationPickerModel::toggleFavourite(const QString &id)
{
    // No refresh here: the favourites' changed signal, connected in the constructor, brings it.
    m_services.favourites.toggle(id);
}

bool DecorationPickerModel::isFavourite(const QString &id) const
{
    return m_services.favourites.contains(id);
}

// The one place that builds the tiles, run after a change of draft, filter, message, store,
// favourites or palette. Marks are worked out anew for the layer in view.
void DecorationPickerModel::refresh()
{
    const WornPair pair = wornPair(m_selected);
    const std::optional<QString> current = m_filter.slot == DecorationSlot::Frame ? pair.frame : pair.aura;
    QList<PickerTile> tiles;
    const QList<OrvaneDecoration> visible = filteredDecorations(m_filter, ownership(), m_services.favourites.ids());
    // The "None" tile leads the grid; an empty list shows no grid at all.
    if (!visible.isEmpty())
        tiles.append({QString(), true, QStringLiteral("None"), !current, true, false, 0, accent()});
    for (const OrvaneDecoration &decoration : visible) {
        // An empty optional equals no id, so with a bare layer the None tile alone is selected. A
        // worn piece that the filter hides leaves no tile selected.
        tiles.append({decoration.id, false, decoration.name, current == decoration.id, owns(decoration.id),
                      m_services.favourites.contains(decoration.id), decoration.price,
                      decoration.rarityColor(accent())});
    }
    // The list is set before the signal, because empty and visibleCount read it. Five visible
    // decorations make six tiles and a visibleCount of 5; none make an empty list.
    m_tiles.setItems(tiles);
    emit stateChanged();
}

} // namespace orvane
