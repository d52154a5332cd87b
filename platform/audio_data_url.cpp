/*
 * Wraps recorded audio as a data URL and reads it back, checking the audio prefix before the
 * shared data-URL reader decodes anything.
 */
#include "audio_data_url.h"

#include "data_url.h"

namespace orvane {

bool isAudioDataUrl(const QString &payload)
{
    return payload.startsWith(audioDataUrlPrefix);
}

QString audioDataUrl(const QByteArray &file)
{
    return dataUrl(QLatin1StringView("data:audio/mp4;base64,"), file);
}

std::optional<QByteArray> readAudioDataUrl(const QString &payload)
{
    if (!isAudioDataUrl(payload))
        return std::nullopt;
    return readDataUrl(payload);
}

} // namespace orvane
