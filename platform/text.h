#pragma once
// Text measured and written as people see it: "characters" are grapheme clusters, so that an accented
// letter or an emoji is never cut in half, and a time of day reads in hours and minutes.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace orvane {

// The first `count` grapheme clusters of `text` (the whole text when it is shorter).
QString firstGraphemes(const QString &text, int count);
int graphemeCount(const QString &text);
// `text` as a view may lay it out: whole when it has at most `count` grapheme clusters, else its first
// `count` followed by an ellipsis. Every text from outside passes through this with its field's limit where
// it is read, so that a hostile megabyte-long name or message never reaches the text layout. Cutting an
// already elided text again gives it back unchanged.
QString elideGraphemes(const QString &text, int count);

// `text` without the spaces and tabs at either end; line breaks and other white space stay.
QStringView trimSpacesAndTabs(QStringView text);

// The bytes as UTF-8 text; absent when any sequence is malformed.
std::optional<QString> decodeUtf8Strictly(const QByteArray &bytes);

// `time` in the locale's short style, hours and minutes only: some locales' short format (the C locale's
// among them) still carries the seconds, which no line of ours shows.
QString shortTimeText(QTime time, const QLocale &locale);

// A count before its noun: "1 episode", "5 episodes", "0 episodes". Given a Hungarian noun, a Hungarian
// interface writes that, which stays singular after any number ("1 rész", "5 rész"); without one the text
// is English whatever the language, for the lines that are English throughout.
QString countedNoun(qint64 count, const QString &singular, const QString &plural, const QString &hungarian = {});

// `word` as a copy that other records of this thread share: a status, a format, a genre or a language that
// thousands of stored records repeat is then held once. Only short words are shared, and only the first
// few hundred different ones: any other text comes back as it is.
QString sharedWord(const QString &word);
// The same for a list of such words, each shared, and the list itself shared with equal lists.
QStringList sharedWords(const QStringList &words);

} // namespace orvane
