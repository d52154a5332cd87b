#pragma once
// The latest airings widget: the next episodes on the airing schedule, a large card for the soonest with its
// countdown and short rows for the ones after it. Its entries come from the provider road with the
// parameters below; this timeline turns an entry into what the views draw.

#include "widgets/core/items.h"
#include "widgets/core/provider.h"
#include "widgets/core/widget_kind.h"
#include "widgets/core/widget_timeline.h"

#include "platform/keyed_list_model.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

namespace orvane::widgets {

// One airing as a view draws it. `link` is empty for a title without a usable id.
struct AiringRow
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 episode MEMBER episode)
    Q_PROPERTY(QString episodeText MEMBER episodeText)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QUrl link MEMBER link)
    Q_PROPERTY(QUrl artwork MEMBER artwork)
    Q_PROPERTY(int accent MEMBER accent)
    QML_VALUE_TYPE(airingRow)
public:
    qint64 id = 0;
    QString title;
    qint64 episode = 0;
    QString episodeText; // "EP 6"
    QString caption;     // the countdown
    QString badge;       // the countdown in capitals
    QUrl link;
    QUrl artwork;    // empty without a thumbnail
    int accent = -1; // 0xRRGGBB, or -1 without one

    friend bool operator==(const AiringRow &, const AiringRow &) = default;
};

} // namespace orvane::widgets

template<>
struct orvane::ListTraits<orvane::widgets::AiringRow>
{
    using Key = qint64;
    static Key key(const widgets::AiringRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const widgets::AiringRow &row, int role);
};

namespace orvane::widgets {

// Items kept per family, thumbnail sizes, and the moment the widget wants to be asked again.
int airingItemLimit(Family family);
int airingArtworkPixelSize(Family family);
// min(max(s + 60, 1200), 7200) seconds, s the nearest airing ahead among `items`; 1260 without one.
qint64 airingReloadDelay(const QList<AiringItem> &items, double now);
ProviderSpec<AiringItem> airingsProviderSpec();

// The base is named in full: the QML type registrar does not find it by its short name.
class AiringsTimeline : public orvane::widgets::WidgetTimeline
{
    Q_OBJECT
    Q_PROPERTY(bool empty READ empty NOTIFY entryChanged)
    Q_PROPERTY(int count READ count NOTIFY entryChanged)
    Q_PROPERTY(orvane::widgets::AiringRow first READ first NOTIFY entryChanged)
    Q_PROPERTY(bool firstHasLink READ firstHasLink NOTIFY entryChanged)
    Q_PROPERTY(orvane::KeyedListModelBase *rows READ rows CONSTANT)
    Q_PROPERTY(QString brandTrailing READ brandTrailing NOTIFY entryChanged)
    Q_PROPERTY(QString circularLabel READ circularLabel NOTIFY entryChanged)
    Q_PROPERTY(QString inlineText READ inlineText NOTIFY entryChanged)
    Q_PROPERTY(QString rectangularDetail READ rectangularDetail NOTIFY entryChanged)
    Q_PROPERTY(QUrl widgetLink READ widgetLink NOTIFY entryChanged)
    Q_PROPERTY(QString emptyHeadline READ emptyHeadlineText CONSTANT)
    Q_PROPERTY(QString emptyDetail READ emptyDetailText CONSTANT)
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
    AiringRow first() const { return m_first; }
    bool firstHasLink() const { return !m_first.link.isEmpty(); }
    KeyedListModelBase *rows() { return &m_rows; }
    const KeyedListModel<AiringRow> &rowModel() const { return m_rows; }
    QString brandTrailing() const;
    QString circularLabel() const;
    QString inlineText() const;
    QString rectangularDetail() const;
    // The link of the whole widget in its family, or empty for none.
    QUrl widgetLink() const;

    QString emptyHeadlineText() const { return emptyHeadline; }
    QString emptyDetailText() const { return emptyDetail; }
    // Texts of the empty state.
    static inline const QString emptyHeadline = QStringLiteral("Next episodes");
    static inline const QString emptyDetail = QStringLiteral("No confirmed upcoming episodes right now.");

private:
    AiringRow rowOf(const AiringItem &item, const WidgetEntry<AiringItem> &entry, double now);
    void withdrawArtwork();

    WidgetContext &m_context;
    QList<AiringItem> m_items;
    AiringRow m_first;
    KeyedListModel<AiringRow> m_rows;
    QList<QUrl> m_published;
};

WidgetKind airingsKind();

} // namespace orvane::widgets
