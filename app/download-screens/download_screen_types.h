#pragma once
// The engine's records and list as QML reads them through the download screens' properties.

#include "app/downloads/download_item.h"
#include "app/downloads/downloads.h"

#include <QtQml/qqml.h>

namespace orvane {

struct DownloadItemForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::DownloadItem)
    QML_VALUE_TYPE(downloadItem)
};

struct KeyedListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::KeyedListModelBase)
    QML_ANONYMOUS
};

} // namespace orvane
