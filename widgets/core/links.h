#pragma once
// The three links through which a widget opens the app: a title, Home and the downloads screen. They are
// the app's own scheme, so the desktop hands them to the app through its desktop entry.

#include <QUrl>

#include <optional>

namespace orvane::widgets {

// "<scheme>://anime/<id>" for an id of 1 or more; nothing otherwise, and such an item carries no link.
std::optional<QUrl> animeLink(qint64 animeId);
// "<scheme>://home", the link of a widget with nothing more specific to open.
const QUrl &widgetHomeUrl();
// "<scheme>://downloads", every tap on the downloads activity.
const QUrl &widgetDownloadsUrl();

} // namespace orvane::widgets
