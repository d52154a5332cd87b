/*
 * Builds an ICU formatter afresh for each call from the system locale and current zone, then
 * writes the moment with it. If ICU gives no formatter, Qt's short local format stands in.
 */
#include "lab_dates.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <memory>

namespace orvane {

namespace {

icu::DateFormat::EStyle style(LabDateLength length)
{
    return length == LabDateLength::mediumLength ? icu::DateFormat::kMedium : icu::DateFormat::kShort;
}

} // namespace

QString labDateTimeText(const QDateTime &time, LabDateLength date, LabDateLength clock)
{
    // The zone is read at each call: the device's zone may change while the app runs.
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        style(date), style(clock), icu::Locale(QLocale::system().name().toLatin1().constData())));
    if (!format)
        return QLocale::system().toString(time.toLocalTime(), QLocale::ShortFormat);
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    icu::UnicodeString text;
    // UDate counts milliseconds from the Unix epoch, so the QDateTime's own zone does not affect
    // the text; the formatter's zone does.
    format->format(UDate(time.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace orvane
