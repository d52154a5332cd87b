#include "manga_chapter.h"

#include "platform/json.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvane {

double chapterNumber(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // from_chars reads no leading "+", which a decimal number may carry.
    if (bytes.startsWith('+'))
        bytes.remove(0, 1);
    if (bytes.isEmpty()
        || !(std::isdigit(static_cast<unsigned char>(bytes.front())) || bytes.front() == '-' || bytes.front() == '.'))
        return 0; // no "inf", "nan", spaces or a second sign
    double value = 0;
    const char *end = bytes.constData() + bytes.size();
    const auto [stop, error] = std::from_chars(bytes.constData(), end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return 0;
    return value;
}

QString chapterLabel(double number)
{
    if (!std::isfinite(number))
        return QStringLiteral("0");
    if (number == std::trunc(number)) {
        // Printed in fixed notation from the double itself: a number past the 64-bit range is never
        // converted to an integer, which would be undefined.
        if (number == 0)
            return QStringLiteral("0");
        return QString::number(number, 'f', 0);
    }
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString::number(number, 'g', 17);
}

std::optional<MangaChapter> MangaChapter::parse(const QJsonObject &element)
{
    const std::optional<QString> id = json::text(element, u"id");
    const std::optional<QJsonObject> attributes = json::object(element, u"attributes");
    if (!id || !attributes)
        return std::nullopt;
    MangaChapter chapter;
    chapter.id = *id;
    chapter.number = chapterNumber(json::text(*attributes, u"chapter").value_or(QString()));
    chapter.label = chapterLabel(chapter.number);
    chapter.title = elideGraphemes(json::text(*attributes, u"title").value_or(QString()), titleLimit);
    chapter.pages = json::integer(*attributes, u"pages").value_or(0);
    return chapter;
}

bool chapterBefore(const MangaChapter &a, const MangaChapter &b)
{
    if (a.number != b.number)
        return a.number < b.number;
    return a.id < b.id;
}

void sortChapters(QList<MangaChapter> &chapters)
{
    std::sort(chapters.begin(), chapters.end(), chapterBefore);
}

} // namespace orvane
