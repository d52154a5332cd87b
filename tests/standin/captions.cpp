/*
 * Builds a subtitle file for an episode from a small pseudo-random generator seeded with the title
 * id and episode number. The caption kind does not enter the seed, so for one video length the
 * Hungarian and English files have the same cues at the same times, and a repeated request gives
 * the same bytes. The first cue names the title and episode, and the rest pick from the table of
 * line pairs.
 */
#include "captions.h"

#include <QString>

#include <array>
#include <cmath>
#include <utility>

namespace standin {

namespace {

// Lines of invented dialogue, each in Hungarian and English.
const std::array<std::pair<const char *, const char *>, 20> lines{{
    {"Gyere, indulunk! Már vár a vonat.", "Come on, let's go! The train is waiting."},
    {"Nem hiszem el, hogy ez tényleg sikerült.", "I can't believe that actually worked."},
    {"Ő a legjobb barátom, akármit is mondanak.", "She's my best friend, whatever they say."},
    {"Ki hagyta nyitva az ablakot ebben a hidegben?", "Who left the window open in this cold?"},
    {"Ígérd meg, hogy nyárig visszajössz.", "Promise me you'll be back by summer."},
    {"Ez a térkép minden éjjel megváltozik.", "This map changes every single night."},
    {"Hallod? Újra szól a rádió.", "Do you hear that? The radio is playing again."},
    {"Még egy kört futunk, aztán ebédszünet.", "One more lap, then lunch break."},
    {"Tényleg azt hitted, hogy elfelejtem?", "Did you really think I'd forget?"},
    {"A hetedik emelet nem létezik. Vagy mégis?", "There is no seventh floor. Or is there?"},
    {"Győzni fogunk, csak bízz bennem!", "We're going to win, just trust me!"},
    {"Óvatosan, a híd még nem száradt meg.", "Careful, the bridge isn't dry yet."},
    {"Bocsánat, elkéstem... megint.", "Sorry, I'm late... again."},
    {"Ez a levél a jövőnek szól.", "This letter is addressed to the future."},
    {"Miért pont én? Én csak egy futár vagyok.", "Why me? I'm just a courier."},
    {"Szép munka! Ezt megünnepeljük.", "Nice work! Let's celebrate."},
    {"Ne nézz hátra, bármit is hallasz.", "Don't look back, no matter what you hear."},
    {"Az öreg óra tizenháromat ütött.", "The old clock struck thirteen."},
    {"Holnap újra próbálkozunk, együtt.", "We'll try again tomorrow, together."},
    {"Folytatása következik...", "To be continued..."},
}};

// Rounds to whole milliseconds once, before splitting, so that a carry reaches the seconds and
// minutes: 59.9996 becomes 00:01:00.000. For example, 3725.5 seconds gives 01:02:05.500.
QString timestamp(double seconds, QChar fractionSeparator)
{
    const qint64 millis = std::llround(seconds * 1000);
    return QStringLiteral("%1:%2:%3%4%5")
        .arg(millis / 3600000, 2, 10, QLatin1Char('0'))
        .arg(millis / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(millis / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(fractionSeparator)
        .arg(millis % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

QByteArray captionFile(const Title &title, int episode, CaptionKind kind, double videoSeconds)
{
    const bool hungarian = kind == CaptionKind::HungarianVtt;
    const bool srt = kind == CaptionKind::EnglishSrt;
    quint64 state = static_cast<quint64>(title.id) * 1000003ULL + static_cast<quint64>(episode) * 7919ULL;
    // Unsigned arithmetic wraps on overflow, which the generator relies on. Shifting by 33 keeps
    // the upper 31 bits, so the result always fits a non-negative int.
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>(state >> 33);
    };
    // Between 10 and 20 cues. The order of the calls to next is part of the result: an added or
    // moved call changes the cues that follow.
    const int count = 10 + next() % 11;
    const double first = 1.0;
    // Leaves one second free at each end of the video. With 32 seconds and 10 cues, each slot is 3
    // seconds long.
    const double slot = (videoSeconds - first - 1.0) / count;

    // WebVTT requires its signature at the top, while SRT starts straight with the first cue.
    QString text
        = srt ? QString() : QStringLiteral("WEBVTT\n\nNOTE %1, episode %2\n\n").arg(title.displayTitle()).arg(episode);
    for (int i = 0; i < count; ++i) {
        const double start = first + i * slot + (next() % 20) / 100.0;
        // The start is delayed by at most 0.19 seconds and the cue ends at least 0.3 short of a
        // slot's length, so it is over before the next begins. A slot must exceed 0.3 seconds for
        // the end to follow the start, which for 20 cues means a video longer than 8 seconds.
        const double end = start + std::min(slot - 0.3, 2.8);
        QString line;
        if (i == 0)
            line = hungarian ? QStringLiteral("%1\n%2. rész").arg(title.displayTitle()).arg(episode)
                             : QStringLiteral("%1\nEpisode %2").arg(title.displayTitle()).arg(episode);
        else {
            const auto &pair = lines[static_cast<size_t>(next()) % lines.size()];
            line = QString::fromUtf8(hungarian ? pair.first : pair.second);
            // Picks the cues at index 3, 9 and 15, as far as the count reaches.
            if (i % 6 == 3)
                line = QStringLiteral("<i>%1</i>").arg(line); // a spoken-off-screen line, as captions mark them
        }
        // SRT numbers its cues and puts a comma before the milliseconds; the WebVTT branch uses
        // names such as "cue-1" and a full stop.
        if (srt)
            text += QStringLiteral("%1\n%2 --> %3\n%4\n\n")
                        .arg(i + 1)
                        .arg(timestamp(start, QLatin1Char(',')), timestamp(end, QLatin1Char(',')), line);
        else
            text += QStringLiteral("%1\n%2 --> %3\n%4\n\n")
                        .arg(QStringLiteral("cue-%1").arg(i + 1), timestamp(start, QLatin1Char('.')),
                             timestamp(end, QLatin1Char('.')), line);
    }
    return text.toUtf8();
}

} // namespace standin
