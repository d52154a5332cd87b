#pragma once
// Where the viewer stopped in each manga title: the chapter and the 1-based page, kept in the settings
// as "<chapter id>|<page>" under "manga.read.<manga id>".

#include <QString>

#include <optional>

namespace orvane {

class Settings;

struct ReadingPosition
{
    QString chapterId;
    qint64 page = 1;
    friend bool operator==(const ReadingPosition &, const ReadingPosition &) = default;
};

QString readingProgressKey(const QString &mangaId);
// Nothing when no record is stored or it is malformed; never fails.
std::optional<ReadingPosition> readingProgress(const Settings &settings, const QString &mangaId);
// Replaces the title's record.
void saveReadingProgress(Settings &settings, const QString &mangaId, const QString &chapterId, qint64 page);

// A stored record read: exactly two non-empty pieces around "|", the second a decimal integer.
std::optional<ReadingPosition> parseReadingProgress(const QString &stored);

} // namespace orvane
