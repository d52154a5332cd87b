/*
 * Forwards the catalogue model's title changes to browse screens by connecting signal to signal.
 */
#include "browse_catalog.h"

namespace orvane {

CatalogBrowseSource::CatalogBrowseSource(CatalogModel &catalog, QObject *parent)
    : BrowseCatalog(parent), m_catalog(catalog)
{
    connect(&m_catalog, &CatalogModel::titlesChanged, this, &BrowseCatalog::hungarianTitlesChanged);
}

} // namespace orvane
