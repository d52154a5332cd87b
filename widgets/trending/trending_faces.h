#pragma once
// What the trending widget draws in each family, worked out from one entry: the ranked rows each layout
// shows, their texts, tints and links, and the fixed texts around them. The layouts only place these.

#include "trend_item.h"

#include "widgets/core/kinds.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane::widgets {

// The artwork placeholder's tint by rank (1 and up), packed 0xRRGGBB.
int rankTint(int rank);
// A score with one decimal ("8.5"), the way every layout writes it.
QString scoreText(double score);

// One ranked title as a layout draws it.
struct TrendRow
{
    Q_GADGET
    QML_VALUE_TYPE(trendRow)
    Q_PROPERTY(int rank MEMBER rank CONSTANT FINAL)
    Q_PROPERTY(QString rankText MEMBER rankText CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString scoreText MEMBER scoreText CONSTANT FINAL)
    Q_PROPERTY(QString formatLabel MEMBER formatLabel CONSTANT FINAL)
    Q_PROPERTY(int tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(QString link MEMBER link CONSTANT FINAL)
    Q_PROPERTY(QString artwork MEMBER artwork CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)
public:
    int rank = 0;
    QString rankText;
    QString title;
    QString scoreText;   // empty without a score
    QString formatLabel; // empty without a format
    int tint = 0;
    QString link;                                  // empty for an id below 1
    QString artwork;                               // the thumbnail's image source, empty without one
    QString symbol = QStringLiteral("flame.fill"); // the placeholder's, without a thumbnail
    QString accessibleName;
    friend bool operator==(const TrendRow &, const TrendRow &) = default;
};

// Everything one family of the widget shows for one entry.
struct TrendingFaces
{
    Q_GADGET
    QML_VALUE_TYPE(trendingFaces)
    Q_PROPERTY(QString layout MEMBER layout CONSTANT FINAL)
    Q_PROPERTY(bool accessory MEMBER accessory CONSTANT FINAL)
    Q_PROPERTY(bool hasItems MEMBER hasItems CONSTANT FINAL)
    Q_PROPERTY(orvane::widgets::TrendRow first MEMBER first CONSTANT FINAL)
    Q_PROPERTY(QList<orvane::widgets::TrendRow> columns MEMBER columns CONSTANT FINAL)
    Q_PROPERTY(QList<orvane::widgets::TrendRow> rows MEMBER rows CONSTANT FINAL)
    Q_PROPERTY(int rowColumns MEMBER rowColumns CONSTANT FINAL)
    Q_PROPERTY(QString widgetLink MEMBER widgetLink CONSTANT FINAL)
    Q_PROPERTY(QString circularValue MEMBER circularValue CONSTANT FINAL)
    Q_PROPERTY(QString lockLabel MEMBER lockLabel CONSTANT FINAL)
    Q_PROPERTY(QString rectangularKicker MEMBER rectangularKicker CONSTANT FINAL)
    Q_PROPERTY(QString rectangularTitle MEMBER rectangularTitle CONSTANT FINAL)
    Q_PROPERTY(QString rectangularDetail MEMBER rectangularDetail CONSTANT FINAL)
    Q_PROPERTY(QString emptyHeadline MEMBER emptyHeadline CONSTANT FINAL)
    Q_PROPERTY(QString emptyDetail MEMBER emptyDetail CONSTANT FINAL)
    Q_PROPERTY(QString topBadge MEMBER topBadge CONSTANT FINAL)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT FINAL)
    Q_PROPERTY(QString rankingChip MEMBER rankingChip CONSTANT FINAL)
    Q_PROPERTY(QString heroChip MEMBER heroChip CONSTANT FINAL)
    Q_PROPERTY(QString placeholderSymbol MEMBER placeholderSymbol CONSTANT FINAL)
public:
    // The layout the family draws: "small", "medium", "large" (also extra large), "circular",
    // "rectangular" or "inline".
    QString layout;
    bool accessory = false; // a lock-screen family, drawn on a dark plate of its own on the desktop
    bool hasItems = false;
    TrendRow first;          // rank 1, when there is one: the small cover and the large hero
    QList<TrendRow> columns; // the medium layout's first three
    QList<TrendRow> rows;    // the large layouts' list under the hero: ranks 2-4, or 2-6 when extra large
    // The extra large widget is wide and low: its five rows run in two columns, so that all of them show.
    int rowColumns = 1;
    // The whole widget's link: the first title's, else the home link.
    QString widgetLink;
    QString circularValue;     // the first score, or "—"
    QString lockLabel;         // "Trending: <title>", or "OrvaneAnime trending"; circular and inline
    QString rectangularKicker; // "ORVANE · TRENDING", or "ORVANE ANIME" without items
    QString rectangularTitle;
    QString rectangularDetail; // score, else format, else "Top 1"
    QString emptyHeadline = QStringLiteral("Trending");
    QString emptyDetail = QStringLiteral("The ranking is loading.");
    QString topBadge = QStringLiteral("TOP 1");
    QString heading = QStringLiteral("TRENDING NOW");
    QString rankingChip = QStringLiteral("Orvane ranking");
    QString heroChip = QStringLiteral("No. 1");
    QString placeholderSymbol = QStringLiteral("flame.fill");
};

// The ranking as `family` shows it, with the addresses of the thumbnails by AniList id.
TrendingFaces trendingFaces(const QList<TrendItem> &items, const QHash<qint64, QUrl> &artwork, Family family);

} // namespace orvane::widgets
