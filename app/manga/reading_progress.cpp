/*
 * Turns a reading position into one settings text per title and back, treating a text that does
 * not parse as no record.
 */
#include "reading_progress.h"

#include "platform/settings.h"

#include <QRegularExpression>

namespace orvane {

QString readingProgressKey(const QString &mangaId)
{
    return QStringLiteral("manga.read.") + mangaId;
}

std::optional<ReadingPosition> parseReadingProgress(const QString &stored)
{
    // Empty pieces are dropped before the count: "abc|" leaves one piece and is refused.
    const QStringList pieces = stored.split(u'|', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(pieces[1]).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 page = pieces[1].toLongLong(&ok);
    if (!ok)
        return std::nullopt; // beyond 64 bits
    // A sign is allowed and no range is checked, so "abc|-3" gives page -3 and callers must expect
    // such values.
    return ReadingPosition{pieces[0], page};
}

std::optional<ReadingPosition> readingProgress(const Settings &settings, const QString &mangaId)
{
    const std::optional<QString> stored = settings.text(readingProgressKey(mangaId));
    return stored ? parseReadingProgress(*stored) : std::nullopt;
}

void saveReadingProgress(Settings &settings, const QString &mangaId, const QString &chapterId, qint64 page)
{
    settings.setText(readingProgressKey(mangaId), chapterId + u'|' + QString::number(page));
}

} // namespace orvane
