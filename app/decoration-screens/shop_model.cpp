// The credit shop's model.

#include "shop_model.h"

#include "app/client/api_client.h"
#include "app/credits/credit_store.h"
#include "app/theme/palette_store.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace orvane {

namespace {

// The redeem sheet's one height, in points.
constexpr qreal redeemSheetHeight = 320;
// Numbering starts above Qt::UserRole to stay clear of Qt's own roles. A new role needs an entry
// here, a name in roleNames() and a case in data(); without the case the view receives an invalid
// QVariant.
enum EntryRole {
    KeyRole = Qt::UserRole + 1,
    HeadingRole,
    TitleRole,
    IdRole,
    RarityTextRole,
    RarityColorRole,
    CategoryRole,
    PriceRole,
    OwnedRole,
    WornRole,
    AffordableRole,
    JustBoughtRole,
    ButtonTextRole,
};

// Spaces and tabs only, as the button's rule reads the code.
QString trimmedOfBlanks(const QString &text)
{
    // Both ends move inwards until they meet, so "\t AB " gives "AB" and a text of blanks alone
    // gives an empty one. A line break is not a blank here and stays.
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}
} // namespace

QHash<int, QByteArray> ListTraits<ShopListEntry>::roleNames()
{
    return {{KeyRole, "key"},
            {HeadingRole, "heading"},
            {TitleRole, "title"},
            {IdRole, "decorationId"},
            {RarityTextRole, "rarityText"},
            {RarityColorRole, "rarityColor"},
            {CategoryRole, "categoryName"},
            {PriceRole, "price"},
            {OwnedRole, "owned"},
            {WornRole, "worn"},
            {AffordableRole, "affordable"},
            {JustBoughtRole, "justBought"},
            {ButtonTextRole, "buttonText"}};
}

// A heading carries only its key, flag and title, so the other roles answer with the struct's
// defaults, such as price 0. The view has to look at HeadingRole before it uses them.
QVariant ListTraits<ShopListEntry>::data(const ShopListEntry &e, int role)
{
    switch (role) {
    case KeyRole:
        return e.key;
    case HeadingRole:
        return e.heading;
    case TitleRole:
        return e.title;
    case IdRole:
        return e.decorationId;
    case RarityTextRole:
        return e.rarityText;
    case RarityColorRole:
        return e.rarityColor;
    case CategoryRole:
        return e.categoryName;
    case PriceRole:
        return e.price;
    case OwnedRole:
        return e.owned;
    case WornRole:
        return e.worn;
    case AffordableRole:
        return e.affordable;
    case JustBoughtRole:
        return e.justBought;
    case ButtonTextRole:
        // What the row's button shows: worn, wear it, or the price to pay.
        if (!e.owned)
            return QString::number(e.price);
        return e.worn ? QStringLiteral("Viselve") : QStringLiteral("Felveszem");
    default:
        return {};
    }
}

CreditShopModel::CreditShopModel(Services services, QObject *parent) : PageLifecycle(parent), m_services(services)
{
    setTitle(QStringLiteral("Credit Shop"));
    // The redeem sheet is short: its field and button sit at the top of one height, the shop showing above.
    m_redeemSheet.setFixedHeight(redeemSheetHeight);
    // Rows, balance and featured decoration are all derived again from the store, so a change made
    // elsewhere reaches the shop through this signal without the model tracking what changed.
    connect(&m_services.store, &CreditStore::changed, this, &CreditShopModel::refresh);
    if (m_services.palette)
        connect(m_services.palette, &OrvanePaletteStore::changed, this, &CreditShopModel::refresh);
    // Each action's key is the mode's raw value, which shopSortMode() turns back into the mode
    // when the entry is triggered. A key that matches no mode is ignored.
    QList<MenuAction> modes;
    for (ShopSortMode mode : allShopSortModes)
        modes.append({rawValue(mode), sortLabel(mode), {}, false, true});
    m_sortMenu.setActions(modes);
    connect(&m_sortMenu, &MenuModel::triggered, this, [this](const QString &key) {
        if (const std::optional<ShopSortMode> mode = shopSortMode(key))
            setSortMode(int(*mode));
    });
    // Fills the list and the featured decoration before anything reads them; until this call both
    // are empty.
    refresh();
}

// Without a palette store a fixed violet stands in, so the colours derived from the accent still
// have a value.
QColor CreditShopModel::accent() const
{
    return m_services.palette ? m_services.palette->accent() : QColor(0x8e, 0x5c, 0xf7);
}

QCoro::Task<> CreditShopModel::whileShown(std::stop_token)
{
    // The flag has to be set before refresh(), whose changed() makes bindings read it. It is not
    // cleared again, and the task ends at once, so the stop token has nothing to stop.
    m_pulse = true;
    refresh();
    co_return;
}

