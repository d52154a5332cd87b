#pragma once
// What the Storage & Data room measures and writes, as free functions of a snapshot of the settings: the
// size of a stored value, the groups of keys by their first piece, the groups' titles, byte counts as the
// room shows them, the preferences backup and the plain-text report.

#include "platform/settings.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvane {

struct Storage15Bucket
{
    QString name;     // the first piece of each of its keys
    QStringList keys; // in ascending order
    qint64 bytes = 0; // each value's stored size plus its key's length in UTF-8
    friend bool operator==(const Storage15Bucket &, const Storage15Bucket &) = default;
};

using SettingsSnapshot = QHash<QString, Settings::Value>;

// The prefixes of keys that the settings store itself adds, which are neither measured nor exported. The
// app's own JSON store adds none: every key in it is the app's.
const QStringList &storage15SystemPrefixes();
bool storage15IsSystemKey(const QString &key);

// The group of a key: its first non-empty piece between dots, or the whole key when it has none.
QString storage15GroupName(const QString &key);
// Bytes of a value as stored: texts in UTF-8, data as is, numbers and flags 8, dates 16; a list adds up its
// elements and a map its keys and values (a JSON null counts 16, as any other value of no size of its own).
qint64 storage15StoredSize(const Settings::Value &value);
// One bucket per group of the snapshot's keys outside the system prefixes, largest first; buckets of the
// same size in no fixed order.
QList<Storage15Bucket> storage15Buckets(const SettingsSnapshot &snapshot);

// "Credits & watch log" and the other fixed titles; any other name with its first character upper-cased.
QString storage15BucketTitle(const QString &name);
// Decimal units, never below KB: "0 KB", "12 KB", "3.4 MB", "1.25 GB"; a negative count reads as 0.
QString storage15ByteText(qint64 bytes);
// Medium date and short time in the device's locale and zone, from one formatter made on first use.
QString storage15CleanupText(const QDateTime &time);

// The preferences backup: the app, the lab's version and build, the time of the export (UTC, whole seconds)
// and every key outside the system prefixes, each as an object that names its stored kind ("flag",
// "integer", "real", "text", "data", "date", "list", "map") beside its value, so that 2 and 2.0 stay apart.
// Data goes as Base64 under "base64", a date as seconds since 1970 under "value". Pretty-printed, with the
// members at every level in key order.
QString storage15ExportJSON(const SettingsSnapshot &snapshot, const QDateTime &now);

// The figures of the last measurement, which the report writes out.
struct Storage15Figures
{
    QList<Storage15Bucket> buckets;
    qint64 cacheBytes = 0;
    qint64 urlCacheBytes = 0;
    qint64 totalBytes = 0;
    qint64 capMB = 0;
    bool autoClean = false;
};
// The report's lines joined by line feeds, with none at the end.
QString storage15Report(const Storage15Figures &figures);

} // namespace orvane
