#pragma once
// The profile look as QML sees it: `Studio8`, the one designer look the composition root owns, and
// `Accent`, the accent texts' colours and swatches.

#include "accent.h"
#include "platform/module_install.h"
#include "studio8.h"

#include <QList>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class OrvanePaletteStore;

struct ProfileLookInstall;

struct ProfileLookServices
{
    static inline InstalledPointer<Studio8, ProfileLookInstall> studio{"ProfileLookServices::studio"};
    static inline InstalledPointer<const OrvanePaletteStore, ProfileLookInstall> palette{
        "ProfileLookServices::palette"};
};

// Puts the profile look's services in place for QML, and takes them away when it goes.
struct ProfileLookInstall : ModuleInstall<ProfileLookInstall>
{
    ProfileLookInstall(Studio8 &studio, const OrvanePaletteStore &palette) : ModuleInstall("ProfileLookInstall")
    {
        ProfileLookServices::studio.set(&studio);
        ProfileLookServices::palette.set(&palette);
    }
    ~ProfileLookInstall()
    {
        ProfileLookServices::studio.clear();
        ProfileLookServices::palette.clear();
    }
};

struct AccentSwatchForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::AccentSwatch)
    QML_VALUE_TYPE(accentSwatch)
};

class Accent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<orvane::AccentSwatch> swatches READ swatches CONSTANT FINAL)
    // The first swatch: the accent assumed when an account has none.
    Q_PROPERTY(QString fallbackHex READ fallbackHex CONSTANT FINAL)

public:
    explicit Accent(QObject *parent = nullptr) : QObject(parent) {}
    static Accent *create(QQmlEngine *, QJSEngine *) { return new Accent; }

    static QList<AccentSwatch> swatches();
    static QString fallbackHex() { return accentSwatches().front().hex; }
    // The theme accent stands in for an empty or malformed text.
    Q_INVOKABLE QColor colorFromHex(const QString &text) const;
    Q_INVOKABLE bool isChosen(const QString &stored, const QString &hex) const { return isChosenSwatch(stored, hex); }
};

struct Studio8Singleton
{
    Q_GADGET
    QML_FOREIGN(orvane::Studio8)
    QML_NAMED_ELEMENT(Studio8)
    QML_SINGLETON
public:
    static Studio8 *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(ProfileLookServices::studio, engine);
    }
};

} // namespace orvane
