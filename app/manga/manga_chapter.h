#pragma once
// One chapter of a manga title as the MangaDex feed lists it, and the order every chapter list is in.

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace orvane {

struct MangaChapter
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(double number MEMBER number CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(qint64 pages MEMBER pages CONSTANT FINAL)
public:
    static constexpr int titleLimit = 300;

    QString id;        // the chapter's MangaDex id, its identity in lists
    double number = 0; // the "chapter" attribute; 0 when absent, not a number or not finite
    QString label;     // the number as the screens show it
    QString title;     // empty when absent; elided past `titleLimit` grapheme clusters
    qint64 pages = 0;

    // One element of the feed's "data"; nothing when its "id" is no text or its "attributes" no object.
    static std::optional<MangaChapter> parse(const QJsonObject &element);

    friend bool operator==(const MangaChapter &, const MangaChapter &) = default;
};

// The "chapter" attribute as a number: the whole text must be a decimal number ("12", "12.5", "+3",
// "1e2"); spaces, other forms and values beyond a double's range read as 0.
double chapterNumber(const QString &text);
// A whole number as its digits (12, and 1e20 as all its digits, never through a 64-bit integer); any other
// as the shortest text that reads back as the same number (12.5).
QString chapterLabel(double number);
// Ascending number; equal numbers by id.
bool chapterBefore(const MangaChapter &a, const MangaChapter &b);
void sortChapters(QList<MangaChapter> &chapters);

} // namespace orvane

Q_DECLARE_METATYPE(orvane::MangaChapter)
