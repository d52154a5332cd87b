#pragma once
// What the service says about one episode's stream: whether a source was found, its address and kind, the
// subtitle tracks, whether it may be saved offline, the intro and outro ranges, and when an episode that
// is not out yet airs. Read from the reply of stream resolution; the app never writes one back.

#include "platform/failure.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace orvane {

// A service reply of the wrong shape.
class DecodingFailure : public Failure
{
public:
    explicit DecodingFailure(QString detail = {}) : m_detail(std::move(detail)) {}
    QString text() const override { return QStringLiteral("Unsupported server response."); }
    // What was wrong, for the log; never shown.
    QString detail() const { return m_detail; }

private:
    QString m_detail;
};

// One subtitle file of a stream. Screens list tracks by `file`.
struct SubtitleTrack
{
    Q_GADGET
    Q_PROPERTY(QString file MEMBER file CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)

public:
    // The longest label kept, in grapheme clusters; decode elides a longer one for the track menu.
    static constexpr int labelLimit = 100;

    QString file;  // address of the WebVTT or SRT file, as sent
    QString label; // as a rule a language name

    // Both members are required texts; throws DecodingFailure otherwise.
    static SubtitleTrack decode(const QJsonObject &object);
    QJsonObject toJson() const;

    friend bool operator==(const SubtitleTrack &, const SubtitleTrack &) = default;
};

size_t qHash(const SubtitleTrack &track, size_t seed = 0);

struct StreamInfo
{
    struct Skip
    {
        struct Segment
        {
            double start = 0; // seconds from the start of the video; not checked against the end
            double end = 0;
        };
        std::optional<Segment> intro;
        std::optional<Segment> outro;
    };

    std::optional<bool> found;
    std::optional<QString> streamUrl;
    std::optional<QString> type; // "embed", "iframe" and "html" in any case are not playable here
    // The first `trackLimit` of the reply's tracks: the menu lists each, and a reply naming thousands would
    // make the menu, the caption search and the stored route that large. The rest are not read.
    static constexpr qsizetype trackLimit = 200;
    std::optional<QList<SubtitleTrack>> tracks;
    std::optional<bool> downloadAllowed;
    std::optional<QString> downloadUrl;
    std::optional<Skip> skip;
    std::optional<bool> notReleased;
    std::optional<qint64> nextEpisode;
    std::optional<qint64> airingAt; // whole seconds since 1970-01-01 UTC
    // Caption files fetched ahead, keyed by their track's `file` exactly as received. Never sent by the
    // service: empty after decoding.
    QHash<QString, QByteArray> preparedCaptions;

    // Strict: each member under its one name, null taken as absent, any other wrong kind throws
    // DecodingFailure. Unknown members are ignored.
    static StreamInfo decode(const QJsonObject &object);

    // The stream address when the reply found a source that plays here: not an embed, https with a host
    // and no credentials.
    std::optional<QUrl> playableURL() const;
    // Why playableURL() gave nothing, in English.
    QString unavailableMessage() const;
    // The first track with a secure address whose label matches the language ("hun", "fra", anything
    // else meaning English).
    std::optional<SubtitleTrack> pickSubtitleTrack(QStringView languageCode) const;
};

} // namespace orvane
