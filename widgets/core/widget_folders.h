#pragma once
// The widget program's own folders under the XDG base directories, apart from the app's: it shares no
// settings, cache or session with it. Created on first use with mode 0700.

#include <QString>

namespace orvane::widgets {

struct WidgetFolders
{
    static QString caches();
    static QString config();
    static QString settingsFile();
    // The user's autostart folder (XDG_CONFIG_HOME/autostart), where the login entry goes.
    static QString autostart();
};

} // namespace orvane::widgets
