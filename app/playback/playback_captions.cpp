// The captions of the player: which files to try for the chosen track, where each file can come from (the
// offline copy, the captions prepared with the stream, the caption cache, the network), the subtitle
// delay, and the text for the current position.

#include "playback.h"

#include "either_stop.h"

#include "app/captions/caption_cache.h"
#include "app/client/service_url.h"
#include "app/client/subtitle_language.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QFile>
#include <QStringDecoder>

#include <cmath>

namespace orvane {

namespace {

// The cues of a caption file, or nothing when it is too large, not UTF-8 or holds no cue.
std::optional<QList<Cue>> readableCues(const QByteArray &data)
{
    // Local, prepared and cached captions are bounded only here; a network reply has already met
    // the same limit in its request.
    if (data.size() > Playback::captionByteLimit)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder converts when its result becomes a QString, so hasError() means something only
    // after this assignment.
    const QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    QList<Cue> cues = parseCues(text);
    if (cues.isEmpty())
        return std::nullopt;
    return cues;
}

// Nothing means the file could not be opened; an empty file gives empty data, which readableCues()
// then rejects.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

// Lists the files worth trying for the chosen track: the chosen one first, then tracks of the same
// language in route order, so a dead file can be replaced by an equivalent one.
QList<QUrl> Playback::captionCandidates(const QUrl &chosen) const
{
    const QList<SubtitleTrack> tracks
        = m_route.info && m_route.info->tracks ? *m_route.info->tracks : QList<SubtitleTrack>{};
    const auto chosenTrack = std::find_if(tracks.begin(), tracks.end(), [&](const SubtitleTrack &track) {
        return secureRemoteURL(track.file) == chosen;
    });
    // An address that matches no track has no label or language to compare, so it is tried alone.
    if (chosenTrack == tracks.end())
        return {chosen};
    const std::optional<QString> language = trackLanguageCode(chosenTrack->file, chosenTrack->label);
    QList<QUrl> candidates{chosen};
    for (const SubtitleTrack &track : tracks) {
        // The chosen address counts towards the size, hence > and not >=: with 7 alternatives the
        // list may grow to 8 entries.
        if (candidates.size() > captionAlternatives)
            break;
        // Without a recognised language only an identical label counts as the same language.
        const bool sameLanguage = language
            ? isSecureTrackAddress(track.file) && labelMatchesLanguage(track.label, *language)
            : track.label == chosenTrack->label;
        if (!sameLanguage)
            continue;
        const std::optional<QUrl> url = secureRemoteURL(track.file);
        if (url && *url != chosen)
            candidates.append(*url);
    }
    return candidates;
}

void Playback::startCaptionLoad(QUrl chosen)
{
    // This must come before the token is taken below, because it replaces the stop source; the new
    // load would otherwise hold the token just stopped.
    cancelCaptions();
    m_scope.start([this, chosen, own = m_captionStop.get_token()](std::stop_token scope) -> QCoro::Task<> {
        const EitherStop stop(scope, own);
        co_await loadCaptions(chosen, stop.token());
    });
}

void Playback::cancelCaptions()
{
    m_captionStop.request_stop();
    // A stop source stays stopped for good, so the next load needs a new one or it would end at
    // once.
    m_captionStop = std::stop_source();
}

// Tries the candidates in turn until one yields cues, and publishes that one. The generations
// noted at the start tell after each wait whether the route or the caption choice has changed
// meanwhile.
QCoro::Task<> Playback::loadCaptions(QUrl chosen, std::stop_token stop)
{
    const quint64 generation = m_generation;
    const quint64 captionGeneration = m_captionGeneration;
    const auto current = [&] { return generation == m_generation && captionGeneration == m_captionGeneration; };
    // One deadline covers all candidates together. Once it has passed, no download is started, but
    // local, prepared and cached files are still tried.
    const auto deadline = m_clock.monotonic() + captionDeadline;
    setSubtitleNotice(Texts::captionsLoading);

    // A copy, because m_route can be replaced while a download is awaited and the iterators below
    // must stay valid.
    const QList<SubtitleTrack> tracks
        = m_route.info && m_route.info->tracks ? *m_route.info->tracks : QList<SubtitleTrack>{};
    for (const QUrl &candidate : captionCandidates(chosen)) {
        throwIfStopped(stop);
        const auto track = std::find_if(tracks.begin(), tracks.end(),
                                        [&](const SubtitleTrack &t) { return secureRemoteURL(t.file) == candidate; });
        // Prepared captions are looked up by the address exactly as the track gives it, which may
        // differ from the text of the parsed URL.
        const QString key = track != tracks.end() ? track->file : candidate.toString();

        // The first source that applies is the only one used for a candidate. The cached file is
        // parsed in its condition already, so an unreadable one falls through to the network.
        std::optional<QByteArray> data;
        bool fromCache = false;
        if (candidate.isLocalFile()) {
            data = readFile(candidate.toLocalFile());
        } else if (m_route.info && m_route.info->preparedCaptions.contains(key)) {
            data = m_route.info->preparedCaptions.value(key);
        } else if (auto cached = readFile(cachedCaptionURL(candidate).toLocalFile()); cached && readableCues(*cached)) {
            data = std::move(cached);
            fromCache = true;
        } else if (secureRemoteURL(candidate.toString()) && m_clock.monotonic() < deadline) {
            using std::chrono::milliseconds;
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - m_clock.monotonic());
            // With 30 s left a download gets 15 s, with 8 s left it gets 8 s, and with 0.4 s left
            // still 1 s, so the last one may run slightly past the deadline.
            const milliseconds timeout = std::clamp(left, milliseconds(1000), milliseconds(15000));
            try {
                const TransferReply reply = co_await m_transfer.send({.url = candidate,
                                                                      .idleTimeout = timeout,
                                                                      .totalTimeout = timeout,
                                                                      .maxBytes = captionByteLimit,
                                                                      .cookies = false},
                                                                     stop);
                if (reply.isSuccess())
                    data = reply.body;
            } catch (const Failure &) {
            }
        }
        // A failed download only leads to the next candidate, but a stop or a newer choice during
        // the wait must end the load before anything is published.
        throwIfStopped(stop);
        if (!current())
            co_return;
        if (!data)
            continue;
        std::optional<QList<Cue>> cues = readableCues(*data);
        if (!cues)
            continue;

        // A local file is its own saved copy. Failing to save another one leaves this empty and
        // does not keep the captions from being shown.
        std::optional<QUrl> saved;
        if (candidate.isLocalFile()) {
            saved = candidate;
        } else {
            try {
                saved = saveCaption(*data, candidate);
            } catch (const Failure &) {
            }
        }
        // The selection becomes the candidate that worked, which may be an alternative to the
        // chosen one. updateSubtitle() reads the timeline and selection set here, so it has to
        // follow.
        setCaptions(CueTimeline::build(std::move(*cues)), candidate.toString(), saved);
        setSubtitleNotice(fromCache ? std::optional(Texts::captionsFromCache) : std::nullopt);
        updateSubtitle();
        co_return;
    }
    // No candidate gave cues; the timeline and selection stay as they were.
    if (!stop.stop_requested() && current())
        setSubtitleNotice(Texts::captionsFailed);
}

void Playback::selectCaption(std::optional<QUrl> url)
{
    cancelCaptions();
    // Raised before the new load starts, since loadCaptions() notes the number at its beginning;
    // an older load still under way then finds itself outdated.
    ++m_captionGeneration;
    setCaptions({}, url ? std::optional(url->toString()) : std::nullopt, std::nullopt);
    setSubtitle({});
    setSubtitleNotice(std::nullopt);
    if (url)
        startCaptionLoad(*url);
}

// Without a reload action the current selection, or else the route's own captions, is simply
// selected again. With one, a fresh route is requested first, since the caption addresses may have
// changed.
void Playback::retryCaptions()
{
    if (!m_route.reload) {
        const QUrl selected = m_selectedCaption ? QUrl(*m_selectedCaption) : QUrl();
        selectCaption(selected.isValid() && !selected.isEmpty() ? std::optional(selected) : m_route.subtitleURL);
        return;
    }
    cancelCaptions();
    ++m_captionGeneration;
    // Noted before the task starts, so that any later change of route or selection outdates this
    // retry.
    const quint64 generation = m_generation;
    const quint64 captionGeneration = m_captionGeneration;
    setSubtitleNotice(Texts::captionsLoading);
    m_scope.start([this, generation, captionGeneration, reload = m_route.reload,
                   own = m_captionStop.get_token()](std::stop_token scope) -> QCoro::Task<> {
        const EitherStop stop(scope, own);
        const auto current = [&] { return generation == m_generation && captionGeneration == m_captionGeneration; };
        try {
            PlaybackRoute fresh = co_await reload(stop.token());
            throwIfStopped(stop.token());
            if (!current())
                co_return;
            // The playing source stays; only what is known about the stream is renewed.
            m_route.info = fresh.info;
            if (!fresh.subtitleURL) {
                setSubtitleNotice(Texts::captionsUnavailable);
                co_return;
            }
            // The old cues stay in use until the fresh file is read; only the selected address
            // changes now.
            setCaptions(m_timeline, fresh.subtitleURL->toString(), m_savedCaptionURL);
            co_await loadCaptions(*fresh.subtitleURL, stop.token());
        } catch (const Failure &) {
            // A retry that was stopped or overtaken must not overwrite the notice of its
            // successor.
            if (!stop.token().stop_requested() && current())
                setSubtitleNotice(Texts::captionsNotRefreshed);
        }
    });
}

void Playback::setSubtitleDelay(double seconds)
{
    if (!std::isfinite(seconds))
        return;
    // Rounds to steps of 0.05 s: 1.23 becomes 24.6, then 25, then 1.25. The result is kept within
    // 5 s either way.
    const double rounded = std::clamp(std::round(seconds * 20) / 20, -5.0, 5.0);
    m_settings.setReal(subtitleDelayKey, rounded);
    if (rounded != m_subtitleDelay) {
        m_subtitleDelay = rounded;
        emit subtitleDelayChanged();
    }
    updateSubtitle();
}

void Playback::updateSubtitle()
{
    // A positive delay shows text later: at position 62 with a delay of 1.5 the cue for 60.5 is
    // shown.
    setSubtitle(m_selectedCaption ? m_timeline.textAt(m_position - m_subtitleDelay) : QString());
}

void Playback::setCaptions(CueTimeline timeline, std::optional<QString> selected, std::optional<QUrl> saved)
{
    m_timeline = std::move(timeline);
    m_captionCueCount = int(m_timeline.cues().size());
    m_selectedCaption = std::move(selected);
    m_savedCaptionURL = std::move(saved);
    // Emitted once all four members agree, so a listener never reads a new selection with an old
    // cue count.
    emit captionsChanged();
}

} // namespace orvane
