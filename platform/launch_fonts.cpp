#include "launch_fonts.h"

#include "json.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QQuickItem>
#include <QSaveFile>

#include <algorithm>

namespace orvane::launch_fonts {

namespace {

constexpr int formatVersion = 1;
// A list of `limit` faces takes about 6 KiB; anything much larger was not written by write().
constexpr qint64 largestFile = 64 * 1024;

bool drawsText(const QQuickItem &item)
{
    return item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

void collect(const QQuickItem &item, QStringList &faces)
{
    if (drawsText(item)) {
        const QString face = item.property("font").value<QFont>().toString();
        if (!faces.contains(face))
            faces.append(face);
    }
    for (const QQuickItem *child : item.childItems())
        collect(*child, faces);
}

} // namespace

QStringList read(const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly) || input.size() > largestFile)
        return {};
    const std::optional<QJsonObject> record = json::parseObject(input.read(largestFile));
    if (!record || json::integer(*record, u"version") != formatVersion)
        return {};
    return json::texts(*record, u"faces").value_or(QStringList()).mid(0, limit);
}

bool write(const QString &file, const QStringList &faces)
{
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    const QJsonObject record{{QStringLiteral("version"), formatVersion},
                             {QStringLiteral("faces"), QJsonArray::fromStringList(faces.mid(0, limit))}};
    output.write(QJsonDocument(record).toJson(QJsonDocument::Compact));
    return output.commit();
}

QStringList facesUnder(const QQuickItem &root)
{
    QStringList faces;
    collect(root, faces);
    std::sort(faces.begin(), faces.end());
    return faces.mid(0, limit);
}

void prepare(const QString &face)
{
    // A font of the thread's own, read from the text: a font shared with another thread would have its
    // engine swapped under that thread.
    QFont font;
    if (font.fromString(face))
        QFontMetricsF(font).height();
}

} // namespace orvane::launch_fonts
