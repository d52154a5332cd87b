#pragma once
// The new releases widget ("New in Hungarian"): the newest episodes the service published with Hungarian
// subtitles, the first as a big card, the next as rows, and how many arrived today. Its entries come from
// the provider road with the parameters below.

#include "feed_load.h"
#include "feed_timeline.h"

#include "widgets/core/items.h"
#include "widgets/core/provider.h"

#include <QtQml/qqmlregistration.h>

namespace orvane::widgets {

// Items kept per family; the thumbnails have the shared sizes.
int releaseItemLimit(Family family);
// The title without the new-series mark (" — ÚJ SOROZAT", " - ÚJ SOROZAT", "ÚJ SOROZAT"), trimmed.
QString cleanReleaseTitle(const QString &title);
// Whether the raw title carries the mark, exactly as written.
bool isNewSeries(const QString &title);

// What a load of the widget gives: the entry and how many of the whole list (before the family's cut)
// were released since local midnight.
using ReleasesLoad = FeedLoad<ReleaseItem>;

// The provider road's parameters. The whole list the load continues with, fetched or read back, is handed
// to `whole` before it is cut.
ProviderSpec<ReleaseItem> releasesProviderSpec(std::function<void(const QList<ReleaseItem> &)> whole = {});
QCoro::Task<ReleasesLoad> loadReleases(ProviderServices &services, Family family, std::stop_token stop);

// The texts, rows and links of `load` in `family`, at `now`.
FeedFace releasesFace(const ReleasesLoad &load, Family family, const QDateTime &now, const QString &serviceHost);

class ReleasesTimeline : public orvane::widgets::FeedTimeline
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The host makes the timelines")
public:
    ReleasesTimeline(WidgetContext &context, Family family, QObject *parent = nullptr);

    QCoro::Task<QDateTime> reload(std::stop_token stop) override;
    void showEmpty() override;
    void show(const ReleasesLoad &load);

private:
    WidgetContext &m_context;
};

WidgetKind releasesKind();

} // namespace orvane::widgets
