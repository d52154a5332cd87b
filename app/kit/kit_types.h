#pragma once
// The client's types that the kit's components take, made known to QML under Orvane.Kit.

#include "app/client/anime_list_model.h"
#include "app/kit/boot_animation.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/module_install.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

namespace orvane {

struct AnimeListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::AnimeListModel)
    QML_NAMED_ELEMENT(AnimeListModel)
    QML_UNCREATABLE("Lists of titles come from the catalogue and the screens' models.")
};

// A title as QML passes it on, from a card to the screen that opens it.
struct AnimeForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::Anime)
    QML_VALUE_TYPE(anime)
};

// The palette in force, whose rules (a readable tint, a mark on the ground) QML calls on `Theme.palette`,
// so that a binding follows a change of palette.
struct OrvanePaletteForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::OrvanePalette)
    QML_VALUE_TYPE(orvanePalette)
};

struct KitInstall;

// The appearance stores as QML singletons, put in place by the kit's install before the first QML file loads.
struct KitServices
{
    static inline InstalledPointer<OrvanePaletteStore, KitInstall> palette{"KitServices::palette"};
    static inline InstalledPointer<MotionSettings, KitInstall> motion{"KitServices::motion"};
    static inline InstalledPointer<BootAnimation, KitInstall> boot{"KitServices::boot"};
};

// Puts the kit's stores in place for QML, and takes them away when it goes.
struct KitInstall : ModuleInstall<KitInstall>
{
    KitInstall(OrvanePaletteStore &palette, MotionSettings &motion, BootAnimation &boot) : ModuleInstall("KitInstall")
    {
        KitServices::palette.set(&palette);
        KitServices::motion.set(&motion);
        KitServices::boot.set(&boot);
    }
    ~KitInstall()
    {
        KitServices::palette.clear();
        KitServices::motion.clear();
        KitServices::boot.clear();
    }
};

struct ThemeSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::OrvanePaletteStore)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
public:
    static OrvanePaletteStore *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(KitServices::palette, engine);
    }
};

struct MotionSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::MotionSettings)
    QML_NAMED_ELEMENT(Motion)
    QML_SINGLETON
public:
    static MotionSettings *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(KitServices::motion, engine);
    }
};

struct BootSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::BootAnimation)
    QML_NAMED_ELEMENT(Boot)
    QML_SINGLETON
public:
    static BootAnimation *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(KitServices::boot, engine);
    }
};

} // namespace orvane
