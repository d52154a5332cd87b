#pragma once
// Caption cues read from WebVTT or SRT text, and the timeline that answers "what shows at time t" on every
// position update of the player without scanning the whole list.

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace orvane {

// One caption. Cues made by the parser have a finite start of 0 or more, an end after the start, and a
// non-empty text without white space at either end; the lines of a cue are joined with line feeds.
struct Cue
{
    double start = 0;
    double end = 0;
    QString text;

    friend bool operator==(const Cue &, const Cue &) = default;
};

// Every cue of a caption file, sorted by start (equal starts keep their file order). Never fails: whatever
// cannot be read is left out. Runs in time linear in the length of the text.
QList<Cue> parseCues(QStringView text);

// One block of lines (the text between two blank lines); nullopt for headers, notes, styles, regions,
// blocks without a valid timing line, empty texts and thumbnail cues.
std::optional<Cue> parseCueBlock(QStringView block);

// "00:01:02.500", "00:01:02,500", "01:02.5" or "125:00:00": seconds, or nullopt.
std::optional<double> parseCueTimestamp(QStringView text);

// Stable sort by start only.
void sortCues(QList<Cue> &cues);

// Cues sorted by start with the running maximum of their ends, for quick lookups.
class CueTimeline
{
public:
    CueTimeline() = default;
    static CueTimeline build(QList<Cue> cues);

    // The texts of every cue with start <= time < end, in start order, joined by line feeds; empty when
    // none shows or the time is not finite.
    QString textAt(double time) const;

    const QList<Cue> &cues() const { return m_cues; }
    const QList<double> &maximumEnd() const { return m_maximumEnd; }
    bool isEmpty() const { return m_cues.isEmpty(); }

private:
    QList<Cue> m_cues;
    QList<double> m_maximumEnd; // entry i: the largest end among cues 0..i, never below 0
};

} // namespace orvane
