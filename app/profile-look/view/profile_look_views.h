#pragma once
// What the profile look's views read (singleton `ProfileLookViews`, and the header's default side): the
// shared look and the ledger, which their install hands over before the first QML file loads, and the
// avatar's measure.

#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class CreditStore;
class Studio8;

struct ProfileLookViewsInstall;

struct ProfileLookViewServices
{
    static inline InstalledPointer<Studio8, ProfileLookViewsInstall> studio{"ProfileLookViewServices::studio"};
    static inline InstalledPointer<CreditStore, ProfileLookViewsInstall> store{"ProfileLookViewServices::store"};
};

// Puts the views' services in place for QML, and takes them away when it goes.
struct ProfileLookViewsInstall : ModuleInstall<ProfileLookViewsInstall>
{
    ProfileLookViewsInstall(Studio8 &studio, CreditStore &store) : ModuleInstall("ProfileLookViewsInstall")
    {
        ProfileLookViewServices::studio.set(&studio);
        ProfileLookViewServices::store.set(&store);
    }
    ~ProfileLookViewsInstall()
    {
        ProfileLookViewServices::studio.clear();
        ProfileLookViewServices::store.clear();
    }
};

class ProfileLookViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double avatarMargin READ avatarMargin CONSTANT FINAL)

public:
    explicit ProfileLookViews(QObject *parent = nullptr) : QObject(parent) {}
    static ProfileLookViews *create(QQmlEngine *, QJSEngine *) { return new ProfileLookViews; }

    // The avatar's square is this much wider than its picture, on both sides together.
    static double avatarMargin() { return 20; }
};

} // namespace orvane