QString CreditShopModel::balanceText() const
{
    return QString::number(m_services.store.balance());
}

QString CreditShopModel::lifetimeText() const
{
    // Integer division gives 500 xp per level, starting at level 1: 499 xp is still level 1, 500
    // is level 2 and 1250 is 1250 / 500 + 1 = 3.
    return QStringLiteral("Lifetime: %1 credits · Level %2")
        .arg(m_services.store.lifetime())
        .arg(m_services.store.xp() / 500 + 1);
}

// Counting over the catalogue keeps the number within the total that introText() prints beside it.
int CreditShopModel::ownedCount() const
{
    int count = 0;
    for (const OrvaneDecoration &d : OrvaneDecoration::catalogue())
        count += m_services.store.owns(d.id) ? 1 : 0;
    return count;
}

QString CreditShopModel::introText() const
{
    return QStringLiteral("You own %1 of %2 decorations — %3 of them are free.")
        .arg(ownedCount())
        .arg(OrvaneDecoration::catalogue().size())
        .arg(freeCount());
}

QString CreditShopModel::featuredId() const
{
    return m_featured ? m_featured->id : QString();
}

QString CreditShopModel::featuredName() const
{
    return m_featured ? m_featured->name : QString();
}

QString CreditShopModel::featuredCategory() const
{
    return m_featured ? categoryDisplayName(m_featured->category) : QString();
}

QString CreditShopModel::featuredPrice() const
{
    if (!m_featured)
        return {};
    return m_featured->price < 1 ? QStringLiteral("Free") : QStringLiteral("%1 credits").arg(m_featured->price);
}

QString CreditShopModel::featuredRarity() const
{
    return m_featured ? rarityChipText(m_featured->rarity) : QString();
}

QColor CreditShopModel::featuredColor() const
{
    return m_featured ? m_featured->rarityColor(accent()) : QColor();
}

void CreditShopModel::setRarityFilter(int rarity)
{
    // Zero is a real rarity, so "all" needs a separate value: a negative number from QML, such as
    // -1, becomes nullopt and switches the condition off.
    m_filter.rarity = rarity < 0 ? std::nullopt : std::optional(rarity);
    refresh();
}

void CreditShopModel::setOnlyOwned(bool on)
{
    m_filter.onlyOwned = on;
    refresh();
}

void CreditShopModel::setOnlyAffordable(bool on)
{
    m_filter.onlyAffordable = on;
    refresh();
}

void CreditShopModel::setSortMode(int mode)
{
    // The number indexes allShopSortModes, so anything outside the list is dropped without a
    // refresh. sortMode() and the menu handler pass the enum's integer value instead, so the
    // enum's values must match the positions in that list.
    if (mode < 0 || mode >= allShopSortModes.size())
        return;
    m_filter.sortMode = allShopSortModes[mode];
    refresh();
}

QStringList CreditShopModel::sortLabels()
{
    QStringList labels;
    for (ShopSortMode mode : allShopSortModes)
        labels.append(sortLabel(mode));
    return labels;
}

// Each text stands at the index of its rarity, 0 to 3, the same number setRarityFilter() compares
// with.
QStringList CreditShopModel::rarityChips()
{
    return {rarityChipText(0), rarityChipText(1), rarityChipText(2), rarityChipText(3)};
}

void CreditShopModel::activate(const QString &id)
{
    if (m_services.store.owns(id))
        wear(id);
    else
        buy(id);
}

void CreditShopModel::wear(const QString &id)
{
    // QML can call this directly, not only through activate(), so ownership is checked again here.
    if (!m_services.store.owns(id))
        return;
    // The shop puts on this one decoration alone.
    m_services.store.setEquipped(id);
    m_services.store.save();
}

void CreditShopModel::buy(const QString &id)
{
    // The id comes from QML and may name nothing in the catalogue. An unknown id or a refused
    // purchase leaves before anything is marked, worn or saved.
    const OrvaneDecoration *decoration = OrvaneDecoration::catalogueEntry(id);
    if (!decoration || !m_services.store.purchase(*decoration))
        return;
    m_justBought.insert(id);
    m_services.store.setEquipped(id);
    m_services.store.save();
    // m_justBought belongs to the model, not to the store, so a refresh set off by the store
    // before the insert would lack the mark. This call comes after it and puts justBought into the
    // row.
    refresh();
}

