#pragma once
// The latest airings widget: the next episodes on the airing schedule, a large card for the soonest with its
// countdown and short rows for the ones after it. Its entries come from the provider road with the
// parameters below; this timeline turns an entry into what the views draw.

#include "widgets/core/items.h"
#include "widgets/core/provider.h"
#include "widgets/core/widget_kind.h"
#include "widgets/core/widget_timeline.h"
#include "widgets/kit/card.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

namespace orvane::widgets {

} // namespace orvane::widgets

namespace orvane::widgets {

// Items kept per family (the thumbnails have the shared sizes), and the moment the widget wants to be asked
// again.
int airingItemLimit(Family family);
// min(max(s + 60, 1200), 7200) seconds, s the nearest airing ahead among `items`; 1260 without one.
qint64 airingReloadDelay(const QList<AiringItem> &items, double now);
ProviderSpec<AiringItem> airingsProviderSpec();

// The base is named in full: the QML type registrar does not find it by its short name.
class AiringsTimeline : public orvane::widgets::WidgetTimeline
{
    Q_OBJECT
    Q_PROPERTY(bool empty READ empty NOTIFY entryChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY entryChanged FINAL)
    Q_PROPERTY(orvane::widgets::OvCard first READ first NOTIFY entryChanged FINAL)
    Q_PROPERTY(bool firstHasLink READ firstHasLink NOTIFY entryChanged FINAL)
    Q_PROPERTY(orvane::widgets::OvCardList *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString rectangularHeading READ rectangularHeading NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString brandTrailing READ brandTrailing NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString circularLabel READ circularLabel NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString inlineText READ inlineText NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString rectangularDetail READ rectangularDetail NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString widgetLink READ widgetLink NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString homeLink READ homeLink CONSTANT FINAL)
    Q_PROPERTY(QString emptyHeadline READ emptyHeadlineText CONSTANT FINAL)
    Q_PROPERTY(QString emptyDetail READ emptyDetailText CONSTANT FINAL)
    QML_ELEMENT
    QML_UNCREATABLE("The host makes the timelines")
public:
    AiringsTimeline(WidgetContext &context, Family family, QObject *parent = nullptr);
    ~AiringsTimeline() override;

    QCoro::Task<QDateTime> reload(std::stop_token stop) override;
    void showEmpty() override;
    // Shows `entry` as it stands, its texts taken at the clock's present.
    void show(const WidgetEntry<AiringItem> &entry);

    bool empty() const { return m_items.isEmpty(); }
    int count() const { return int(m_items.size()); }
    // The hero of the small, medium and large layouts; the medium one shows "NEXT" in place of the countdown.
    OvCard first() const { return m_first; }
    bool firstHasLink() const { return !m_first.link.isEmpty(); }
    OvCardList *rows() { return &m_rows; }
    const OvCardList &rowModel() const { return m_rows; }
    QString rectangularHeading() const;
    QString brandTrailing() const;
    QString circularLabel() const;
    QString inlineText() const;
    QString rectangularDetail() const;
    // The link of the whole widget in its family, or empty for none.
    QString widgetLink() const;

    QString homeLink() const;
    QString emptyHeadlineText() const { return emptyHeadline; }
    QString emptyDetailText() const { return emptyDetail; }
    // Texts of the empty state.
    static inline const QString emptyHeadline = QStringLiteral("Next episodes");
    static inline const QString emptyDetail = QStringLiteral("No confirmed upcoming episodes right now.");

private:
    OvCard cardOf(const AiringItem &item, const WidgetEntry<AiringItem> &entry, double now);
    void withdrawArtwork();

    WidgetContext &m_context;
    QList<AiringItem> m_items;
    OvCard m_first;
    OvCardList m_rows;
    QList<QUrl> m_published;
};

WidgetKind airingsKind();

} // namespace orvane::widgets
