/*
 * Builds the object behind each lab page from the shared services that LabInstall puts in place,
 * so an install has to be alive whenever one of these methods runs. They follow one pattern: set
 * the page's title if there is a lifecycle, create the screen as a child of the page, then hand it
 * the data it needs. Where a screen works on a copy of the catalogue or the ledger, the current
 * value is pushed first and a connection pushes it again after each change. Screens that share a
 * store therefore see the same room state however often their page is opened.
 */
#include "lab_screens.h"

#include "app/navigation/page_lifecycle.h"

#include "app/client/catalog_model.h"
#include "app/credits/credit_store.h"
#include "app/lab/health_store.h"
#include "app/lab/lab_stores.h"
#include "app/lab/queue_store.h"
#include "app/lab/session_store.h"
#include "app/lab/storage_store.h"
#include "platform/app_info.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJSEngine>

namespace orvane {

namespace {

// Keeps a room's copy of the catalogue's titles in step with the catalogue for as long as the room lives.
template<typename Screen>
void followCatalogue(Screen *screen)
{
    // The reference is taken once and captured below, so the lambda keeps using this catalogue and
    // does not go through LabServices again.
    const CatalogModel &catalog = *LabServices::catalog;
    screen->setTitles(catalog.titles());
    // The screen is the connection's context object: when the page deletes it, Qt drops the
    // connection, and the lambda can't run with a dangling pointer.
    QObject::connect(&catalog, &CatalogModel::titlesChanged, screen,
                     [screen, &catalog] { screen->setTitles(catalog.titles()); });
}

// The rooms' way of putting text on the desktop's clipboard.
void copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace

LabHubScreen *LabScreens::hub(QObject *page, PageLifecycle *lifecycle)
{
    // A page without a lifecycle still gets its screen; it just has no title set from here.
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(LabHubScreen::title());
    }
    // The two functions are copied into the hub, so clearing them in LabServices later does not
    // empty the copies of an open hub. The ledger is passed as a reference and has to outlive it.
    auto *screen = new LabHubScreen({*LabServices::credits, LabServices::hasScreen, LabServices::openScreen}, page);
    // The page deletes the screen as its QObject parent. This mark keeps the QML engine's garbage
    // collector from deleting it as well once no script refers to it, and the same holds for the
    // other screens marked this way.
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

TasteScreen *LabScreens::taste(QObject *page, PageLifecycle *lifecycle)
{
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(TasteScreen::title());
    }
    auto *screen = new TasteScreen({LabServices::stores->taste()}, page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    followCatalogue(screen);
    const CreditStore &credits = *LabServices::credits;
    // The signal reports later changes only, so without this first call the room would start with
    // no watched titles until the ledger next changed.
    screen->setWatched(watchedIDs(credits.watchLog()));
    connect(&credits, &CreditStore::changed, screen,
            [screen, &credits] { screen->setWatched(watchedIDs(credits.watchLog())); });
    return screen;
}

QueueScreen *LabScreens::queue(QObject *page, PageLifecycle *lifecycle)
{
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(QueueScreen::title());
    }
    // No watch log is pushed here: the queue room holds the ledger itself and reads the log at the
    // moment the user seeds the queue.
    auto *screen = new QueueScreen({LabServices::stores->queue(), *LabServices::credits}, page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

SessionScreen *LabScreens::session(QObject *page, PageLifecycle *lifecycle)
{
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(SessionScreen::title());
    }
    auto *screen = new SessionScreen(LabServices::stores->session(), page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    const CreditStore &credits = *LabServices::credits;
    // The whole log is handed over again on each ledger change, not just the new entries, so the
    // screen never has to merge.
    screen->setWatchLog(credits.watchLog());
    connect(&credits, &CreditStore::changed, screen, [screen, &credits] { screen->setWatchLog(credits.watchLog()); });
    return screen;
}

HealthScreen *LabScreens::health(QObject *page, PageLifecycle *lifecycle)
{
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(HealthScreen::title());
    }
    // The clipboard is passed in as a function, so the room's own code can copy text without
    // naming QGuiApplication here.
    auto *screen = new HealthScreen({LabServices::stores->health(), copyToClipboard}, page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    followCatalogue(screen);
    return screen;
}

ReadingScreen *LabScreens::reading(QObject *page, PageLifecycle *lifecycle)
{
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(ReadingScreen::title());
    }
    auto *screen = new ReadingScreen({LabServices::stores->reading(), copyToClipboard}, page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    followCatalogue(screen);
    return screen;
}

StorageScreen *LabScreens::storage(QObject *page, PageLifecycle *lifecycle)
{
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(StorageScreen::title());
    }
    auto *screen = new StorageScreen(
        {LabServices::stores->storage(), [](const QString &text) { QGuiApplication::clipboard()->setText(text); }},
        page);
    const CreditStore &credits = *LabServices::credits;
    // This room gets just the number of log entries: a log of 12 entries arrives as 12, and one
    // more watched entry sends 13.
    screen->setWatchTicks(credits.watchLog().size());
    connect(&credits, &CreditStore::changed, screen,
            [screen, &credits] { screen->setWatchTicks(credits.watchLog().size()); });
    return followPage(screen, lifecycle);
}

ShortcutsScreen *LabScreens::shortcuts(QObject *page, PageLifecycle *lifecycle)
{
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(ShortcutsScreen::title());
    }
    // The desktop opens web pages in the browser and gives the app's own links back to this process
    // through the one-instance hand-over, where the link router takes them like any other.
    auto *screen = new ShortcutsScreen({LabServices::stores->shortcuts(), ShortcutLinks::configured(),
                                        [](const QString &text) { QGuiApplication::clipboard()->setText(text); },
                                        [](const QUrl &url) { QDesktopServices::openUrl(url); }},
                                       page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    const CatalogModel &catalog = *LabServices::catalog;
    const CreditStore &credits = *LabServices::credits;
    // This room follows two sources. Both are pushed once before the connections are made, and
    // afterwards a catalogue change sends the titles alone and a ledger change the watch log
    // alone.
    screen->setTitles(catalog.titles());
    screen->setWatchLog(credits.watchLog());
    connect(&catalog, &CatalogModel::titlesChanged, screen,
            [screen, &catalog] { screen->setTitles(catalog.titles()); });
    connect(&credits, &CreditStore::changed, screen, [screen, &credits] { screen->setWatchLog(credits.watchLog()); });
    return screen;
}

namespace {

// Gathers the ledger's figures in one go, so that the screen gets values that belong together.
// They are matched to the fields by position: keep the order in step with TimeMachine15::Ledger,
// since a swap of two figures of the same type would still compile.
TimeMachine15::Ledger ledgerOf(const CreditStore &credits)
{
    return {credits.watchLog(),        credits.totalSeconds(), credits.episodesCompleted(),
            credits.seriesCompleted(), credits.streakDays(),   credits.xp()};
}

} // namespace

TimeMachineScreen *LabScreens::timeMachine(QObject *page, PageLifecycle *lifecycle)
{
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(TimeMachineScreen::title());
    }
    LabStores &stores = *LabServices::stores;
    // QUrl::host() strips the scheme, port and path, so the screen receives the bare host name, or
    // an empty text if the address has none.
    auto *screen = new TimeMachineScreen({stores.timeMachine(), stores.clock(), QUrl(serviceBaseUrl()).host()}, page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    const CreditStore &credits = *LabServices::credits;
    screen->setLedger(ledgerOf(credits));
    // Any ledger change rebuilds the full set, because a single change can touch several figures,
    // such as the log and the total seconds.
    connect(&credits, &CreditStore::changed, screen, [screen, &credits] { screen->setLedger(ledgerOf(credits)); });
    return screen;
}

} // namespace orvane
