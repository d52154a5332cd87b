#pragma once
// The last good copy of each caption file, kept under a name derived from its web address, so that the
// player and the download engine can take it when the network fails them. A small bounded folder: at most
// 80 files and 20,000,000 bytes, the oldest removed first.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace orvane {

// Caption files larger than this are never stored.
inline constexpr qint64 captionCacheFileLimit = 2'000'000;
inline constexpr qint64 captionCacheByteLimit = 20'000'000;
inline constexpr qsizetype captionCacheCountLimit = 80;

// The "NativeCaptions" folder of the application-support directory; worked out once per process.
QString captionCacheDirectory();

// Lower-case hexadecimal digits of a digest (64 for SHA-256).
QString sha256Hex(const QByteArray &digest);

// The local file for a caption address: the SHA-256 of its encoded address text, then ".vtt". Pure naming:
// the file may not exist.
QUrl cachedCaptionURL(const QUrl &address);

// Stores `data` for `address`, replacing any earlier copy atomically, then prunes the folder to its
// limits (the file just written always stays). Throws AppFailure when the data is over 2,000,000 bytes,
// not UTF-8 or holds no cue, and when the folder or the file cannot be written.
QUrl saveCaption(const QByteArray &data, const QUrl &address);

} // namespace orvane
