// The stream reply decoder over any bytes: a reply of the wrong shape is a DecodingFailure and nothing
// else, and what it decodes answers its questions (the playable address, the reason, the track) without
// crashing; a playable address is https with a host and no credentials; it keeps at most its limit of
// tracks.

#include "app/client/stream_info.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

using orvane::DecodingFailure;
using orvane::StreamInfo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    StreamInfo info;
    try {
        info = StreamInfo::decode(document.object());
    } catch (const DecodingFailure &) {
        return 0;
    }
    if (const std::optional<QUrl> url = info.playableURL()) {
        if (url->scheme() != u"https" || url->host().isEmpty() || !url->userInfo().isEmpty())
            std::abort();
    } else if (info.unavailableMessage().isEmpty()) {
        std::abort();
    }
    if (info.tracks && info.tracks->size() > StreamInfo::trackLimit)
        std::abort();
    for (const auto language : {u"hun", u"eng", u"fra"})
        (void)info.pickSubtitleTrack(language);
    return 0;
}
