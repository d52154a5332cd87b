#pragma once
// The models of the title page as QML reads them through the page's properties.

#include "episode_grid_model.h"

#include <QtQml/qqml.h>

namespace orvane {

struct EpisodeGridModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::EpisodeGridModel)
    QML_ANONYMOUS
};

} // namespace orvane
