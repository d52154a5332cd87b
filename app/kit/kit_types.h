#pragma once
// The client's types that the kit's components take, made known to QML under Orvane.Kit.

#include "app/client/anime_list_model.h"
#include "app/kit/boot_animation.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"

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

// The appearance stores as QML singletons; the composition root hands over its instances before the first
// QML file loads.
struct KitServices
{
    static inline OrvanePaletteStore *palette = nullptr;
    static inline MotionSettings *motion = nullptr;
    static inline BootAnimation *boot = nullptr;
};

struct ThemeSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::OrvanePaletteStore)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
public:
    static OrvanePaletteStore *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(KitServices::palette, QJSEngine::CppOwnership);
        return KitServices::palette;
    }
};

struct MotionSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::MotionSettings)
    QML_NAMED_ELEMENT(Motion)
    QML_SINGLETON
public:
    static MotionSettings *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(KitServices::motion, QJSEngine::CppOwnership);
        return KitServices::motion;
    }
};

struct BootSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::BootAnimation)
    QML_NAMED_ELEMENT(Boot)
    QML_SINGLETON
public:
    static BootAnimation *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(KitServices::boot, QJSEngine::CppOwnership);
        return KitServices::boot;
    }
};

} // namespace orvane
