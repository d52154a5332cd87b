#pragma once
// How a form that keeps a decoration of its own (the profile forms) opens the decoration picker over it
// without knowing the picker's screen: it pushes the named "Decorations" screen with the side that `open`
// makes. The composition root says once how that side is made.

#include <QString>

#include <functional>

namespace orvane {

class NavigationStackModel;
class PageLifecycle;

struct DecorationChooser
{
    using Chosen = std::function<void(const QString &equipped)>;
    // Makes the picker's side over `equipped`, with no parent (the stack takes it); "Done" and "Keep" go
    // back in `navigation`, and each change of what the picker equips is handed to `chosen`.
    using Make
        = std::function<PageLifecycle *(const QString &equipped, NavigationStackModel *navigation, Chosen chosen)>;
    static inline Make make;

    // The picker's side, or null while nobody says how it is made.
    static PageLifecycle *open(const QString &equipped, NavigationStackModel *navigation, Chosen chosen)
    {
        return make ? make(equipped, navigation, std::move(chosen)) : nullptr;
    }
};

} // namespace orvane
