// The decoration picker: the worn pair, the grid's filters, equipping, buying, the random and matching
// pairs, taking off, and the favourites it keeps.

#include "../credits/credit_fixture.h"

#include "app/decoration-screens/picker_model.h"
#include "app/decorations/decoration_favourites.h"

#include <QSignalSpy>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

QStringList idsOf(const QList<OrvaneDecoration> &decorations)
{
    QStringList ids;
    for (const OrvaneDecoration &d : decorations)
        ids.append(d.id);
    return ids;
}

class Picker : public Ledger
{
protected:
    // A bounce still waiting on the test's clock is stopped with its picker and unwinds on a later turn.
    ~Picker() override
    {
        model.reset();
        settle();
    }

    DecorationPickerModel &picker(const QString &selected = {})
    {
        open();
        favourites = std::make_unique<DecorationFavourites>(*settings);
        model = std::make_unique<DecorationPickerModel>(
            DecorationPickerModel::Services{*store, *favourites, clock, nullptr}, selected);
        model->setRandom([](qsizetype) { return qsizetype(0); });
        return *model;
    }
    // Runs the event loop's pending work, where awakened tasks resume.
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, 0);
            QCoreApplication::processEvents();
        }
    }

    std::unique_ptr<DecorationFavourites> favourites;
    std::unique_ptr<DecorationPickerModel> model;
};

} // namespace

TEST(PickerRules, WornPairAndLayers)
{
    EXPECT_EQ(wornPair(QStringLiteral("glow_fire|frame_neon")),
              (WornPair{QStringLiteral("frame_neon"), QStringLiteral("glow_fire")}));
    // Two frames: the last wins, and a rewrite drops the other.
    EXPECT_EQ(wornPair(QStringLiteral("frame_neon|frame_cosmic")).frame, QStringLiteral("frame_cosmic"));
    EXPECT_EQ(withLayer(QStringLiteral("frame_neon|frame_cosmic"), QStringLiteral("glow_fire"), DecorationSlot::Aura),
              QStringLiteral("frame_cosmic|glow_fire"));
    EXPECT_EQ(withLayer(QStringLiteral("glow_fire|frame_neon"), std::nullopt, DecorationSlot::Aura),
              QStringLiteral("frame_neon"));
    // Clearing the only worn layer leaves the empty text, not "none".
    EXPECT_EQ(withLayer(QStringLiteral("frame_neon"), std::nullopt, DecorationSlot::Frame), QString());

    const struct
    {
        const char *equipped, *status;
    } statuses[] = {{"", "Nothing worn"},
                    {"none", "Nothing worn"},
                    {"frame_neon", "1 layer on"},
                    {"frame_neon|glow_fire", "2 layers on"},
                    {"||", "0 layers on"}};
    for (const auto &row : statuses)
        EXPECT_EQ(wornStatus(QString::fromLatin1(row.equipped)), QString::fromLatin1(row.status)) << row.equipped;
}

TEST(PickerRules, FiltersKeepCatalogueOrder)
{
    const auto freeOnly = [](const QString &id) {
        const OrvaneDecoration *d = OrvaneDecoration::catalogueEntry(id);
        return d && d->price <= 0;
    };
    PickerFilter filter;
    filter.slot = DecorationSlot::Aura;
    filter.category = DecorationCategory::Cosmic;
    filter.onlyFree = true;
    filter.search = QStringLiteral("STAR");
    QStringList expected;
    for (const OrvaneDecoration &d : OrvaneDecoration::catalogue())
        if (d.category == DecorationCategory::Cosmic && d.price <= 0
            && (d.name.contains(u"star", Qt::CaseInsensitive) || d.id.contains(u"star", Qt::CaseInsensitive)))
            expected.append(d.id);
    EXPECT_EQ(idsOf(filteredDecorations(filter, freeOnly, {})), expected);

    // A single space is a search for names with a space; ids have none.
    PickerFilter spaced;
    spaced.search = QStringLiteral(" ");
    for (const OrvaneDecoration &d : filteredDecorations(spaced, freeOnly, {}))
        EXPECT_TRUE(d.name.contains(u' ')) << d.id.toStdString();
    // The frame layer never lists an aura; favourites narrow to the starred.
    PickerFilter starred;
    starred.onlyFavourites = true;
    EXPECT_EQ(
        idsOf(filteredDecorations(starred, freeOnly, {QStringLiteral("frame_neon"), QStringLiteral("glow_fire")})),
        QStringList{QStringLiteral("frame_neon")});
}

TEST_F(Picker, EquipStoresTheWholePairAndBouncesOnce)
{
    clock.setCoarseEarliness(0.05); // the system may end a plain sleep early; a bounce lasts its time
    DecorationPickerModel &p = picker(QStringLiteral("glow_purple"));
    p.tapTile(QStringLiteral("frame_cosmic")); // free, so owned
    EXPECT_EQ(p.selected(), QStringLiteral("frame_cosmic|glow_purple"));
    EXPECT_EQ(store->equipped(), QStringLiteral("frame_cosmic|glow_purple"));
    EXPECT_TRUE(p.highlight().isEmpty());
    EXPECT_TRUE(p.bounce());
    // A second equip 0.1 s later: the first reset, at 0.22 s and not before, ends the bounce.
    clock.advance(100ms);
    settle();
    p.tapTile(QStringLiteral("frame_ocean"));
    clock.advance(115ms);
    settle();
    EXPECT_TRUE(p.bounce());
    clock.advance(5ms);
    settle();
    EXPECT_FALSE(p.bounce());
    EXPECT_EQ(store->equipped(), QStringLiteral("frame_ocean|glow_purple"));
}

