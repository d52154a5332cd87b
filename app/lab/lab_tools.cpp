/*
 * Holds the fixed table of rooms and answers lookups from it: by position for an enum value, by a
 * search through the raw values for a text.
 */
#include "lab_tools.h"

namespace orvane::Lab15 {

const QList<ToolInfo> &tools()
{
    // Built on the first call and not changed afterwards, so references into it stay good. The
    // tool counts add up to 150, which totalTools repeats by hand.
    static const QList<ToolInfo> table{
        {Tool::timed, "timed", "Time Machine", "Twelve months of watching, measured", "clock.arrow.circlepath", 16,
         "LabTimeMachine"},
        {Tool::queue, "queue", "Smart Queue", "Episodes lined up across series", "list.triangle", 18, "LabQueue"},
        {Tool::taste, "taste", "Taste Engine", "Filters that learn what you keep", "wand.and.stars", 22, "LabTaste"},
        {Tool::collections, "collections", "Collections+", "Lists, tags, notes and rewatches",
         "square.stack.3d.up.fill", 20, "LabCollections"},
        {Tool::playback, "playback", "Session Planner", "Budgets, bedtime and finish estimates", "play.circle.fill", 24,
         "LabSession"},
        {Tool::reading, "reading", "Reading Comfort", "Type, contrast and motion controls", "textformat.size", 16,
         "LabReading"},
        {Tool::storage, "storage", "Storage & Data", "What the app keeps, and how to clear it", "internaldrive.fill",
         14, "LabStorage"},
        {Tool::health, "health", "Service Health", "Ping, latency and catalogue coverage", "waveform.path.ecg", 12,
         "LabHealth"},
        // The app's quick actions here are its keyboard shortcuts and its links.
        {Tool::shortcuts, "shortcuts", "Shortcuts", "Keyboard quick actions and deep links", "command.square.fill", 8,
         "LabShortcuts"},
    };
    return table;
}

const ToolInfo &info(Tool tool)
{
    // The enum value is the row number: playback is 4 and has the fifth row. Reordering the enum
    // or the table alone would return another room's details.
    return tools().at(int(tool));
}

std::optional<Tool> toolFromText(const QString &text)
{
    for (const ToolInfo &entry : tools()) {
        if (text == QLatin1String(entry.rawValue))
            return entry.tool;
    }
    return std::nullopt;
}

} // namespace orvane::Lab15
