#pragma once
// The service's update manifest: the newest build it offers for download and that build's release notes.
// The check reads it strictly, so a manifest with one wrong member offers nothing; What's New reads only
// the notes, leniently. Its wire format is the service's own, shared with its other clients: the build
// offered to this app lies under "ios".

#include "platform/transfer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

namespace orvane {

// One published build.
struct AppRelease
{
    QString version;  // marketing version, shown and used in the package's file name
    qint64 build = 0; // the only value the check compares
    std::optional<QString> minOS;
    QString url;                   // the package's address, as the manifest gives it
    std::optional<qint64> size;    // bytes; for the texts, and for progress when the transfer gives no length
    std::optional<QString> sha256; // hexadecimal digits in either case; absent or empty: not verified
    std::optional<QString> releasedAt;
    std::optional<QStringList> notes;

    // A size the texts may show: 1 byte or more.
    std::optional<qint64> shownSize() const;
    // Whether the package is to be checked against `sha256`.
    bool hasChecksum() const { return sha256 && !sha256->isEmpty(); }

    bool operator==(const AppRelease &) const = default;
};

struct AppManifestFile
{
    std::optional<AppRelease> ios; // absent or null: no build offered
    std::optional<QString> generatedAt;

    bool operator==(const AppManifestFile &) const = default;
};

// The marks in the release notes: a line that begins with a flag only starts the Hungarian or the English
// section and is never a note itself; a note line may begin with a bullet.
inline const QString notesHungarianFlag = QStringLiteral("\U0001F1ED\U0001F1FA");
inline const QString notesBritishFlag = QStringLiteral("\U0001F1EC\U0001F1E7");
inline const QString notesBullet = QStringLiteral("\u2022");

// The largest manifest read; a longer reply is no manifest.
inline constexpr qint64 appManifestMaxBytes = 512 * 1024;

// Reads a manifest strictly: keys matched exactly, unknown keys ignored, null for an optional key counts as
// absent; a body that is not a JSON object, a missing required key, a member of the wrong type or a number
// that is not a signed 64-bit integer gives nothing.
std::optional<AppManifestFile> readAppManifest(const QByteArray &body);

// What's New's reading: the "notes" texts of the "ios" object, or nothing when the body is not an object,
// "ios" is not an object or "notes" is not an array of texts. Nothing else of the manifest is looked at.
std::optional<QStringList> readAppManifestNotes(const QByteArray &body);

// The manifest's address: the service base with "/api/app/version".
QUrl appManifestAddress(const QString &serviceBase);

// A GET of the manifest with `timeout` as its idle and total limit, the size cap above and no cookies.
// Callers add their own headers.
TransferRequest appManifestRequest(const QString &serviceBase, std::chrono::milliseconds timeout);

} // namespace orvane
