#pragma once
// The profile designer's module as QML sees it (singleton `Designer`): it makes the designer screen's C++
// side for its page, and holds the shared look, ledger, saved looks and account its install hands
// over before the first QML file loads.

#include "designer_screen.h"

#include "app/navigation/navigation_stack.h"
#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class APIClient;
class CreditStore;
class Settings;
class Studio8;
class StudioPresetStore8;

struct DesignerInstall;

struct DesignerServices
{
    static inline InstalledPointer<Studio8, DesignerInstall> studio{"DesignerServices::studio"};
    static inline InstalledPointer<Settings, DesignerInstall> settings{"DesignerServices::settings"};
    static inline InstalledPointer<CreditStore, DesignerInstall> store{"DesignerServices::store"};
    static inline InstalledPointer<StudioPresetStore8, DesignerInstall> presets{"DesignerServices::presets"};
    static inline InstalledPointer<APIClient, DesignerInstall> api{"DesignerServices::api"};
};

// Puts the designer's services in place for QML, and takes them away when it goes.
struct DesignerInstall : ModuleInstall<DesignerInstall>
{
    DesignerInstall(Studio8 &studio, Settings &settings, CreditStore &store, StudioPresetStore8 &presets,
                    APIClient &api)
        : ModuleInstall("DesignerInstall")
    {
        DesignerServices::studio.set(&studio);
        DesignerServices::settings.set(&settings);
        DesignerServices::store.set(&store);
        DesignerServices::presets.set(&presets);
        DesignerServices::api.set(&api);
    }
    ~DesignerInstall()
    {
        DesignerServices::studio.clear();
        DesignerServices::settings.clear();
        DesignerServices::store.clear();
        DesignerServices::presets.clear();
        DesignerServices::api.clear();
    }
};

class Designer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList shapes READ shapes CONSTANT FINAL)
    Q_PROPERTY(QStringList rings READ rings CONSTANT FINAL)
    Q_PROPERTY(QStringList patterns READ patterns CONSTANT FINAL)
    // The ids of the badges the ledger says are earned, in the catalogue's order: what a profile header's
    // `badges` takes.
    Q_PROPERTY(QStringList earnedBadgeIds READ earnedBadgeIds NOTIFY earnedBadgeIdsChanged FINAL)

public:
    explicit Designer(QObject *parent = nullptr);
    static Designer *create(QQmlEngine *, QJSEngine *) { return new Designer; }

    static QStringList shapes() { return allRawValues<AvatarShape8>(); }
    static QStringList rings() { return allRawValues<AvatarRing8>(); }
    static QStringList patterns() { return allRawValues<ProfilePattern8>(); }
    static QStringList earnedBadgeIds();

    // As many columns of at least `least` wide, `gap` apart, as fit in `width`; at least one.
    Q_INVOKABLE static int columns(double width, double least, double gap);

    // Whether `list` holds `text` exactly; QML passes the look's list, so a binding follows its changes.
    Q_INVOKABLE static bool holds(const QStringList &list, const QString &text) { return list.contains(text); }

    // The designer screen's C++ side, owned by `page`. "Done" goes back in `navigation`; on the page at the
    // bottom it closes the window.
    Q_INVOKABLE orvane::DesignerScreen *screen(QObject *page, orvane::NavigationStackModel *navigation);

signals:
    void earnedBadgeIdsChanged();
};

} // namespace orvane
