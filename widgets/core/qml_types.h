#pragma once
// The shared list model as the widgets' views read it through their timelines' properties.

#include "platform/keyed_list_model.h"

#include <QtQml/qqml.h>

namespace orvane {

struct WidgetListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::KeyedListModelBase)
    QML_ANONYMOUS
};

} // namespace orvane
