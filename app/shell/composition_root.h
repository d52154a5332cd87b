#pragma once
// Builds the process-wide services once, in dependency order, and wires the signals that would otherwise
// point upwards. Everything it owns lives as long as the process.

#include <QObject>

#include <memory>

class QQmlApplicationEngine;

namespace orvane {

class APIClient;
class AnimeLibrary;
class CatalogModel;
class Connectivity;
class Keychain;
class Reachability;
class Settings;
class TaskScope;
class Transfer;

class CompositionRoot : public QObject
{
    Q_OBJECT
public:
    CompositionRoot();
    ~CompositionRoot() override;

    Settings &settings() { return *m_settings; }
    APIClient &api() { return *m_api; }
    CatalogModel &catalog() { return *m_catalog; }
    AnimeLibrary &library() { return *m_library; }
    Connectivity &connectivity() { return *m_connectivity; }

    // Shows the window and starts the first catalogue load.
    void start(QQmlApplicationEngine &engine);

private:
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Transfer> m_serviceTransfer;
    std::unique_ptr<Transfer> m_mediaTransfer;
    std::unique_ptr<Keychain> m_keychain;
    std::unique_ptr<Reachability> m_reachability;
    std::unique_ptr<Connectivity> m_connectivity;
    std::unique_ptr<AnimeLibrary> m_library;
    std::unique_ptr<APIClient> m_api;
    std::unique_ptr<CatalogModel> m_catalog;
    std::unique_ptr<TaskScope> m_tasks;
};

} // namespace orvane
