// The caption parser over any text: every cue it makes keeps the promises of its header (a finite start
// of 0 or more, an end after it, a trimmed text that is not empty), the cues come sorted by start, and the
// timeline answers at the edges of every cue.

#include "fuzz_support.h"

#include "app/captions/cues.h"

#include <cmath>
#include <cstdint>

using namespace orvane;
using orvane::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<Cue> cues = parseCues(text);
    for (qsizetype i = 0; i < cues.size(); ++i) {
        const Cue &cue = cues[i];
        require(std::isfinite(cue.start) && cue.start >= 0, "a cue starts at a finite time of 0 or more");
        require(cue.end > cue.start, "a cue ends after it starts");
        require(!cue.text.isEmpty() && !cue.text.front().isSpace() && !cue.text.back().isSpace(),
                "a cue has a text without white space at either end");
        require(i == 0 || cues[i - 1].start <= cue.start, "the cues are sorted by start");
    }
    const CueTimeline timeline = CueTimeline::build(cues);
    require(timeline.cues().size() == cues.size(), "the timeline keeps every cue");
    for (const Cue &cue : cues) {
        require(timeline.textAt(cue.start).contains(cue.text), "a cue shows at its start");
        (void)timeline.textAt(cue.end);
    }
    require(timeline.textAt(std::nan("")).isEmpty(), "nothing shows at a time that is not finite");
    return 0;
}
