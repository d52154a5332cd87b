/*
 * Turns a file's path into one relative to a home folder and back, comparing both only in
 * canonical form.
 */
#include "home_paths.h"

#include <QDir>
#include <QFileInfo>

namespace orvane {

namespace {

// Links resolved where the path exists; a missing tail is kept as written, cleaned of "." and "..".
QString canonical(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    const QString resolved = QFileInfo(clean).canonicalFilePath();
    return resolved.isEmpty() ? clean : resolved;
}

QString homePrefix(const QString &home)
{
    // The slash keeps `/a/home2` from passing as inside `/a/home`.
    return canonical(home) + u'/';
}

} // namespace

std::optional<QString> homeRelativePath(const QString &file, const QString &home)
{
    const QString path = canonical(file);
    const QString prefix = homePrefix(home);
    if (!path.startsWith(prefix) || path.size() == prefix.size())
        return std::nullopt;
    return path.mid(prefix.size());
}

std::optional<QString> resolveHomeRelativePath(const std::optional<QString> &relative, const QString &home)
{
    if (!relative || relative->isEmpty() || relative->startsWith(u'/'))
        return std::nullopt;
    const QString prefix = homePrefix(home);
    // Resolved before the prefix is compared: as plain text, `../x` joined to the prefix would
    // still begin with it.
    const QString path = canonical(prefix + *relative);
    if (!path.startsWith(prefix) || !QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

} // namespace orvane
