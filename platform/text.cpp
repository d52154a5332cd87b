/*
 * Cuts and counts text by grapheme cluster, decodes and trims it, words times and counts, and
 * shares repeated short strings. Sizes in UTF-16 code units serve as a cheap upper bound on
 * clusters, so short texts skip the boundary scan. The shared words and lists live in per-thread
 * sets, which need no lock and stop growing once full.
 */
#include "text.h"

#include "language.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace orvane {

QString firstGraphemes(const QString &text, int count)
{
    if (count <= 0)
        return {};
    // Every grapheme is at least one code unit, so a short text needs no scan.
    if (text.size() <= count)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1) {
        // Stops at the boundary that closes the last wanted cluster, so the rest of a long text is
        // never scanned.
        if (++seen == count)
            return text.left(finder.position());
    }
    return text;
}

QString elideGraphemes(const QString &text, int count)
{
    if (text.size() <= count)
        return text;
    const QString head = firstGraphemes(text, count);
    // More code units than `count` can still be few enough clusters: an "e" with a combining
    // accent has size 2 but is one cluster, so at count 1 it comes back without an ellipsis.
    if (head.size() == text.size())
        return text;
    return head + QChar(0x2026);
}

int graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1)
        ++seen;
    return seen;
}

std::optional<QString> decodeUtf8Strictly(const QByteArray &bytes)
{
    // Stateless, so a sequence cut off at the end of the bytes counts as an error instead of being
    // held for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QStringView trimSpacesAndTabs(QStringView text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

QString shortTimeText(QTime time, const QLocale &locale)
{
    // The separator goes with the seconds: "HH:mm:ss" becomes "HH:mm", and "h:mm:ss AP" becomes
    // "h:mm AP".
    static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
    return locale.toString(time, locale.timeFormat(QLocale::ShortFormat).remove(seconds));
}

QString countedNoun(qint64 count, const QString &singular, const QString &plural, const QString &hungarian)
{
    const QString number = QString::number(count) + u' ';
    const QString english = number + (count == 1 ? singular : plural);
    return hungarian.isEmpty() ? english : bilingualText(english, number + hungarian);
}

namespace {

// What a word is: a status such as "NOT_YET_RELEASED" fits, a title or a synopsis does not.
constexpr qsizetype sharedWordLength = 24;
// How many different words and lists each thread keeps, so that text from outside cannot grow them.
constexpr qsizetype sharedWordCount = 512;

} // namespace

QString sharedWord(const QString &word)
{
    thread_local QSet<QString> words;
    if (word.size() > sharedWordLength)
        return word;
    // The lookup comes before the size check, so words already kept are still shared once the set
    // is full.
    if (const auto kept = words.constFind(word); kept != words.cend())
        return *kept;
    if (words.size() < sharedWordCount)
        words.insert(word);
    return word;
}

QStringList sharedWords(const QStringList &words)
{
    thread_local QSet<QStringList> lists;
    if (const auto kept = lists.constFind(words); kept != lists.cend())
        return *kept;
    QStringList shared;
    shared.reserve(words.size());
    for (const QString &word : words)
        shared.append(sharedWord(word));
    // A list with one overlong word is rebuilt at each call and never kept. The stored list equals
    // `words`, so the next equal list is found by the lookup above.
    if (lists.size() < sharedWordCount
        && std::all_of(words.begin(), words.end(), [](const QString &word) { return word.size() <= sharedWordLength; }))
        lists.insert(shared);
    return shared;
}

} // namespace orvane
