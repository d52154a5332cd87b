// A discrete action of the viewer (create, import, buy, wear, pin, favourite, reorder) reaches the settings
// file before the action returns, as one write however many keys it touches, while the clock stands still:
// a kill right after the screen shows it loses nothing.

#include "app/client/anime_library.h"
#include "app/collections/collections_store.h"
#include "app/credits/credit_store.h"
#include "app/decorations/decoration.h"
#include "app/decorations/decoration_favourites.h"
#include "app/home/home_layout.h"
#include "app/lab/queue_store.h"
#include "app/lab/shortcuts_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;

namespace {

// Builds the stores that hold the viewer's choices over one settings file in a temporary folder,
// with a clock that nobody advances. A test performs an action, reads the file back through a
// separate Settings object, and watches the count of disk writes to see whether anything was still
// pending. Members are built from top to bottom: the folder gives the path, the path the settings,
// and the settings feed the stores, with the library made before the credits that take it.
// Reordering them would hand a store something not yet built.
struct Stores
{
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("settings.json"));
    Settings settings{path};
    ManualClock clock;
    AnimeLibrary library{settings, clock};
    Collections15Store collections{settings, clock};
    Queue15Store queue{settings, clock};
    Shortcuts15Store shortcuts{settings};
    CreditStore credits{settings, clock, library};
    DecorationFavourites favourites{settings};
    HomeLayout8 home{settings};

    // What a fresh start would read: the file alone.
    QString onDisk(const QString &key) const
    {
        // A new object on the same path knows nothing of values held only in memory by the one
        // under test.
        const Settings read(path);
        const auto values = read.values();
        if (!values.contains(key))
            return {};
        const Settings::Value &value = values.value(key);
        // A value can be of several types, so each is turned into text that can be searched. A
        // missing key gives an empty string, while a type not handled here gives "(present)",
        // which keeps the two apart in a failure message.
        if (const auto *data = std::get_if<QByteArray>(&value))
            return QString::fromUtf8(*data);
        if (const auto *text = std::get_if<QString>(&value))
            return *text;
        if (const auto *list = std::get_if<QJsonArray>(&value))
            return QString::fromUtf8(QJsonDocument(*list).toJson(QJsonDocument::Compact));
        if (const auto *number = std::get_if<qint64>(&value))
            return QString::number(*number);
        return QStringLiteral("(present)");
    }
};

const OrvaneDecoration &pricedDecoration()
{
    // The purchase case earns exactly the price before buying, so it needs a decoration that costs
    // something.
    for (const OrvaneDecoration &decoration : OrvaneDecoration::catalogue()) {
        if (decoration.price > 0)
            return decoration;
    }
    // Records the failure but does not leave the function, which must still return a reference;
    // the first entry serves for that.
    ADD_FAILURE() << "the catalogue has no priced decoration";
    return OrvaneDecoration::catalogue().front();
}

} // namespace

TEST(DiscreteActions, EachIsOnDiskInOneWriteBeforeItReturns)
{
    struct Case
    {
        const char *name;
        std::function<void(Stores &)> act;
        QString key;
        QString expected; // a piece of what the file holds under the key afterwards
    };
    const OrvaneDecoration &decoration = pricedDecoration();
    // Where a case needs a list or credits first, it flushes after that preparation, so only the
    // action itself is left to be judged.
    const Case cases[] = {
        {"a new collection list", [](Stores &s) { s.collections.createList(QStringLiteral("Weekend picks")); },
         Collections15Store::listsKey, QStringLiteral("Weekend picks")},
        {"a title added to a list",
         [](Stores &s) {
             s.collections.createList(QStringLiteral("Later"));
             s.settings.flush();
             s.collections.addTitle(4242, QStringLiteral("Night Ferry"), std::nullopt,
                                    s.collections.lists().first().id);
         },
         Collections15Store::listsKey, QStringLiteral("4242")},
        {"a queue seeded from the log",
         [](Stores &s) {
             s.queue.seed({WatchTick{s.clock.now(), 1400, true, 77, 3, QStringLiteral("Harbor Lights")}});
         },
         Queue15Store::itemsKey, QStringLiteral("Harbor Lights")},
        {"a shortcut pinned", [](Stores &s) { s.shortcuts.togglePin(31); }, Shortcuts15Store::pinsKey,
         QStringLiteral("31")},
        {"a decoration worn",
         [&decoration](Stores &s) {
             // Equipping is followed by an explicit save within the same case, so the pair is
             // checked as one action.
             s.credits.setEquipped(decoration.id);
             s.credits.save(); // as the shop and the picker do
         },
         CreditStore::equippedKey, decoration.id},
        {"a decoration bought",
         [&decoration](Stores &s) {
             s.credits.earn(decoration.price, QStringLiteral("Gift"));
             s.settings.flush();
             // The credits earned above equal the price, so the purchase can succeed. The
             // assertion leaves only this lambda, and the checks after it still run.
             ASSERT_TRUE(s.credits.purchase(decoration));
         },
         CreditStore::unlockedKey, decoration.id},
        {"a favourite title", [](Stores &s) { s.library.toggleFavorite(5); }, AnimeLibrary::favoritesKey,
         QStringLiteral("5")},
        {"a favourite decoration", [&decoration](Stores &s) { s.favourites.toggle(decoration.id); },
         DecorationFavourites::key, decoration.id},
        {"a home section moved", [](Stores &s) { s.home.move(HomeSection8::Trending, true); }, HomeLayout8::orderKey,
         QStringLiteral("trending")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own folder and stores, so no list, credit or favourite carries over
        // to the next.
        Stores stores;
        // Settles whatever building the stores may have left unwritten, so it cannot be mistaken
        // for the action's own work.
        stores.settings.flush();
        c.act(stores);
        const int writes = stores.settings.diskWrites();
        // Read from the file before the second flush. Reading after it would pass even for an
        // action that had only changed memory.
        EXPECT_TRUE(stores.onDisk(c.key).contains(c.expected)) << stores.onDisk(c.key).toStdString();
        // Nothing was left for the pause to write: the action was one write, made before it returned.
        stores.settings.flush();
        EXPECT_EQ(stores.settings.diskWrites(), writes);
    }
}

TEST(DiscreteActions, AnImportOfManyTitlesIsOneWrite)
{
    // The 500 titles are prepared in a separate Settings object, so building them does not touch
    // the write count of the stores under test.
    Settings scratch{QString()};
    ManualClock clock;
    Collections15Store source(scratch, clock);
    source.createList(QStringLiteral("Everything"));
    const QUuid list = source.lists().first().id;
    for (qint64 id = 1; id <= 500; ++id)
        source.addTitle(id, QStringLiteral("Title %1").arg(id), std::nullopt, list);
    const QString exported = source.exportText();

    Stores stores;
    stores.settings.flush();
    const int before = stores.settings.diskWrites();
    // The import returns an error or nothing, so an empty result means it was accepted.
    ASSERT_EQ(stores.collections.importText(exported), std::nullopt);
    // No flush comes between the import and this count. One write for each title would have raised
    // it by 500.
    EXPECT_EQ(stores.settings.diskWrites(), before + 1);
    // The last title must be in the file already, which shows that the single write came after the
    // whole import and not after its first part.
    EXPECT_TRUE(stores.onDisk(Collections15Store::listsKey).contains(QStringLiteral("Title 500")));
}
