#pragma once
// The downloads activity as a part of the widget program: it follows the app's record on the session bus
// and shows the activity's window while there is one.

#include "widgets/core/widget_kind.h"

namespace orvane::widgets {

WidgetPart activityPart();

} // namespace orvane::widgets
