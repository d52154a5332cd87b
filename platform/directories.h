#pragma once
// The app's own folders under the XDG base directories (never the shared /tmp). Each is created on first
// use with mode 0700, and what the app writes in them is its user's alone.

#include <QString>

namespace orvane {

class Directories
{
public:
    // Support files that must survive: the settings, offline media, caption cache, queues.
    static QString support();
    // Files that may be rebuilt at any time: the catalogue snapshot, pictures.
    static QString caches();
    // The user's configuration folder of the app.
    static QString config();
    // The app's folder of the runtime directory, for sockets and locks; falls back to a folder of that name
    // in the caches.
    static QString runtime();
    static inline const QString runtimeFallbackName = QStringLiteral("run");

    // The settings file inside `config()`.
    static QString settingsFile();

    // Creates `path` with mode 0700 when missing and returns it.
    static QString ensure(const QString &path);

    // Makes every file and folder the process creates from now on its user's alone (files 0600, folders
    // 0700), whoever writes it: the app's own writers, Qt's and libmpv's. Called first thing at start.
    static void keepNewFilesPrivate();
};

// Bytes in the regular files anywhere below a folder (links neither followed nor counted), or a file's
// size; 0 when it cannot be read.
qint64 diskUsage(const QString &path);

} // namespace orvane
