#pragma once
// What a widget kind tells the host: its name, its texts for the gallery, the families it comes in, the view
// that draws it and how to make its timeline. Each widget's folder offers one function returning this; the
// build lists those functions for the host (orvane_add_widget_kind in widgets/CMakeLists.txt).

#include "widgets/core/artwork_images.h"
#include "widgets/core/kinds.h"
#include "widgets/core/provider.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QQmlEngine;

namespace orvane::widgets {

class LoadRunner;
class WidgetTimeline;

// What the program lends every timeline: the clock, the cache folder, the addresses, the thumbnails' server,
// the view kit's accent colour and where the loads run.
struct WidgetContext
{
    ProviderServices &services;
    ArtworkImages &images;
    LoadRunner &loads;
};

struct WidgetKind
{
    QString kind;
    QString displayName;
    QString description;
    QList<Family> families;
    // A QML component with the required properties `timeline` (the kind's own WidgetTimeline) and `family`
    // (its name).
    QUrl view;
    std::function<WidgetTimeline *(WidgetContext &, Family, QObject *parent)> makeTimeline;
    // One load of the kind's entry in a family, in its form (load_form.h): what a LoadRunner runs.
    using Load = std::function<QCoro::Task<QByteArray>(ProviderServices &, Family, std::stop_token)>;
    Load load;
};

// Something else the program runs beside the widgets (the downloads activity): started once with the engine.
struct WidgetPart
{
    QString name;
    std::function<void(QQmlEngine &, WidgetContext &, QObject *parent)> start;
};

} // namespace orvane::widgets