void CreditShopModel::refresh()
{
    // The day is the local calendar date, so the featured decoration turns over at local midnight.
    // It is worked out only here, so an open shop shows the new one at its next refresh.
    m_featured = featuredOn(m_services.clock.now().toLocalTime().date(), OrvaneDecoration::catalogue());
    const auto owns = [this](const QString &id) { return m_services.store.owns(id); };
    const qint64 balance = m_services.store.balance();
    const QColor tint = accent();
    QList<ShopListEntry> entries;
    // Appends a heading and its rows, or nothing when the filter left no items, so no heading
    // stands alone. The "heading." prefix sets a heading's key apart from a row's, which is the
    // bare decoration id.
    auto section = [&](const QString &key, const QString &title, const QList<OrvaneDecoration> &items) {
        if (items.isEmpty())
            return;
        ShopListEntry heading;
        heading.key = QStringLiteral("heading.") + key;
        heading.heading = true;
        heading.title = title;
        entries.append(heading);
        for (const OrvaneDecoration &d : items) {
            ShopListEntry row;
            row.key = d.id;
            row.title = d.name;
            row.decorationId = d.id;
            row.rarityText = rarityRowText(d.rarity);
            row.rarityColor = rarityRowColor(d.rarity, tint);
            row.categoryName = categoryDisplayName(d.category);
            row.price = d.price;
            row.owned = owns(d.id);
            row.worn = m_services.store.isEquipped(d.id);
            row.affordable = balance >= d.price;
            row.justBought = m_justBought.contains(d.id);
            entries.append(row);
        }
    };
    // Category mode makes one section per category and filters each on its own. The other modes
    // make a single section over the whole catalogue, for example with the key "heading.price" and
    // the title "Cheapest first".
    if (m_filter.sortMode == ShopSortMode::Category) {
        for (DecorationCategory category : allDecorationCategories)
            section(rawValue(category), categoryDisplayName(category),
                    visibleItems(itemsInCategory(rawValue(category)), m_filter, owns, balance));
    } else {
        section(rawValue(m_filter.sortMode), sortLabel(m_filter.sortMode),
                visibleItems(OrvaneDecoration::catalogue(), m_filter, owns, balance));
    }
    m_entries.setItems(entries);
    emit changed();
}

void CreditShopModel::setRedeemCode(const QString &code)
{
    // Returning on an equal text keeps a text field bound both ways from setting off a further
    // signal when its own value comes back.
    if (code == m_redeemCode)
        return;
    m_redeemCode = code;
    emit redeemChanged();
}

bool CreditShopModel::canRedeem() const
{
    return !m_redeemBusy && !trimmedOfBlanks(m_redeemCode).isEmpty();
}

void CreditShopModel::openRedeem()
{
    // Every opening starts empty; a sheet already open stays as it is. Qt hands a tap on the sheet to
    // the pointer handlers under it as well, the shop's redeem entry among them, and the typed code was
    // lost after a result.
    if (m_redeemSheet.isPresented())
        return;
    // m_redeemBusy is left alone: a request begun before the sheet was closed may still be
    // running. The button then stays disabled in the reopened sheet, and the result appears there.
    m_redeemCode.clear();
    m_redeemMessage.reset();
    m_redeemSuccess = false;
    emit redeemChanged();
    m_redeemSheet.present();
}

void CreditShopModel::closeRedeem()
{
    m_redeemSheet.dismiss();
}

void CreditShopModel::redeem()
{
    if (!canRedeem())
        return;
    // The code is sent trimmed and in capitals, so " abc1 " goes out as "ABC1". trimmed() also
    // removes line breaks, which canRedeem() counts as text, so the code can still turn out empty
    // here.
    const QString code = m_redeemCode.trimmed().toUpper();
    if (code.isEmpty())
        return;
    // Set before the task starts, so canRedeem() is already false for a second tap and one request
    // runs at a time.
    m_redeemBusy = true;
    emit redeemChanged();
    m_scope.start([this, code](std::stop_token stop) { return runRedeem(code, stop); });
}

// The code is taken by value, so the coroutine holds its own copy across the co_await while the
// field may be edited or cleared.
QCoro::Task<> CreditShopModel::runRedeem(QString code, std::stop_token stop)
{
    try {
        if (!m_services.api)
            throw AppFailure(QStringLiteral("Redeeming is not available."));
        const APIClient::Redemption reply = co_await m_services.api->redeemCreditCode(code, stop);
        // The store is updated first because the message below prints the store's balance, which
        // can differ from reply.balance when the amount was added locally.
        applyRedemption(m_services.store, code, reply.amount, reply.balance);
        m_redeemSuccess = true;
        m_redeemMessage
            = QStringLiteral("+%1 credits added — balance %2.").arg(reply.amount).arg(m_services.store.balance());
        m_redeemCode.clear();
    } catch (const Failure &failure) {
        // The typed code stays in the field after a failure, so it can be corrected and sent
        // again; only success clears it.
        m_redeemSuccess = false;
        m_redeemMessage = failure.text();
    }
    // Reached after success and after a caught Failure alike; while the flag is set the button
    // stays disabled.
    m_redeemBusy = false;
    emit redeemChanged();
}

} // namespace orvane
