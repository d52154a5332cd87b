#pragma once
// The widget kinds and other parts this build has, as the widgets' folders declared them to the build.

#include "widgets/core/widget_kind.h"

#include <QList>

namespace orvane::widgets {

// In the gallery's order.
QList<WidgetKind> registeredKinds();
QList<WidgetPart> registeredParts();

} // namespace orvane::widgets
