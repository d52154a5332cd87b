/*
 * Tries the matching tracks one after another against a common deadline and keeps the bytes of
 * each file that yields at least one cue. The result is then built from the full track list, not
 * from the candidates, so tracks of other languages stay in it. Within the ready tracks and within
 * the rest, the given order is kept.
 */
#include "caption_preparation.h"

#include "subtitle_language.h"

#include "app/captions/cues.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/task_scope.h"
#include "platform/text.h"
#include "platform/transfer.h"

#include <QSet>

#include <algorithm>

namespace orvane {

QCoro::Task<PreparedCaptions> prepareCaptions(QList<SubtitleTrack> tracks, QString language, Transfer &transfer,
                                              Clock &clock, std::stop_token stop, CaptionBudget budget)
{
    QList<SubtitleTrack> candidates;
    for (const SubtitleTrack &track : tracks) {
        if (isSecureTrackAddress(track.file) && labelMatchesLanguage(track.label, language))
            candidates.append(track);
    }
    if (candidates.isEmpty())
        co_return PreparedCaptions{tracks, {}};

    const auto deadline = clock.monotonic() + budget.total;
    QHash<QString, QByteArray> prepared;
    QSet<QString> headerOnly;
    // Failed attempts count too: of 12 candidates with a limit of 8, the last four are never
    // tried.
    const qsizetype fetches = std::min<qsizetype>(candidates.size(), budget.maxFetches);
    for (qsizetype i = 0; i < fetches; ++i) {
        throwIfStopped(stop);
        const SubtitleTrack &candidate = candidates[i];
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock.monotonic());
        if (!isSecureTrackAddress(candidate.file) || left.count() <= 0)
            break;
        TransferRequest request;
        request.url = QUrl(candidate.file);
        request.cookies = false;
        request.maxBytes = budget.maxBytes;
        // With the default budget, 9000 ms left gives 5000, 3200 gives 3200, and 300 is raised to
        // 1000, so the last request may outlast the deadline.
        request.idleTimeout = std::clamp(left, budget.minRequest, budget.maxRequest);
        request.totalTimeout = request.idleTimeout;
        TransferReply reply;
        try {
            reply = co_await transfer.send(std::move(request), stop);
        } catch (const Failure &) {
            continue; // this file is simply not prepared
        }
        if (!reply.isSuccess())
            continue;
        const auto text = decodeUtf8Strictly(reply.body);
        if (!text)
            continue;
        // Text with neither cues nor the header, such as an error page, leaves its track among the
        // others.
        if (!parseCues(*text).empty())
            prepared.insert(candidate.file, reply.body);
        else if (text->trimmed().startsWith(u"WEBVTT"))
            headerOnly.insert(candidate.file);
    }
    throwIfStopped(stop);

    QList<SubtitleTrack> ready;
    QList<SubtitleTrack> others;
    for (const SubtitleTrack &track : tracks) {
        if (headerOnly.contains(track.file))
            continue;
        (prepared.contains(track.file) ? ready : others).append(track);
    }
    ready.append(others);
    co_return PreparedCaptions{ready, prepared};
}

} // namespace orvane
