#include "lab_screens.h"

#include "app/navigation/page_lifecycle.h"

#include "app/client/catalog_model.h"
#include "app/credits/credit_store.h"
#include "app/lab/health_store.h"
#include "app/lab/lab_stores.h"
#include "app/lab/queue_store.h"
#include "app/lab/session_store.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSEngine>

namespace orvane {

namespace {

// Keeps a room's copy of the catalogue's titles in step with the catalogue for as long as the room lives.
template<typename Screen>
void followCatalogue(Screen *screen)
{
    const CatalogModel &catalog = *LabServices::catalog;
    screen->setTitles(catalog.titles());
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
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        lifecycle->setTitle(LabHubScreen::title());
    }
    auto *screen = new LabHubScreen({*LabServices::credits, LabServices::hasScreen, LabServices::openScreen}, page);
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

} // namespace orvane
