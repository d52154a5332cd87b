#pragma once
// Makes the browse screens' C++ sides (QML singleton `BrowseScreens`). A browse screen that the navigator
// opens comes with its own; a section's root page asks for one in its mode, owned by the page and shown
// and hidden with it. The composition root hands over the services before the first QML file loads.

#include "browse_screen.h"
#include "history_search.h"
#include "profile_cards.h"
#include "progress_cards.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class AnimeLibrary;
class CreditStore;

struct BrowseServices
{
    static inline BrowseCatalog *catalog = nullptr;
    static inline RecentSearches *recents = nullptr;
    static inline Settings *settings = nullptr;
    static inline Clock *clock = nullptr;
    static inline AnimeLibrary *library = nullptr;
    static inline CreditStore *credits = nullptr;
    // What the launch shows alone in the window: "stats-cards", "level-up" (the cards under the level-up
    // overlay), "browse", or empty.
    static inline QString launchScreen;
    // For "browse": the mode's name, and the text typed into its field.
    static inline QString launchMode;
    static inline QString launchQuery;

    static BrowseScreen::Services browse();
};

class BrowseScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString launchScreen READ launchScreen CONSTANT)
    Q_PROPERTY(QString launchMode READ launchMode CONSTANT)

public:
    explicit BrowseScreens(QObject *parent = nullptr) : QObject(parent) {}
    static BrowseScreens *create(QQmlEngine *, QJSEngine *) { return new BrowseScreens; }

    static QString launchScreen() { return BrowseServices::launchScreen; }
    static QString launchMode() { return BrowseServices::launchMode; }

    // A new screen for the navigator, which takes it.
    static BrowseScreen *make(BrowseMode mode, const QString &initialGenre);
    // The page's own screen: its lifecycle when that is a browse screen already, else a new one in the
    // mode named `modeName`, owned by `page` and following `lifecycle`.
    Q_INVOKABLE orvane::BrowseScreen *screenFor(QObject *page, orvane::PageLifecycle *lifecycle,
                                                const QString &modeName);
    // The searchable watch history's side, owned by `page`.
    Q_INVOKABLE orvane::History8Screen *history(QObject *page);
    // The statistics cards' sides, each owned by `owner`.
    Q_INVOKABLE orvane::ProgressCards *progress(QObject *owner);
    Q_INVOKABLE orvane::ProfileCards *profileCards(QObject *owner);
    Q_INVOKABLE orvane::StorageSectionModel *storage(QObject *owner);
    // The overlay for the level `cards` has waiting; closing it marks the level announced.
    Q_INVOKABLE orvane::LevelUpOverlayModel *levelUp(QObject *owner, orvane::ProgressCards *cards);
};

} // namespace orvane
