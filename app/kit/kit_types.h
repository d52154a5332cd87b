#pragma once
// The client's types that the kit's components take, made known to QML under Orvane.Kit.

#include "app/client/anime_list_model.h"

#include <QtQml/qqml.h>

namespace orvane {

struct AnimeListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::AnimeListModel)
    QML_NAMED_ELEMENT(AnimeListModel)
    QML_UNCREATABLE("Lists of titles come from the catalogue and the screens' models.")
};

} // namespace orvane
