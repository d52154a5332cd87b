#pragma once
// The subtitle radar widget: the newest Hungarian and English subtitles, the language on every element,
// the newest drop as a big card, the next as rows, and how many appeared today. The twin of the new
// releases widget: the same road, the same view, its own parameters and texts.

#include "widgets/core/items.h"
#include "widgets/core/provider.h"
#include "widgets/releases/feed_load.h"
#include "widgets/releases/feed_timeline.h"

#include <QtQml/qqmlregistration.h>

namespace orvane::widgets {

// The days of subtitles the widget asks the feed for.
inline constexpr int radarDays = 14;

int radarItemLimit(Family family);
int radarArtworkPixelSize(Family family);
// "EN" for a language that reads "en" in lower case, "HU" for every other one; and its name.
QString subtitleLanguageCode(const QString &lang);
QString subtitleLanguageName(const QString &lang);

using RadarLoad = FeedLoad<SubtitleItem>;

// The whole list the load continues with, fetched or read back, is handed to `whole` before it is cut.
ProviderSpec<SubtitleItem> radarProviderSpec(std::function<void(const QList<SubtitleItem> &)> whole = {});
QCoro::Task<RadarLoad> loadRadar(ProviderServices &services, Family family, std::stop_token stop);

FeedFace radarFace(const RadarLoad &load, Family family, const QDateTime &now);

class RadarTimeline : public orvane::widgets::FeedTimeline
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The host makes the timelines")
public:
    RadarTimeline(WidgetContext &context, Family family, QObject *parent = nullptr);

    QCoro::Task<QDateTime> reload(std::stop_token stop) override;
    void showEmpty() override;
    void show(const RadarLoad &load);

private:
    WidgetContext &m_context;
};

WidgetKind radarKind();

} // namespace orvane::widgets
