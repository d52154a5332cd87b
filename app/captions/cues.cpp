#include "cues.h"

#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace orvane {

namespace {

constexpr QChar byteOrderMark(0xFEFF);
constexpr QStringView arrow = u"-->";
constexpr double secondsPerMinute = 60;
constexpr double secondsPerHour = 3600;

// The text with every byte-order mark removed and every CR LF or lone CR turned into a line feed.
QString normalizedLines(QStringView text)
{
    QString withoutMarks;
    withoutMarks.reserve(text.size());
    for (const QChar c : text) {
        if (c != byteOrderMark)
            withoutMarks.append(c);
    }
    QString result;
    result.reserve(withoutMarks.size());
    for (qsizetype i = 0; i < withoutMarks.size(); ++i) {
        const QChar c = withoutMarks[i];
        if (c != u'\r') {
            result.append(c);
            continue;
        }
        result.append(u'\n');
        if (i + 1 < withoutMarks.size() && withoutMarks[i + 1] == u'\n')
            ++i;
    }
    return result;
}

// Removes every "<...>" with at least one character inside, as the pattern <[^>]+> would, in one pass.
// A "<" without a later ">" stays, and so does "<>".
QString withoutTags(QStringView text)
{
    QString result;
    result.reserve(text.size());
    qsizetype close = -1; // the first ">" after the current "<", remembered while it lies ahead
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'<') {
            result.append(c);
            ++i;
            continue;
        }
        if (close <= i)
            close = text.indexOf(u'>', i + 1);
        if (close < 0) {
            // No ">" anywhere after this point: nothing more can match.
            result.append(text.sliced(i));
            break;
        }
        if (close == i + 1) {
            result.append(c);
            ++i;
            continue;
        }
        i = close + 1;
    }
    return result;
}

QString decodeCharacterReferences(QString text)
{
    // "&amp;" goes last, so a reference that was escaped twice keeps one level.
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

bool startsWithExtension(QStringView text, qsizetype at, QStringView extension)
{
    if (at + extension.size() > text.size())
        return false;
    for (qsizetype k = 0; k < extension.size(); ++k) {
        if (text[at + k].toCaseFolded() != extension[k])
            return false;
    }
    return true;
}

// Image-preview tracks published as WebVTT carry sprite addresses instead of words. Matches what the
// case-insensitive pattern #xywh=|(?:thumbnails?|sprites?)/|^\S+\.(?:webp|jpe?g|png|avif)(?:[?#].*)?$
// matches on the whole text, written as a scan so that a long cue costs linear time.
bool isThumbnailText(QStringView text)
{
    for (const QStringView marker : {u"#xywh=", u"thumbnail/", u"thumbnails/", u"sprite/", u"sprites/"}) {
        if (text.contains(marker, Qt::CaseInsensitive))
            return true;
    }
    qsizetype tokenEnd = 0;
    while (tokenEnd < text.size() && !text[tokenEnd].isSpace())
        ++tokenEnd;
    // "." in the pattern stops at a line feed, so a query or fragment must run to the end on one line.
    const qsizetype lastLineFeed = text.lastIndexOf(u'\n');
    for (qsizetype dot = 1; dot < tokenEnd; ++dot) {
        if (text[dot] != u'.')
            continue;
        for (const QStringView extension : {u"webp", u"jpg", u"jpeg", u"png", u"avif"}) {
            if (!startsWithExtension(text, dot + 1, extension))
                continue;
            const qsizetype after = dot + 1 + extension.size();
            if (after > tokenEnd)
                continue;
            if (after == text.size())
                return true;
            if ((text[after] == u'?' || text[after] == u'#') && after > lastLineFeed)
                return true;
        }
    }
    return false;
}

// One part of a timestamp, read completely as a real ("01", "1", "05.250", "+2"); any other character,
// and an empty part, fail.
std::optional<double> timestampPart(const std::string &part)
{
    const char *begin = part.data();
    const char *end = part.data() + part.size();
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && (*begin == '+' || *begin == '-'))
            return std::nullopt;
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || begin == end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseCueTimestamp(QStringView text)
{
    const QStringView trimmed = trimSpacesAndTabs(text);
    std::string ascii;
    ascii.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        // SRT writes a decimal comma, WebVTT a decimal point.
        ascii.push_back(c == u',' ? '.' : char(c.unicode()));
    }

    double values[3] = {};
    int count = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t colon = ascii.find(':', from);
        if (count == 3)
            return std::nullopt; // four or more parts
        const auto value = timestampPart(ascii.substr(from, colon == std::string::npos ? colon : colon - from));
        // A negative zero ("-00") is as refused as any other sign.
        if (!value || !std::isfinite(*value) || std::signbit(*value))
            return std::nullopt;
        values[count++] = *value;
        if (colon == std::string::npos)
            break;
        from = colon + 1;
    }
    if (count < 2)
        return std::nullopt;
    const double seconds = values[count - 1];
    const double minutes = values[count - 2];
    if (seconds >= secondsPerMinute || minutes >= secondsPerMinute)
        return std::nullopt;
    const double hours = count == 3 ? values[0] : 0;
    const double total = hours * secondsPerHour + minutes * secondsPerMinute + seconds;
    // An absurd hour count would make the start infinite; no cue may have one.
    if (!std::isfinite(total))
        return std::nullopt;
    return total;
}

