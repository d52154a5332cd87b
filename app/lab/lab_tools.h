#pragma once
// The lab's nine rooms, in the hub's order, with what the hub's row of each shows and the name the
// navigator opens it by. A room whose screen is not built yet has a name no screen answers to, so the hub
// shows no row for it.

#include <QList>
#include <QString>

#include <optional>

namespace orvane::Lab15 {

enum class Tool { timed, queue, taste, collections, playback, reading, storage, health, shortcuts };

struct ToolInfo
{
    Tool tool;
    const char *rawValue; // the case name
    const char *title;
    const char *subtitle;
    const char *symbol;
    int toolCount;
    const char *screen; // the navigator's name of the room's screen
};

// Every room, in declaration order.
const QList<ToolInfo> &tools();
const ToolInfo &info(Tool tool);
// An exact, case-sensitive match against the raw values; anything else is no room.
std::optional<Tool> toolFromText(const QString &text);

// The figure of the hub's header: the rooms' tool counts added up, fixed with the lab's release.
constexpr int totalTools = 150;
// The lab's release, named in the hub's header and its paragraph.
inline constexpr char version[] = "1.5.0";

} // namespace orvane::Lab15
