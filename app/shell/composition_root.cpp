#include "composition_root.h"

#include "qml_services.h"

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/connectivity.h"
#include "app/kit/remote_images.h"
#include "app/kit/symbols.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/directories.h"
#include "platform/keychain.h"
#include "platform/language.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/task_scope.h"
#include "platform/transfer.h"

#include <QQmlApplicationEngine>

namespace orvane {

CompositionRoot::CompositionRoot()
{
    Transfer::trustConfiguredAuthority();
    Clock &clock = SystemClock::instance();
    m_settings = std::make_unique<Settings>(Directories::settingsFile());
    setLanguageSettings(m_settings.get());
    m_serviceTransfer = std::make_unique<Transfer>();
    m_mediaTransfer = std::make_unique<Transfer>();
    m_keychain = std::make_unique<SecretServiceKeychain>(appIdentifier());
    m_reachability = std::make_unique<Reachability>();
    m_connectivity = std::make_unique<Connectivity>(*m_reachability);
    m_library = std::make_unique<AnimeLibrary>(*m_settings, clock);
    m_api = std::make_unique<APIClient>(
        QUrl(serviceBaseUrl()), QUrl(anilistUrl()),
        APIClient::Services{*m_serviceTransfer, *m_keychain, *m_connectivity, clock, *m_library});
    m_catalog = std::make_unique<CatalogModel>(
        CatalogModel::Services{*m_api, *m_connectivity, clock, *m_settings, *m_mediaTransfer},
        Directories::caches() + u'/' + CatalogModel::snapshotFileName);
    m_tasks = std::make_unique<TaskScope>();
}

CompositionRoot::~CompositionRoot()
{
    // Stop the work first, then drop the services in the reverse order of their creation.
    m_tasks.reset();
    m_catalog.reset();
    m_api.reset();
    setLanguageSettings(nullptr);
}

void CompositionRoot::start(QQmlApplicationEngine &engine)
{
    loadAppFonts();
    // The engine owns the provider; the transfer it uses is ours and outlives the engine.
    engine.addImageProvider(QLatin1String(RemoteImageProvider::providerId), new RemoteImageProvider(*m_mediaTransfer));
    QmlServices::catalog = m_catalog.get();
    QmlServices::api = m_api.get();
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/Shell/qml/Main.qml")));
    m_tasks->start([this](std::stop_token stop) { return m_catalog->load(stop); });
}

} // namespace orvane