TEST_F(Picker, BuyingNeedsTheCreditsAndWearsWhatWasBought)
{
    DecorationPickerModel &p = picker();
    const OrvaneDecoration neon = *OrvaneDecoration::catalogueEntry(u"frame_neon");
    store->earn(neon.price - 1, QStringLiteral("test"));
    p.tapTile(neon.id);
    EXPECT_EQ(p.highlight(), neon.id);
    EXPECT_EQ(p.message(), QStringLiteral("Neon Dash · 500 credits."));
    EXPECT_TRUE(p.showBuy());
    EXPECT_FALSE(p.canBuy());
    EXPECT_EQ(p.previewEquipped(), neon.id);
    p.buy();
    EXPECT_EQ(p.message(), QStringLiteral("Not enough credits — watch an episode and more arrive."));
    EXPECT_EQ(store->balance(), neon.price - 1);
    EXPECT_EQ(p.highlight(), neon.id);

    store->earn(1, QStringLiteral("test"));
    const int ownedBefore = ownedCount([&](const QString &id) { return store->owns(id); });
    p.buy();
    EXPECT_EQ(store->balance(), 0);
    EXPECT_EQ(p.message(), QStringLiteral("Bought and equipped."));
    EXPECT_EQ(p.selected(), neon.id);
    EXPECT_EQ(store->equipped(), neon.id);
    EXPECT_TRUE(p.highlight().isEmpty());
    EXPECT_EQ(p.countText(), QStringLiteral("%1/190").arg(ownedBefore + 1));
}

TEST_F(Picker, SurpriseMeWearsAnOwnedPairAndResetsTheFilters)
{
    DecorationPickerModel &p = picker();
    p.setSlot(1);
    p.setCategory(int(DecorationCategory::Cosmic));
    p.setOnlyFavourites(true);
    p.surpriseMe();
    const WornPair pair = wornPair(p.selected());
    ASSERT_TRUE(pair.frame && pair.aura);
    EXPECT_TRUE(store->owns(*pair.frame) && store->owns(*pair.aura));
    // The ledger gets the pair, not the frame alone.
    EXPECT_EQ(store->equipped(), p.selected());
    EXPECT_EQ(p.slot(), 0);
    EXPECT_EQ(p.category(), -1);
    EXPECT_TRUE(p.onlyOwned());
    EXPECT_FALSE(p.onlyFavourites());
    EXPECT_TRUE(p.message().contains(u" + "));
    clock.advance(250ms);
    settle();
    EXPECT_FALSE(p.bounce());
}

TEST_F(Picker, MatchingNeedsAFrameAndASharedColour)
{
    DecorationPickerModel &p = picker(QStringLiteral("glow_cyan"));
    p.matchPair();
    EXPECT_EQ(p.message(), QStringLiteral("Pick a frame first, then match an aura to it."));
    EXPECT_EQ(p.selected(), QStringLiteral("glow_cyan"));

    // Ocean Frame is cyan: the first owned aura with cyan among its colours matches it.
    p.setSelected(QStringLiteral("frame_ocean"));
    p.matchPair();
    const WornPair pair = wornPair(p.selected());
    ASSERT_TRUE(pair.aura);
    EXPECT_EQ(p.message(), QStringLiteral("%1 matches Ocean Frame.").arg(OrvaneDecoration::lookup(*pair.aura)->name));
    // The random pair writes the text and not the ledger.
    const QString before = store->equipped();
    p.surprise();
    EXPECT_EQ(store->equipped(), before);
    EXPECT_EQ(p.message(), QStringLiteral("A random pair you already own."));
}

TEST_F(Picker, TakeOffWritesTheEmptyTextOnce)
{
    DecorationPickerModel &p = picker(QStringLiteral("frame_neon|glow_fire"));
    QSignalSpy writes(&p, &DecorationPickerModel::selectedChanged);
    p.takeOff();
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(p.selected(), QString());
    EXPECT_EQ(p.statusText(), QStringLiteral("Nothing worn"));
    EXPECT_EQ(p.headerTitle(), QStringLiteral("No decoration"));
    // The grid's first tile clears a layer and is marked while it is empty.
    ASSERT_FALSE(p.tileItems().isEmpty());
    EXPECT_TRUE(p.tileItems().first().none);
    EXPECT_TRUE(p.tileItems().first().selected);
    p.setSearch(QStringLiteral("zzz"));
    EXPECT_TRUE(p.empty());
}

TEST_F(Picker, FavouritesPersistAndAStrayEntrySpoilsTheStoredList)
{
    picker();
    favourites->toggle(QStringLiteral("glow_fire"));
    EXPECT_EQ(settings->list(DecorationFavourites::key), QJsonArray{QStringLiteral("glow_fire")});
    favourites->toggle(QStringLiteral("glow_fire"));
    EXPECT_EQ(settings->list(DecorationFavourites::key), QJsonArray());

    settings->setList(DecorationFavourites::key,
                      QJsonArray{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(DecorationFavourites(*settings).ids(), (QSet<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    settings->setList(DecorationFavourites::key, QJsonArray{QStringLiteral("glow_fire"), 7});
    DecorationFavourites spoilt(*settings);
    EXPECT_TRUE(spoilt.ids().isEmpty());
    spoilt.toggle(QStringLiteral("not_in_catalogue"));
    EXPECT_EQ(settings->list(DecorationFavourites::key), QJsonArray{QStringLiteral("not_in_catalogue")});
    settings->setText(DecorationFavourites::key, QStringLiteral("glow_fire"));
    EXPECT_TRUE(DecorationFavourites(*settings).ids().isEmpty());
}