std::optional<Cue> parseCueBlock(QStringView block)
{
    const qsizetype firstLineEnd = block.indexOf(u'\n');
    const QStringView firstLine = firstLineEnd < 0 ? block : block.first(firstLineEnd);
    for (const QStringView skipped : {u"NOTE", u"STYLE", u"REGION"}) {
        if (firstLine.startsWith(skipped))
            return std::nullopt;
    }

    // The first line with an arrow is the timing line; the lines before it are an identifier or nothing.
    const qsizetype arrowAt = block.indexOf(arrow);
    if (arrowAt < 0)
        return std::nullopt;
    const qsizetype lineStart = arrowAt == 0 ? 0 : block.lastIndexOf(u'\n', arrowAt - 1) + 1;
    const qsizetype lineFeedAfter = block.indexOf(u'\n', arrowAt);
    const qsizetype lineEnd = lineFeedAfter < 0 ? block.size() : lineFeedAfter;
    const QStringView timing = block.sliced(lineStart, lineEnd - lineStart);

    const qsizetype split = timing.indexOf(arrow);
    if (timing.indexOf(arrow, split + arrow.size()) >= 0)
        return std::nullopt;
    const auto start = parseCueTimestamp(timing.first(split));
    if (!start)
        return std::nullopt;
    // Cue settings such as "align:start" may follow the end time after a space.
    QStringView endPart = trimSpacesAndTabs(timing.sliced(split + arrow.size()));
    if (const qsizetype space = endPart.indexOf(u' '); space >= 0)
        endPart = endPart.first(space);
    const auto end = parseCueTimestamp(endPart);
    if (!end || !(*end > *start))
        return std::nullopt;

    const QStringView lines = lineEnd < block.size() ? block.sliced(lineEnd + 1) : QStringView();
    const QString text = decodeCharacterReferences(withoutTags(lines)).trimmed();
    if (text.isEmpty() || isThumbnailText(text))
        return std::nullopt;
    return Cue{*start, *end, text};
}

QList<Cue> parseCues(QStringView text)
{
    const QString normalized = normalizedLines(text);
    const QStringView all(normalized);
    QList<Cue> cues;
    qsizetype from = 0;
    while (from <= all.size()) {
        const qsizetype gap = all.indexOf(u"\n\n", from);
        const qsizetype blockEnd = gap < 0 ? all.size() : gap;
        if (auto cue = parseCueBlock(all.sliced(from, blockEnd - from)))
            cues.append(std::move(*cue));
        if (gap < 0)
            break;
        from = gap + 2;
    }
    sortCues(cues);
    return cues;
}

void sortCues(QList<Cue> &cues)
{
    // Stable by its tie-break on the original index. A start that is not a number (only possible in cues
    // that did not come from the parser) sorts last, which keeps the order strict.
    const auto earlier = [](double a, double b) { return !std::isnan(a) && (std::isnan(b) || a < b); };
    std::vector<qsizetype> order(std::size_t(cues.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const double startA = cues[a].start;
        const double startB = cues[b].start;
        if (earlier(startA, startB) || earlier(startB, startA))
            return earlier(startA, startB);
        return a < b;
    });
    QList<Cue> sorted;
    sorted.reserve(cues.size());
    for (const qsizetype index : order)
        sorted.append(std::move(cues[index]));
    cues = std::move(sorted);
}

CueTimeline CueTimeline::build(QList<Cue> cues)
{
    CueTimeline timeline;
    sortCues(cues);
    timeline.m_maximumEnd.reserve(cues.size());
    double maximum = 0;
    for (const Cue &cue : cues) {
        maximum = std::max(maximum, cue.end);
        timeline.m_maximumEnd.append(maximum);
    }
    timeline.m_cues = std::move(cues);
    return timeline;
}

QString CueTimeline::textAt(double time) const
{
    if (!std::isfinite(time))
        return {};
    // k: the number of cues that have started by `time`.
    const auto started = std::upper_bound(m_cues.cbegin(), m_cues.cend(), time, [](double t, const Cue &cue) {
        return std::isnan(cue.start) || t < cue.start;
    });
    QStringList showing;
    for (qsizetype i = started - m_cues.cbegin() - 1; i >= 0; --i) {
        // Once no cue up to i ends after `time`, none before it can still be showing.
        if (m_maximumEnd[i] <= time)
            break;
        if (time < m_cues[i].end)
            showing.append(m_cues[i].text);
    }
    std::reverse(showing.begin(), showing.end());
    return showing.join(u'\n');
}

} // namespace orvane
