#pragma once
// The models of the library screens as QML reads them through the screens' properties.

#include "app/watchlist/history_model.h"

#include <QtQml/qqml.h>

namespace orvane {

struct HistoryListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::HistoryListModel)
    QML_ANONYMOUS
};

} // namespace orvane
