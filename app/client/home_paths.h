#pragma once
// Locations stored relative to the app's own support folder, so that they stay valid when the folder
// moves (a new home directory, a restored backup).

#include <QString>

#include <optional>

namespace orvane {

// The path of `file` relative to `home`, without a leading "/"; absent for `home` itself and for files
// outside it. Symbolic links are resolved before comparing.
std::optional<QString> homeRelativePath(const QString &file, const QString &home);
// The existing file or folder that a stored relative path names inside `home`; absent for an empty or
// absolute path, one that climbs out of `home` (through ".." or a link), or one that names nothing.
std::optional<QString> resolveHomeRelativePath(const std::optional<QString> &relative, const QString &home);

} // namespace orvane
