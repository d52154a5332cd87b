#pragma once
// What the two feed widgets (new releases and the subtitle radar) show, and how they show it: a big card
// for the newest item, rows for the next ones, how many arrived today, and the texts of each family. Each
// widget composes a `FeedFace` from its entry; this timeline publishes its thumbnails and hands the face to
// the one view both widgets share.

#include "widgets/core/artwork_images.h"
#include "widgets/core/kinds.h"
#include "widgets/core/widget_kind.h"
#include "widgets/core/widget_timeline.h"
#include "widgets/kit/card.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace orvane::widgets {

// How many items of `times` (seconds since 1970) lie at or after the local midnight that began the day of
// `now`; times ahead count too.
qint64 countSinceMidnight(const QList<double> &times, const QDateTime &now);

// The entry's time for the large footer, relative to `now` in English ("5 min. ago").
QString relativeTimeText(const QDateTime &at, const QDateTime &now);

// One item of an entry as the view draws it, before its thumbnail is published.
struct FeedCard
{
    OvCard card;
    std::optional<QByteArray> artwork;
};

struct FeedFace
{
    QList<FeedCard> items;  // the entry's items, in order
    qsizetype rowsFrom = 1; // the first item drawn as a row
    qsizetype rowsUpTo = 0; // rows are drawn for items rowsFrom ..< rowsUpTo, as far as there are items
    QString emptyHeadline;
    QString emptyDetail;
    QString brandTrailing; // medium and large brand marks; empty for none
    QString statusLine;    // medium, under the rows; empty for none
    QString countChip;     // large header chip; empty for none
    bool largeBrandTrailing = false;
    QString footerStatus; // large footer; empty for no footer
    QString footerTime;
    QString footerHost;
    qreal largeHeroHeight = 118;
    QString circularTag;    // a word over the count, or
    QString circularSymbol; // a symbol over it
    QString circularCount;
    QString circularLabel;
    QString rectangularHeader;
    QString rectangularTitle;
    QString rectangularDetail;
    QString rectangularLabel; // empty: the texts are read one by one
    QString inlineText;
    QUrl widgetLink;          // the link of the whole widget in this family, or empty
    QString widgetLinkLabel;  // what assistive tools call that link
    bool mediumFills = false; // the medium layout fills the widget (else it takes its content's size)
};

// The name of the whole widget's link: the app's in the home-screen families, the first item's texts on the
// lock screen.
QString widgetLinkLabel(const FeedFace &face, Family family);

class FeedTimeline : public orvane::widgets::WidgetTimeline
{
    Q_OBJECT
    Q_PROPERTY(bool empty READ empty NOTIFY entryChanged FINAL)
    Q_PROPERTY(orvane::widgets::OvCard first READ first NOTIFY entryChanged FINAL)
    Q_PROPERTY(bool firstHasLink READ firstHasLink NOTIFY entryChanged FINAL)
    Q_PROPERTY(orvane::widgets::OvCardList *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString emptyHeadline READ emptyHeadline NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString emptyDetail READ emptyDetail NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString brandTrailing READ brandTrailing NOTIFY entryChanged FINAL)
    Q_PROPERTY(bool largeBrandTrailing READ largeBrandTrailing NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString countChip READ countChip NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString footerStatus READ footerStatus NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString footerTime READ footerTime NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString footerHost READ footerHost NOTIFY entryChanged FINAL)
    Q_PROPERTY(qreal largeHeroHeight READ largeHeroHeight NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString circularTag READ circularTag NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString circularSymbol READ circularSymbol NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString circularCount READ circularCount NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString circularLabel READ circularLabel NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString rectangularHeader READ rectangularHeader NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString rectangularTitle READ rectangularTitle NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString rectangularDetail READ rectangularDetail NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString rectangularLabel READ rectangularLabel NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString inlineText READ inlineText NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString widgetLink READ widgetLink NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString widgetLinkLabel READ widgetLinkLabel NOTIFY entryChanged FINAL)
    Q_PROPERTY(bool mediumFills READ mediumFills NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString homeLink READ homeLink CONSTANT FINAL)
    QML_ELEMENT
    QML_UNCREATABLE("Each widget's host makes its timelines")

public:
    FeedTimeline(QString kind, Family family, ArtworkImages &images, QObject *parent = nullptr);
    ~FeedTimeline() override;

    bool empty() const { return m_face.items.isEmpty(); }
    OvCard first() const { return m_first; }
    bool firstHasLink() const { return !m_first.link.isEmpty(); }
    OvCardList *rows() { return &m_rows; }
    QString emptyHeadline() const { return m_face.emptyHeadline; }
    QString emptyDetail() const { return m_face.emptyDetail; }
    QString brandTrailing() const { return m_face.brandTrailing; }
    bool largeBrandTrailing() const { return m_face.largeBrandTrailing; }
    QString statusLine() const { return m_face.statusLine; }
    QString countChip() const { return m_face.countChip; }
    QString footerStatus() const { return m_face.footerStatus; }
    QString footerTime() const { return m_face.footerTime; }
    QString footerHost() const { return m_face.footerHost; }
    qreal largeHeroHeight() const { return m_face.largeHeroHeight; }
    QString circularTag() const { return m_face.circularTag; }
    QString circularSymbol() const { return m_face.circularSymbol; }
    QString circularCount() const { return m_face.circularCount; }
    QString circularLabel() const { return m_face.circularLabel; }
    QString rectangularHeader() const { return m_face.rectangularHeader; }
    QString rectangularTitle() const { return m_face.rectangularTitle; }
    QString rectangularDetail() const { return m_face.rectangularDetail; }
    QString rectangularLabel() const { return m_face.rectangularLabel; }
    QString inlineText() const { return m_face.inlineText; }
    QString widgetLink() const { return m_face.widgetLink.toString(); }
    QString widgetLinkLabel() const { return m_face.widgetLinkLabel; }
    bool mediumFills() const { return m_face.mediumFills; }
    QString homeLink() const;

    // What the shown rows are, for tests.
    const QList<OvCard> &rowCards() const { return m_rows.items(); }

protected:
    // Shows `face`: publishes the thumbnails that decode, lets the previous ones go.
    void present(FeedFace face, const QDateTime &date, bool saved);

private:
    OvCard published(const FeedCard &item, QList<QUrl> &urls);

    ArtworkImages &m_images;
    FeedFace m_face;
    OvCard m_first;
    OvCardList m_rows;
    QList<QUrl> m_published;
};

} // namespace orvane::widgets
