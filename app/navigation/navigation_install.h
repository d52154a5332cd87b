#pragma once
// What the navigation layer's QML and the screens' C++ reach through it: the navigator every screen asks
// for other screens, and the desktop's file chooser behind the "Choose …" buttons. Its install puts both in
// place before the first QML file loads and takes them away when it goes.

#include "platform/module_install.h"

namespace orvane {

class FileChooser;
class Navigator;
struct NavigationInstall;

struct NavigationServices
{
    static inline InstalledPointer<Navigator, NavigationInstall> navigator{"NavigationServices::navigator"};
    static inline InstalledPointer<FileChooser, NavigationInstall> fileChooser{"NavigationServices::fileChooser"};
};

// Puts the navigator and the file chooser in place, and takes them away when it goes.
struct NavigationInstall : ModuleInstall<NavigationInstall>
{
    NavigationInstall(Navigator &navigator, FileChooser &fileChooser) : ModuleInstall("NavigationInstall")
    {
        NavigationServices::navigator.set(&navigator);
        NavigationServices::fileChooser.set(&fileChooser);
    }
    ~NavigationInstall()
    {
        NavigationServices::navigator.clear();
        NavigationServices::fileChooser.clear();
    }
};

} // namespace orvane
