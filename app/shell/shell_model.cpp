/*
 * Keeps the selected section and a mask of the visited ones, and loads the catalogue once the view
 * is shown and the window has drawn, in whichever order those come. Hiding cancels the load.
 */
#include "shell_model.h"

#include "app/client/catalog_model.h"
#include "platform/language.h"

namespace orvane {

ShellModel::ShellModel(CatalogModel &catalog, QObject *parent) : QObject(parent), m_catalog(catalog) {}

void ShellModel::select(const QString &raw)
{
    const auto section = sectionFromRaw(raw);
    // An unknown title leaves the selection as it was.
    if (!section || *section == m_selection)
        return;
    m_selection = *section;
    // One bit per enum value: Search, 2, adds 4.
    m_visited |= 1 << int(*section);
    emit selectionChanged();
    emit selectionLabelChanged();
}

QString ShellModel::selectionLabel() const
{
    return translateText(rawValue(m_selection));
}

void ShellModel::retranslate()
{
    m_sections.refresh();
    emit selectionLabelChanged();
}

void ShellModel::shown()
{
    m_sections.refresh(); // the labels follow the language in force
    m_shown = true;
    if (m_windowDrawn) {
        refresh();
        emit appeared();
    }
}

void ShellModel::windowDrawn()
{
    if (m_windowDrawn)
        return;
    m_windowDrawn = true;
    if (m_shown) {
        refresh();
        emit appeared();
    }
}

void ShellModel::refresh()
{
    m_viewTasks.start([this](std::stop_token stop) { return m_catalog.load(stop); });
}

void ShellModel::hidden()
{
    m_shown = false;
    m_viewTasks.cancelAll();
}

} // namespace orvane
