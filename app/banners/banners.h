#pragma once
// The banners' QML singleton `Banners`: the sixteen presets for pickers, and the gallery that a launch
// opens alone ("--gallery=Banners") (every preset, the fallback, an address and an inline picture
// from the service), for screenshots and flows. The module's install hands over the services first.

#include "banner_preset.h"

#include "platform/module_install.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class APIClient;
class CatalogModel;

struct BannerInstall;

struct BannerServices
{
    static inline InstalledPointer<APIClient, BannerInstall> api{"BannerServices::api"};
    static inline InstalledPointer<CatalogModel, BannerInstall> catalog{"BannerServices::catalog"};
};

// Puts the banners' services in place for QML, and takes them away when it goes.
struct BannerInstall : ModuleInstall<BannerInstall>
{
    BannerInstall(APIClient &api, CatalogModel &catalog) : ModuleInstall("BannerInstall")
    {
        BannerServices::api.set(&api);
        BannerServices::catalog.set(&catalog);
    }
    ~BannerInstall()
    {
        BannerServices::api.clear();
        BannerServices::catalog.clear();
    }
};

// The gallery's two banners that come from the service: the first title's cover as a path on the service,
// and the same picture fetched and held inline.
class BannerGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Banners.gallery().")
    Q_PROPERTY(QString addressBanner READ addressBanner NOTIFY changed FINAL)
    Q_PROPERTY(QString dataBanner READ dataBanner NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)

public:
    BannerGallery(APIClient &api, CatalogModel &catalog, QObject *parent = nullptr);

    QString addressBanner() const { return m_address; }
    QString dataBanner() const { return m_data; }
    bool loading() const { return m_loading; }
    QString error() const { return m_error; }

    // Fetches the inline picture again after a failure.
    Q_INVOKABLE void retry();

signals:
    void changed();

private:
    void followCatalogue();
    QCoro::Task<> fetch(QString path, std::stop_token stop);

    APIClient &m_api;
    CatalogModel &m_catalog;
    QString m_address;
    QString m_data;
    bool m_loading = false;
    QString m_error;
    TaskScope m_tasks;
};

class Banners : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<orvane::BannerPreset> presets READ presets CONSTANT FINAL)

public:
    explicit Banners(QObject *parent = nullptr) : QObject(parent) {}
    static Banners *create(QQmlEngine *, QJSEngine *) { return new Banners; }

    static QList<BannerPreset> presets() { return BannerPreset::all(); }
    // The banner text that chooses a preset.
    Q_INVOKABLE static QString presetBanner(const QString &id) { return bannerPresetPrefix + id; }
    // The profile card's pill: the count followed by " friends".
    Q_INVOKABLE static QString friendsText(int count) { return QString::number(count) + QStringLiteral(" friends"); }
    // The gallery's model, owned by `owner`.
    Q_INVOKABLE orvane::BannerGallery *gallery(QObject *owner) const;
};

} // namespace orvane
