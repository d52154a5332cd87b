#pragma once
// The screens a screen opens by name through the navigator ("Settings", "Watchlist"), which a launch can
// also show alone in the window ("--screen=Settings").

#include <QStringList>

#include <span>

namespace orvane {

struct NamedScreen
{
    const char *name;
    // The QML module and type of its page, a NavigationPage.
    const char *module;
    const char *type;
};

std::span<const NamedScreen> namedScreens();
QStringList namedScreenNames();

} // namespace orvane
