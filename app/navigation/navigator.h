#pragma once
// Where a screen asks for another screen. A screen names what it wants (a title, a browse mode) and never
// imports the module that draws it; the composition root says once which QML type and which C++ side make
// each destination, and the page goes onto the navigation stack the viewer is looking at: the one that
// became active last and still is. The sections of the roots take their first pages from here too.

#include "app/client/anime.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace orvane {

class NavigationStackModel;
class PageLifecycle;

class Navigator : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Title, Browse };

    // What a screen asked for, with what the page is made from.
    struct Request
    {
        Kind kind = Kind::Title;
        Anime anime;
        int episode = 1;
        int mode = 0;
        QString genre;
        // For a named screen: its name, and whom or what it is about (a conversation's username).
        QString screen;
        QString subject;
    };
    // Makes the page's C++ side, with no parent: the stack takes it.
    using Maker = std::function<PageLifecycle *(const Request &)>;

    explicit Navigator(QObject *parent);
    ~Navigator() override;

    // The installed one (navigation_install.h), which QML's `Navigator` is; null while none is installed.
    static Navigator *instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);
    // The engine that makes the pages.
    void setEngine(QQmlEngine *engine) { m_engine = engine; }

    // A destination is the QML type `type` of module `module`, whose root is a NavigationPage.
    void define(Kind kind, const QString &module, const QString &type, Maker maker);
    // The first page of the section named `rawValue` (its English title).
    void defineSection(const QString &rawValue, const QString &module, const QString &type);
    // A screen opened by its name ("Settings", "Watchlist"). Without a maker the page gets a plain lifecycle
    // and makes its own C++ side.
    void defineScreen(const QString &name, const QString &module, const QString &type, Maker maker = {});

    Q_INVOKABLE bool openTitle(const orvane::Anime &seed, int resumeEpisode = 1);
    // A title known only by its catalogue id (an episode shared in a chat): the screen named
    // `titleByIdScreen`, about the id, loads it where the viewer is looking and then shows its page.
    Q_INVOKABLE bool openTitleById(qint64 animeId);
    static inline const QString titleByIdScreen = QStringLiteral("LinkedTitle");
    Q_INVOKABLE bool openBrowse(int mode, const QString &genre = {});
    Q_INVOKABLE bool openScreen(const QString &name);
    // A named screen about someone or something: the conversation with a username.
    Q_INVOKABLE bool openScreenAbout(const QString &name, const QString &subject);
    // Whether a screen of that name exists: a row that leads to a screen not built yet is left out.
    Q_INVOKABLE bool hasScreen(const QString &name) const { return m_screens.contains(name); }
    // The component of a section's first page; an empty page for a section that has no screen yet.
    Q_INVOKABLE QQmlComponent *sectionPage(const QString &rawValue);
    // The file of a section's first page, where its module keeps it, so that it can be compiled ahead of its
    // component; empty for a section that has no screen yet.
    QUrl sectionPageFile(const QString &rawValue) const;
    // The component of the screen named `name`, for a stack that shows it as its first page or a page that
    // pushes it itself with a C++ side it made (a form pushing the decoration picker over its own draft); null
    // when no screen has that name.
    Q_INVOKABLE QQmlComponent *screenPage(const QString &name);

    // Kept by the stacks themselves: the last one activated that is still active takes new pages.
    void stackActivated(NavigationStackModel *stack);
    void stackDeactivated(NavigationStackModel *stack);
    NavigationStackModel *currentStack() const;

    bool open(const Request &request);

    // A destination's page and its C++ side, for a stack that places them itself (the sheet of a linked
    // title makes the title its first page). Both null when the destination is not defined or its type
    // cannot be made; otherwise the caller hands both to a stack, which takes the lifecycle.
    struct Page
    {
        QQmlComponent *component = nullptr;
        PageLifecycle *lifecycle = nullptr;
    };
    Page make(const Request &request, QQmlEngine *engine = nullptr);

private:
    struct Destination
    {
        QString module;
        QString type;
        Maker maker;
        QPointer<QQmlComponent> component;
    };

    QQmlComponent *componentOf(Destination &destination, QQmlEngine *engine);
    bool push(Destination &destination, const Request &request);

    QPointer<QQmlEngine> m_engine;
    QHash<int, Destination> m_destinations;
    QHash<QString, Destination> m_sections;
    QHash<QString, Destination> m_screens;
    std::vector<QPointer<NavigationStackModel>> m_activeStacks;
};

// QML's `Navigator`. Qt 6.4 makes a singleton whose type can be default-constructed with `new` and never
// calls its create(), which would give QML a navigator of its own with no destinations; the foreign type
// has no constructor, so QML takes the process-wide one.
struct NavigatorSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON
public:
    static Navigator *create(QQmlEngine *engine, QJSEngine *js) { return Navigator::create(engine, js); }
};

} // namespace orvane
