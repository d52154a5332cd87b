// The banners' singleton and the gallery.

#include "banners.h"

#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "platform/failure.h"

namespace orvane {

// Waits for the catalogue to have a title, settles on the first one's cover path and fetches that
// picture into a data URL. The constructor connects and then checks at once, since titles may
// already be there. While m_loading is set, retry starts no second fetch.
BannerGallery::BannerGallery(APIClient &api, CatalogModel &catalog, QObject *parent)
    : QObject(parent), m_api(api), m_catalog(catalog)
{
    connect(&m_catalog, &CatalogModel::titlesChanged, this, &BannerGallery::followCatalogue);
    followCatalogue();
}

void BannerGallery::followCatalogue()
{
    // Once chosen, the path stays, whatever later catalogue changes bring first.
    if (!m_address.isEmpty() || m_catalog.titles().isEmpty())
        return;
    m_address = QStringLiteral("/covers/%1.jpg").arg(m_catalog.titles().constFirst().id);
    emit changed();
    retry();
}

void BannerGallery::retry()
{
    if (m_address.isEmpty() || m_loading)
        return;
    m_loading = true;
    m_error.clear();
    emit changed();
    m_tasks.start([this, path = m_address](std::stop_token stop) { return fetch(path, stop); });
}

QCoro::Task<> BannerGallery::fetch(QString path, std::stop_token stop)
{
    QString error;
    QString data;
    try {
        const QByteArray bytes = co_await m_api.request(path, "GET", {}, std::nullopt, stop);
        data = QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
    } catch (const Failure &failure) { // Cancelled is no Failure: it unwinds, touching nothing
        error = failure.text();
    }
    m_loading = false;
    m_error = error;
    // A failed fetch leaves an earlier picture in place.
    if (!data.isEmpty())
        m_data = data;
    emit changed();
}

BannerGallery *Banners::gallery(QObject *owner) const
{
    // Needs a live BannerInstall, which sets both services.
    return new BannerGallery(*BannerServices::api, *BannerServices::catalog, owner);
}

} // namespace orvane
