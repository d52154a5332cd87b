/*
 * Turns the call's state into words and symbols, and picks the voice note to play from a
 * conversation reply. The wording functions test mute before recording, so a muted call reads as
 * muted even while the recording flag is set. arrivals keeps no state between calls: the last
 * handled id comes in as an argument and the new one goes out in the result.
 */
#include "call_rules.h"

#include "platform/audio_data_url.h"
#include "platform/json.h"

#include <QJsonArray>

namespace orvane::call {

QString elapsedText(qint64 seconds)
{
    // A negative count shows as "00:00". 75 seconds give 75 / 60 = 1 and 75 % 60 = 15, so "01:15".
    const qint64 shown = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2").arg(shown / 60, 2, 10, QLatin1Char('0')).arg(shown % 60, 2, 10, QLatin1Char('0'));
}

QString statusText(bool muted, bool recording)
{
    if (muted)
        return QStringLiteral("Muted — the button is off");
    if (recording)
        return QStringLiteral("Release to send");
    return QStringLiteral("Hold to talk");
}

QString talkSymbol(bool muted, bool recording)
{
    if (muted)
        return QStringLiteral("mic.slash.fill");
    return recording ? QStringLiteral("waveform") : QStringLiteral("mic.fill");
}

QString talkName(bool muted, bool recording)
{
    if (muted)
        return QStringLiteral("Talk, off while muted");
    return recording ? QStringLiteral("Send voice note") : QStringLiteral("Talk");
}

namespace {

// Plainly the other person's: false or 0. Anything else, or nothing, is not played.
bool othersFlag(const QJsonValue &mine)
{
    if (mine.isBool())
        return !mine.toBool();
    return json::integer(mine) == 0;
}

} // namespace

Arrivals arrivals(const QJsonObject &reply, qint64 lastPlayed)
{
    Arrivals result;
    result.lastPlayed = lastPlayed;
    const std::optional<QList<QJsonObject>> rows = json::objects(reply, u"messages");
    if (!rows)
        return result;
    for (const QJsonObject &row : *rows) {
        const std::optional<qint64> id = json::integer(row, u"id");
        // Compared with the running id, not the one passed in: with 4 handled, rows 5, 9, 7 take
        // 5, then 9, and skip 7.
        if (!id || *id <= result.lastPlayed)
            continue;
        const std::optional<QString> image = json::text(row, u"image");
        if (!image || !isAudioDataUrl(*image))
            continue;
        if (!row.contains(u"mine") || !othersFlag(row.value(u"mine")))
            continue;
        std::optional<QByteArray> file = readAudioDataUrl(*image);
        if (!file || file->isEmpty())
            continue;
        // Moved only once the note has decoded, so a row turned away above does not advance the
        // id.
        result.lastPlayed = *id;
        result.newest = IncomingNote{*id, std::move(*file)};
    }
    // An empty conversation stays at 0, so its first note still counts when it arrives.
    if (result.lastPlayed == 0 && !rows->isEmpty()) {
        if (const std::optional<qint64> last = json::integer(rows->last(), u"id"))
            result.lastPlayed = *last;
    }
    return result;
}

} // namespace orvane::call
