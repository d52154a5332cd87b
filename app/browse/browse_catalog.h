#pragma once
// What a browse screen needs of the catalogue: the search of the metadata catalogue, page by page, and the
// service's Hungarian-subtitle list with its load. The app hands over its catalogue; tests steer a fake.

#include "app/client/anime.h"
#include "app/client/catalog_model.h"

#include <QCoroTask>
#include <QObject>

#include <stop_token>

namespace orvane {

class BrowseCatalog : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<QList<Anime>> search(CatalogModel::SearchFilters filters, std::stop_token stop) = 0;
    virtual const QList<Anime> &hungarianTitles() const = 0;
    // Fills the Hungarian list; returns at once when a load is already running.
    virtual QCoro::Task<> loadHungarian(std::stop_token stop) = 0;

signals:
    void hungarianTitlesChanged();
};

// The app's catalogue.
class CatalogBrowseSource final : public orvane::BrowseCatalog
{
    Q_OBJECT
public:
    explicit CatalogBrowseSource(CatalogModel &catalog, QObject *parent = nullptr);

    QCoro::Task<QList<Anime>> search(CatalogModel::SearchFilters filters, std::stop_token stop) override
    {
        return m_catalog.search(std::move(filters), std::move(stop));
    }
    const QList<Anime> &hungarianTitles() const override { return m_catalog.titles(); }
    QCoro::Task<> loadHungarian(std::stop_token stop) override { return m_catalog.load(std::move(stop)); }

private:
    CatalogModel &m_catalog;
};

} // namespace orvane
