#include "feed_timeline.h"

#include "widgets/core/links.h"
#include "widgets/kit/palette.h"

#include <QtQml/qqmlextensionplugin.h>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <cmath>
#include <utility>

// The feed view is made of the kit's pieces, wherever the program loads it.
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_KitPlugin)

namespace orvane::widgets {

namespace {

// Enough to tell a picture from bytes that are none, at almost no cost.
constexpr int probeSide = 8;

struct Unit
{
    qint64 seconds;
    URelativeDateTimeUnit unit;
};

// The largest unit the span fills at least once, as a relative date formatter picks it.
constexpr Unit units[] = {{7 * 86400, UDAT_REL_UNIT_WEEK},
                          {86400, UDAT_REL_UNIT_DAY},
                          {3600, UDAT_REL_UNIT_HOUR},
                          {60, UDAT_REL_UNIT_MINUTE}};

} // namespace

qint64 countSinceMidnight(const QList<double> &times, const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    const QDateTime midnight = local.date().startOfDay();
    const double start = double(midnight.toMSecsSinceEpoch()) / 1000.0;
    qint64 count = 0;
    for (double at : times) {
        if (at >= start)
            ++count;
    }
    return count;
}

QString relativeTimeText(const QDateTime &at, const QDateTime &now)
{
    const qint64 offset = now.secsTo(at); // negative for the past
    const qint64 span = offset < 0 ? -offset : offset;
    double amount = double(offset);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Unit &candidate : units) {
        if (span >= candidate.seconds) {
            amount = std::trunc(double(offset) / double(candidate.seconds));
            unit = candidate.unit;
            break;
        }
    }
    // Under a minute either way is "now", not a count of seconds: the English formatter's word for the
    // present. An entry's footer is made as the entry comes in, so this is the text it nearly always shows,
    // and answering it here keeps the formatter and its locale data (some 3 MiB once touched) out of a
    // program that runs all day.
    if (unit == UDAT_REL_UNIT_SECOND)
        return QStringLiteral("now");
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icu::Locale::getEnglish(), nullptr, UDAT_STYLE_SHORT,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    formatter.formatNumeric(amount, unit, text, status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString widgetLinkLabel(const FeedFace &face, Family family)
{
    if (face.widgetLink.isEmpty())
        return {};
    if (!isAccessory(family))
        return QStringLiteral("Open OrvaneAnime");
    if (!face.rectangularLabel.isEmpty())
        return face.rectangularLabel;
    return face.rectangularTitle + QStringLiteral(", ") + face.rectangularDetail;
}

FeedTimeline::FeedTimeline(QString kind, Family family, ArtworkImages &images, QObject *parent)
    : WidgetTimeline(std::move(kind), family, parent), m_images(images)
{
}

FeedTimeline::~FeedTimeline()
{
    for (const QUrl &url : std::exchange(m_published, {}))
        m_images.withdraw(url);
}

QString FeedTimeline::homeLink() const
{
    return widgetHomeUrl().toString();
}

OvCard FeedTimeline::published(const FeedCard &item, QList<QUrl> &urls)
{
    OvCard card = item.card;
    card.picture.clear();
    // Bytes that are no picture leave the card without one: the view draws its placeholder, tinted by the
    // accent when there is one.
    if (item.artwork && !decodeThumbnail(*item.artwork, probeSide).isNull()) {
        const QUrl url = m_images.publish(*item.artwork);
        urls.append(url);
        card.picture = url.toString();
    }
    return card;
}

void FeedTimeline::present(FeedFace face, const QDateTime &date, bool saved)
{
    QList<QUrl> urls;
    m_first = face.items.isEmpty() ? OvCard{} : published(face.items.first(), urls);
    QList<OvCard> rows;
    for (qsizetype i = face.rowsFrom; i < face.items.size() && i < face.rowsUpTo; ++i) {
        // An item without a link is not drawn at all in a list.
        if (!face.items[i].card.link.isEmpty())
            rows.append(published(face.items[i], urls));
    }
    m_face = std::move(face);
    m_rows.setItems(rows);
    const QList<QUrl> previous = std::exchange(m_published, urls);
    entryShown(date, saved);
    for (const QUrl &url : previous)
        m_images.withdraw(url);
}

} // namespace orvane::widgets
