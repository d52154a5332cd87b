#pragma once
// The screens a screen opens by name through the navigator ("Settings", "Watchlist"), which a launch can
// also show alone in the window ("--screen=Settings"), with the states of screens a launch shows alone.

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
