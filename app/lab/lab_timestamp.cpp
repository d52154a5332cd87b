/*
 * Writes moments with two ICU formatters shared by the whole process, one for each time style.
 * Both are built during the first call, whichever style it asks for, so the locale and zone are
 * the ones read then. Without a formatter, Qt's short local format is used.
 */
#include "lab_timestamp.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <memory>

namespace orvane {

namespace {

std::unique_ptr<icu::DateFormat> deviceFormat(icu::DateFormat::EStyle timeStyle)
{
    std::unique_ptr<icu::DateFormat> made(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, timeStyle, icu::Locale(QLocale::system().name().toLatin1().constData())));
    if (made) {
        const QByteArray zone = QTimeZone::systemTimeZoneId();
        // The formatter takes ownership of the zone, so nothing here deletes it.
        made->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    }
    return made;
}

} // namespace

QString labTimestamp(const QDateTime &time, LabTimeStyle style)
{
    static const std::unique_ptr<icu::DateFormat> medium = deviceFormat(icu::DateFormat::kMedium);
    static const std::unique_ptr<icu::DateFormat> shortTime = deviceFormat(icu::DateFormat::kShort);
    const icu::DateFormat *format = style == LabTimeStyle::medium ? medium.get() : shortTime.get();
    if (!format)
        return QLocale::system().toString(time.toLocalTime(), QLocale::ShortFormat);
    icu::UnicodeString text;
    format->format(UDate(time.toMSecsSinceEpoch()), text);
    // The length is passed because ICU's buffer need not end in a null.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace orvane
