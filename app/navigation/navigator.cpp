/*
 * Turns a request for a page into a QML component plus an optional C++ model and pushes both on
 * the navigation stack in use. Destinations are registered by kind, section value or screen name,
 * and their components are built on first use and kept in the registry entry. Stacks report here
 * when they become active or inactive, and that list decides which one receives a page. Opening
 * returns false when no stack is active, the destination is unknown or its component is not ready.
 */
#include "navigator.h"

#include "navigation_install.h"
#include "navigation_stack.h"
#include "page_lifecycle.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>

namespace orvane {

Q_LOGGING_CATEGORY(lcNavigator, "orvane.navigation")

namespace {

// A component made of one line of QML, so that the navigation layer needs no import of the screen's module.
// The engine owns it: it goes with the engine, before the types it names.
QQmlComponent *makeComponent(QQmlEngine *engine, const QString &module, const QString &type, QObject *owner)
{
    auto *component = new QQmlComponent(engine, owner);
    // Module "A.B" with type "Page" gives "import A.B" and "Page {}"; an empty module gives a bare
    // NavigationPage.
    const QString source = module.isEmpty() ? QStringLiteral("import Orvane.Navigation\nNavigationPage {}\n")
                                            : QStringLiteral("import %1\n%2 {}\n").arg(module, type);
    // Keeps the QML garbage collector from deleting a component the registry still points to; its
    // parent `owner` deletes it.
    QQmlEngine::setObjectOwnership(component, QQmlEngine::CppOwnership);
    component->setData(source.toUtf8(), QUrl());
    if (component->isError())
        qCWarning(lcNavigator) << "a page type could not be read:" << component->errorString();
    return component;
}

} // namespace

Navigator::Navigator(QObject *parent) : QObject(parent) {}

Navigator::~Navigator() = default;

Navigator *Navigator::instance()
{
    return NavigationServices::navigator.get();
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *engine)
{
    return installedSingleton(NavigationServices::navigator, engine);
}

void Navigator::define(Kind kind, const QString &module, const QString &type, Maker maker)
{
    // A second definition of the same kind replaces the first, and its empty component field makes
    // the next use build anew.
    m_destinations.insert(int(kind), {module, type, std::move(maker), {}});
}

void Navigator::defineSection(const QString &rawValue, const QString &module, const QString &type)
{
    m_sections.insert(rawValue, {module, type, {}, {}});
}

void Navigator::defineScreen(const QString &name, const QString &module, const QString &type, Maker maker)
{
    m_screens.insert(name, {module, type, std::move(maker), {}});
}

bool Navigator::openScreen(const QString &name)
{
    return openScreenAbout(name, {});
}

bool Navigator::openScreenAbout(const QString &name, const QString &subject)
{
    Request request;
    request.screen = name;
    request.subject = subject;
    const auto found = m_screens.find(name);
    if (found == m_screens.end()) {
        qCWarning(lcNavigator) << "no screen is named" << name;
        return false;
    }
    return push(*found, request);
}

bool Navigator::openTitle(const Anime &seed, int resumeEpisode)
{
    // An episode of 0 or less becomes 1, while 7 stays 7.
    return open({Kind::Title, seed, std::max(1, resumeEpisode), 0, {}, {}, {}});
}

bool Navigator::openTitleById(qint64 animeId)
{
    // The id travels as decimal text in the request's subject: 42 reaches the screen's maker as
    // "42".
    return openScreenAbout(titleByIdScreen, QString::number(animeId));
}

bool Navigator::openBrowse(int mode, const QString &genre)
{
    return open({Kind::Browse, {}, 1, mode, genre, {}, {}});
}

QQmlComponent *Navigator::componentOf(Destination &destination, QQmlEngine *engine)
{
    // Without an engine nothing is stored, so a later call that has one can still build the
    // component.
    if (!destination.component && engine)
        destination.component = makeComponent(engine, destination.module, destination.type, engine);
    return destination.component;
}

QQmlComponent *Navigator::sectionPage(const QString &rawValue)
{
    QQmlEngine *engine = m_engine ? m_engine.data() : qmlEngine(this);
    auto found = m_sections.find(rawValue);
    if (found == m_sections.end())
        found = m_sections.insert(rawValue, {}); // remembered, so every empty section shares one component
    return componentOf(*found, engine);
}

QUrl Navigator::sectionPageFile(const QString &rawValue) const
{
    const auto found = m_sections.constFind(rawValue);
    if (found == m_sections.constEnd() || found->module.isEmpty())
        return {};
    // Module "A.B" with type "Page" gives qrc:/A/B/qml/Page.qml; replace() edits in place, hence
    // the copy of the module name.
    return QUrl(QStringLiteral("qrc:/%1/qml/%2.qml").arg(QString(found->module).replace(u'.', u'/'), found->type));
}

QQmlComponent *Navigator::screenPage(const QString &name)
{
    const auto found = m_screens.find(name);
    if (found == m_screens.end()) {
        qCWarning(lcNavigator) << "no screen is named" << name;
        return nullptr;
    }
    return componentOf(*found, m_engine ? m_engine.data() : qmlEngine(this));
}

void Navigator::stackActivated(NavigationStackModel *stack)
{
    // Taking the stack out first moves one already listed to the end, the place of the latest
    // activation, without a duplicate.
    stackDeactivated(stack);
    m_activeStacks.emplace_back(stack);
}

void Navigator::stackDeactivated(NavigationStackModel *stack)
{
    // Entries whose stack has been destroyed go too.
    std::erase_if(m_activeStacks, [stack](const QPointer<NavigationStackModel> &s) { return !s || s == stack; });
}

NavigationStackModel *Navigator::currentStack() const
{
    // Latest activation first: with A then B active, B is chosen, and A again once B is
    // deactivated.
    for (auto it = m_activeStacks.rbegin(); it != m_activeStacks.rend(); ++it) {
        if (*it && (*it)->isActive())
            return *it;
    }
    return nullptr;
}

Navigator::Page Navigator::make(const Request &request, QQmlEngine *engine)
{
    const auto found = m_destinations.find(int(request.kind));
    if (found == m_destinations.end() || !found->maker)
        return {};
    QQmlComponent *component = componentOf(*found, m_engine ? m_engine.data() : engine);
    if (!component || !component->isReady())
        return {};
    // The maker runs last, after the checks, because its model is handed to nobody until the
    // stack's push takes it.
    return {component, found->maker(request)};
}

bool Navigator::open(const Request &request)
{
    NavigationStackModel *stack = currentStack();
    // No stack yields an empty Page, so the check below covers that case too and the stack is
    // non-null when push is reached.
    const Page page = stack ? make(request, stack->host() ? qmlEngine(stack->host()) : nullptr) : Page{};
    if (!page.component) {
        qCWarning(lcNavigator) << "nowhere to open a page of kind" << int(request.kind);
        return false;
    }
    return stack->push(page.component, page.lifecycle) != nullptr;
}

bool Navigator::push(Destination &destination, const Request &request)
{
    NavigationStackModel *stack = currentStack();
    if (!stack) {
        qCWarning(lcNavigator) << "no stack is shown to open a page on";
        return false;
    }
    QQmlEngine *engine = m_engine ? m_engine.data() : stack->host() ? qmlEngine(stack->host()) : nullptr;
    QQmlComponent *component = componentOf(destination, engine);
    if (!component || !component->isReady())
        return false;
    // Unlike in make(), a maker is optional here: for a null model the stack creates a plain
    // PageLifecycle.
    return stack->push(component, destination.maker ? destination.maker(request) : nullptr) != nullptr;
}

} // namespace orvane
