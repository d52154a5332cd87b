// The settings file read back from disk, over any bytes: a file that cannot be read is set aside whole and
// the store starts empty, one that can is left as it was; every value reads back as exactly one type, and
// what the store writes reads back as the same values.

#include "fuzz_support.h"

#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

using namespace orvane;
using orvane::fuzz::require;

namespace {

QTemporaryDir *folder = nullptr;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int typesOf(const Settings &settings, const QString &key)
{
    return int(settings.flag(key).has_value()) + int(settings.integer(key).has_value())
        + int(settings.real(key).has_value()) + int(settings.text(key).has_value())
        + int(settings.data(key).has_value()) + int(settings.date(key).has_value())
        + int(settings.list(key).has_value()) + int(settings.map(key).has_value());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The write timer needs an application; the warnings about unreadable files would flood the run.
    static QCoreApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("orvane.settings.warning=false"));
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString path = folder->filePath(QStringLiteral("settings.json"));
    for (const QString &name : QDir(folder->path()).entryList(QDir::Files))
        QFile::remove(folder->filePath(name));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input is written");
    }

    Settings settings(path);
    if (!settings.setAsidePath().isEmpty()) {
        require(settings.keys().isEmpty(), "an unreadable file leaves the store empty");
        require(!QFile::exists(path) && contents(settings.setAsidePath()) == bytes,
                "an unreadable file is set aside whole");
        return 0;
    }
    require(contents(path) == bytes, "reading leaves the file as it was");
    for (const QString &key : settings.keys())
        require(typesOf(settings, key) == 1, "a value reads back as exactly one type");

    // A change and its undoing leave the values as they were read, but make the store write them all.
    QString probe = QStringLiteral("probe");
    while (settings.contains(probe))
        probe += u'.';
    const QHash<QString, Settings::Value> values = settings.values();
    settings.setFlag(probe, true);
    settings.remove(probe);
    require(settings.flush(), "the store writes its file");
    const Settings reread(path);
    require(reread.setAsidePath().isEmpty() && reread.values() == values, "what the store writes reads back the same");
    return 0;
}
