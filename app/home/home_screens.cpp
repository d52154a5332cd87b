/*
 * Builds the home module's C++ objects for its QML pages and turns the layout editor's text keys
 * into changes of the shared layout. Each object made here gets the page as its parent, and the
 * two screens also pass through followPage with the page's lifecycle. The makers dereference
 * HomeServices::context, so a HomeInstall must be alive before a page asks for its side.
 */
#include "home_screens.h"

#include "home_context.h"

#include "app/navigation/navigator.h"
#include "app/navigation/page_lifecycle.h"

#include <QJSEngine>

namespace orvane {

HomeLayoutEditor::HomeLayoutEditor(HomeLayout8 &layout, QObject *parent)
    : QObject(parent), m_layout(layout), m_rows(layout)
{
}

QString HomeLayoutEditor::moveName(const QString &title, bool up)
{
    return (up ? QStringLiteral("Move up ") : QStringLiteral("Move down ")) + title;
}

void HomeLayoutEditor::move(const QString &rawValue, bool up)
{
    // A raw value that names no section is ignored, and the layout stays as it was.
    if (const auto section = homeSectionFromRaw(rawValue))
        m_layout.move(*section, up);
}

void HomeLayoutEditor::setVisible(const QString &rawValue, bool visible)
{
    if (const auto section = homeSectionFromRaw(rawValue))
        m_layout.toggleHidden(*section, visible);
}

// The navigator is the connection's context object, so the connection ends with whichever side
// goes first and the captured pointer is not used after that.
HomeScreen *Home::screen(QObject *page, PageLifecycle *lifecycle)
{
    auto *screen = followPage(new HomeScreen(*HomeServices::context, page), lifecycle);
    // A title chosen in C++ (the surprise pick) opens where the viewer is looking.
    if (Navigator *navigator = Navigator::instance())
        QObject::connect(screen, &HomeScreen::titleRequested, navigator,
                         [navigator](const Anime &anime, int episode) { navigator->openTitle(anime, episode); });
    return screen;
}

RadarScreen *Home::radar(QObject *page, PageLifecycle *lifecycle)
{
    // The screen names itself in the bar, small, from the start: its own header carries the big heading.
    if (lifecycle)
        lifecycle->setLargeTitle(false);
    return followPage(new RadarScreen(*HomeServices::context, page), lifecycle);
}

void Home::waiting(PageLifecycle *lifecycle)
{
    if (!lifecycle)
        return;
    lifecycle->setTitle(QStringLiteral("Surprise me"));
    lifecycle->setLargeTitle(false);
}

HomeLayoutEditor *Home::layoutEditor(QObject *page)
{
    auto *editor = new HomeLayoutEditor(HomeServices::context->layout(), page);
    // The page deletes the editor as its parent, so the QML engine must not collect it as well.
    QJSEngine::setObjectOwnership(editor, QJSEngine::CppOwnership);
    return editor;
}

} // namespace orvane
