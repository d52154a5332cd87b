#pragma once
// The two checks that every remote address passes before the app uses it: only https addresses with a
// host and without credentials get through.

#include <QString>
#include <QUrl>

#include <optional>

namespace orvane {

// An address that may be relative to the service (a path such as "/covers/21.jpg") or absolute. Relative
// ones are resolved against the service base address. Absent or empty text, text that is no URL, and any
// result that is not a secure remote address give nullopt.
std::optional<QUrl> resolveServiceURL(const std::optional<QString> &text);

// An absolute address on its own, with no base: https exactly as written, a host, no user or password.
std::optional<QUrl> secureRemoteURL(const QString &text);

} // namespace orvane
