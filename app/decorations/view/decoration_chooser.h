#pragma once
// How a form that keeps a decoration of its own (the profile forms) opens the decoration picker over it
// without knowing the picker's screen: it pushes the named "Decorations" screen with the side that `open`
// makes. The composition root's install says once how that side is made.

#include "platform/module_install.h"

#include <QString>

#include <functional>

namespace orvane {

class NavigationStackModel;
class PageLifecycle;
struct DecorationChooserInstall;

struct DecorationChooser
{
    using Chosen = std::function<void(const QString &equipped)>;
    // Makes the picker's side over `equipped`, with no parent (the stack takes it); "Done" and "Keep" go
    // back in `navigation`, and each change of what the picker equips is handed to `chosen`.
    using Make
        = std::function<PageLifecycle *(const QString &equipped, NavigationStackModel *navigation, Chosen chosen)>;
    static inline InstalledValue<Make, DecorationChooserInstall> make{"DecorationChooser::make"};

    // The picker's side; null, with the missing install in the log, while no install says how it is made.
    static PageLifecycle *open(const QString &equipped, NavigationStackModel *navigation, Chosen chosen)
    {
        if (!make.isSet()) {
            reportNotInstalled(make.name(), nullptr);
            return nullptr;
        }
        return (*make)(equipped, navigation, std::move(chosen));
    }
};

// Puts the way the picker's side is made in place, and takes it away when it goes.
struct DecorationChooserInstall : ModuleInstall<DecorationChooserInstall>
{
    explicit DecorationChooserInstall(DecorationChooser::Make make) : ModuleInstall("DecorationChooserInstall")
    {
        DecorationChooser::make.set(std::move(make));
    }
    ~DecorationChooserInstall() { DecorationChooser::make.clear(); }
};

} // namespace orvane
