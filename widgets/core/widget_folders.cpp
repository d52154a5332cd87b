/*
 * Builds each path from an XDG variable or from its default below the home folder; the caches and
 * config folders pass through Directories::ensure, while autostart() returns the bare path.
 */
#include "widget_folders.h"

#include "platform/directories.h"

#include <QDir>

namespace orvane::widgets {

namespace {

constexpr auto programFolder = "orvane-widgets";

QString xdg(const char *variable, const QString &fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    // A relative value counts as unset, as the XDG specification asks: with XDG_CACHE_HOME=tmp,
    // caches() still goes below ~/.cache.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + u'/' + fallbackBelowHome;
}

} // namespace

QString WidgetFolders::caches()
{
    return Directories::ensure(xdg("XDG_CACHE_HOME", QStringLiteral(".cache")) + u'/' + QLatin1String(programFolder));
}

QString WidgetFolders::config()
{
    return Directories::ensure(xdg("XDG_CONFIG_HOME", QStringLiteral(".config")) + u'/' + QLatin1String(programFolder));
}

QString WidgetFolders::settingsFile()
{
    return config() + QStringLiteral("/settings.json");
}

QString WidgetFolders::autostart()
{
    return xdg("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/autostart");
}

} // namespace orvane::widgets
