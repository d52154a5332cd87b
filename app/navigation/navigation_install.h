#pragma once
// What the navigation layer's QML and the screens' C++ reach through it: the navigator every screen asks
// for other screens, and the desktop's file chooser behind the "Choose …" buttons. Its install puts both in
// place before the first QML file loads and takes them away when it goes.

#include "platform/module_install.h"

#include <QString>

#include <optional>

namespace orvane {

class FileChooser;
class Navigator;
struct NavigationInstall;

struct NavigationServices
{
    static inline InstalledPointer<Navigator, NavigationInstall> navigator{"NavigationServices::navigator"};
    static inline InstalledPointer<FileChooser, NavigationInstall> fileChooser{"NavigationServices::fileChooser"};
    // The gallery of the navigation kit asked for by the launch in place of a root, with the layer it opens at
    // once ("alert", "confirmation", "sheet", "cover", "menu", "share", "detail", "overlays"; empty for none).
    static inline std::optional<QString> kitGallery;
};

// Puts the navigator and the file chooser in place, and takes them away when it goes.
struct NavigationInstall : ModuleInstall<NavigationInstall>
{
    NavigationInstall(Navigator &navigator, FileChooser &fileChooser, std::optional<QString> kitGallery = {})
        : ModuleInstall("NavigationInstall")
    {
        NavigationServices::kitGallery = std::move(kitGallery);
        NavigationServices::navigator.set(&navigator);
        NavigationServices::fileChooser.set(&fileChooser);
    }
    ~NavigationInstall()
    {
        NavigationServices::navigator.clear();
        NavigationServices::fileChooser.clear();
        NavigationServices::kitGallery.reset();
    }
};

} // namespace orvane
