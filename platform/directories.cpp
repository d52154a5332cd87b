/*
 * Works out the app's folders from the XDG variables, or from fallbacks when those are unusable,
 * and passes each through `ensure` before handing it out. Nothing is remembered between calls, so
 * each one reads the environment and touches the disk again. `diskUsage` is independent of this
 * and only adds up sizes.
 */
#include "directories.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace orvane {

namespace {

constexpr auto appFolder = "orvane";

QString xdg(const char *variable, const QString &fallbackBelowHome)
{
    // A relative value counts as unset, since its meaning would change with the working directory:
    // XDG_DATA_HOME=data still gives .local/share below the home folder.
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
    // Done on every call, so a folder that already existed with a wider mode is narrowed too.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void Directories::keepNewFilesPrivate()
{
    // The mask takes the group's and others' bits from every mode a creator asks for (0666 for files, 0777
    // for folders), so no writer has to remember to set its own.
    ::umask(S_IRWXG | S_IRWXO);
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
        return ensure(caches() + u'/' + runtimeFallbackName);
    return ensure(base + u'/' + QLatin1String(appFolder));
}

QString Directories::settingsFile()
{
    return config() + QStringLiteral("/settings.json");
}

qint64 diskUsage(const QString &path)
{
    const QFileInfo info(path);
    // Tested first because isFile and isDir look through a link to its target.
    if (info.isSymLink())
        return 0;
    if (info.isFile())
        return info.size();
    if (!info.isDir())
        return 0;
    qint64 total = 0;
    // Hidden brings in dot files; System also lists sockets and pipes, which the isFile test below
    // drops.
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo file = it.fileInfo();
        if (!file.isSymLink() && file.isFile())
            total += file.size();
    }
    return total;
}

} // namespace orvane
