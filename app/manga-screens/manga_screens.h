#pragma once
// Puts the manga section's services in place (QML singleton `MangaScreens`) and makes the C++ side of its
// three screens: the list makes its own, and the chapter list and the reader are made by the navigator's
// makers from the title (and chapter) they were opened about. The screens open each other by name,
// through the navigator; what one hands the next (the title, the chapters) waits in the shelf below.

#include "manga_detail_screen.h"
#include "manga_list_screen.h"
#include "manga_reader_screen.h"

#include "platform/module_install.h"

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct MangaInstall;

// What a screen hands the one it opens: titles by id, and the chapters a title's list last showed.
struct MangaShelf
{
    QHash<QString, MangaTitle> titles;
    QHash<QString, QList<MangaChapter>> chapters;
};

struct MangaServices
{
    static inline InstalledPointer<APIClient, MangaInstall> api{"MangaServices::api"};
    static inline InstalledPointer<MangaDexClient, MangaInstall> mangadex{"MangaServices::mangadex"};
    static inline InstalledPointer<Settings, MangaInstall> settings{"MangaServices::settings"};
    static inline InstalledPointer<Clock, MangaInstall> clock{"MangaServices::clock"};
    static inline InstalledPointer<Transfer, MangaInstall> transfer{"MangaServices::transfer"};
    static inline MangaShelf shelf;
};

struct MangaInstall : ModuleInstall<MangaInstall>
{
    MangaInstall(APIClient &api, MangaDexClient &mangadex, Settings &settings, Clock &clock, Transfer &transfer)
        : ModuleInstall("MangaInstall")
    {
        MangaServices::api.set(&api);
        MangaServices::mangadex.set(&mangadex);
        MangaServices::settings.set(&settings);
        MangaServices::clock.set(&clock);
        MangaServices::transfer.set(&transfer);
    }
    ~MangaInstall()
    {
        MangaServices::api.clear();
        MangaServices::mangadex.clear();
        MangaServices::settings.clear();
        MangaServices::clock.clear();
        MangaServices::transfer.clear();
        MangaServices::shelf = {};
    }
};

class MangaScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The navigator's names of the screens.
    static inline const QString listName = QStringLiteral("Manga");
    static inline const QString chaptersName = QStringLiteral("MangaChapters");
    static inline const QString readerName = QStringLiteral("MangaReader");

    explicit MangaScreens(QObject *parent = nullptr) : QObject(parent) {}
    static MangaScreens *create(QQmlEngine *, QJSEngine *) { return new MangaScreens; }

    // The list's own C++ side, owned by the page and following its lifecycle.
    Q_INVOKABLE orvane::MangaListScreen *list(QObject *page, orvane::PageLifecycle *lifecycle);
    // The navigator's makers: the chapter list about a title id; the reader about "<title id>/<chapter id>".
    static PageLifecycle *makeChapters(const QString &mangaId);
    static PageLifecycle *makeReader(const QString &subject);
};

} // namespace orvane
