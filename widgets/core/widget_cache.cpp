#include "widget_cache.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orvane::widgets {

QString WidgetCache::filePath(const QString &name) const
{
    if (m_folder.isEmpty())
        return {};
    return m_folder + QStringLiteral("/orvane-widget-") + name + QStringLiteral(".json");
}

void WidgetCache::saveBytes(const QByteArray &bytes, const QString &name) const
{
    const QString path = filePath(name);
    if (path.isEmpty() || bytes.size() > maxBytes)
        return;
    // A reader sees the old list or the new one whole, never half of it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(bytes);
    file.commit();
}

std::optional<QJsonArray> WidgetCache::loadArray(const QString &name, double maxAge, const QDateTime &now) const
{
    const QString path = filePath(name);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte past the bound tells a file that is too large without reading all of it.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QDateTime modified = QFileInfo(file).fileTime(QFileDevice::FileModificationTime);
    if (!modified.isValid())
        return std::nullopt;
    // A modification time ahead of now gives a negative age: such a file is always young enough.
    const double age = double(modified.msecsTo(now)) / 1000.0;
    if (age > maxAge)
        return std::nullopt;
    return document.array();
}

} // namespace orvane::widgets
