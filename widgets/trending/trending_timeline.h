#pragma once
// The trending widget's entries for one shown widget: each reload takes the shared road with the widget's
// own parameters, publishes the entry's thumbnails and hands its view the faces of its family. It asks to
// be reloaded 45 minutes after each entry.

#include "trending_faces.h"

#include "widgets/core/widget_kind.h"
#include "widgets/core/widget_timeline.h"

#include <QHash>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane::widgets {

class TrendingTimeline : public orvane::widgets::WidgetTimeline
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the widget host")
    Q_PROPERTY(orvane::widgets::TrendingFaces faces READ faces NOTIFY entryChanged FINAL)
public:
    static constexpr qint64 reloadAfterSeconds = 2700;

    TrendingTimeline(WidgetContext &context, Family family, QObject *parent = nullptr);
    ~TrendingTimeline() override;

    TrendingFaces faces() const { return m_faces; }
    const QList<TrendItem> &items() const { return m_items; }

    QCoro::Task<QDateTime> reload(std::stop_token stop) override;
    void showEmpty() override;

private:
    void show(const WidgetEntry<TrendItem> &entry);
    void withdrawArtwork();

    WidgetContext &m_context;
    QList<TrendItem> m_items;
    QHash<qint64, QUrl> m_artwork;
    TrendingFaces m_faces;
};

// What the trending widget tells the host.
WidgetKind trendingKind();

} // namespace orvane::widgets
