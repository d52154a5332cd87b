#include "directories.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace orvane {

namespace {

constexpr auto appFolder = "orvane";

QString xdg(const char *variable, const QString &fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + u'/' + fallbackBelowHome;
}

} // namespace

QString Directories::ensure(const QString &path)
{
    if (!QDir(path).exists())
        QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString Directories::support()
{
    return ensure(xdg("XDG_DATA_HOME", QStringLiteral(".local/share")) + u'/' + QLatin1String(appFolder));
}

QString Directories::caches()
{
    return ensure(xdg("XDG_CACHE_HOME", QStringLiteral(".cache")) + u'/' + QLatin1String(appFolder));
}

QString Directories::config()
{
    return ensure(xdg("XDG_CONFIG_HOME", QStringLiteral(".config")) + u'/' + QLatin1String(appFolder));
}

QString Directories::runtime()
{
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir(base).exists())
        return ensure(caches() + QStringLiteral("/run"));
    return ensure(base + u'/' + QLatin1String(appFolder));
}

QString Directories::settingsFile()
{
    return config() + QStringLiteral("/settings.json");
}

} // namespace orvane
