/*
 * Names the page of one title, and lets QML follow the catalogue's first title through
 * ExtrasPreview, which passes titlesChanged on as firstTitleChanged.
 */
#include "extras_window.h"

#include "extras_services.h"

#include "app/client/catalog_model.h"

namespace orvane {

ExtrasPage::ExtrasPage(Anime anime, QObject *parent) : PageLifecycle(parent), m_anime(std::move(anime))
{
    // Reads the member, since the parameter has already been moved from.
    setTitle(m_anime.title);
    setLargeTitle(false);
}

ExtrasPreview::ExtrasPreview(CatalogModel &catalog, QObject *parent) : QObject(parent), m_catalog(catalog)
{
    connect(&m_catalog, &CatalogModel::titlesChanged, this, &ExtrasPreview::firstTitleChanged);
}

ExtrasPreview *ExtrasPreview::create(QQmlEngine *, QJSEngine *)
{
    return new ExtrasPreview(*DetailExtrasServices::catalog);
}

Anime ExtrasPreview::firstTitle() const
{
    // constFirst needs a list with an entry, hence the default Anime.
    return m_catalog.titles().isEmpty() ? Anime() : m_catalog.titles().constFirst();
}

bool ExtrasPreview::hasTitle() const
{
    return !m_catalog.titles().isEmpty();
}

} // namespace orvane
