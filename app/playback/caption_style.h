#pragma once
// The caption settings of the player: their keys and defaults, the four value lists behind the text
// settings, and the reading rules every view shares (an unknown text reads as the list's default entry,
// a size is held to 14 ... 40). Labels are English, like every text of the player.

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace orvane::caption_style {

inline const QString colorKey = QStringLiteral("player.captionColor8");
inline const QString boldKey = QStringLiteral("player.captionBold8");
inline const QString plateKey = QStringLiteral("player.captionPlate8");
inline const QString widthKey = QStringLiteral("player.captionWidth8");
inline const QString backgroundKey = QStringLiteral("player.captionBackground");
inline const QString positionKey = QStringLiteral("player.captionPosition");
inline const QString sizeKey = QStringLiteral("player.subtitleSize");

inline const QString defaultColor = QStringLiteral("white");
inline constexpr bool defaultBold = true;
inline constexpr double defaultPlate = 0.8;
inline const QString defaultWidth = QStringLiteral("standard");
inline const QString defaultBackground = QStringLiteral("box");
inline const QString defaultPosition = QStringLiteral("standard");
inline constexpr double defaultSize = 20;
inline constexpr double minimumSize = 14;
inline constexpr double maximumSize = 40;
inline constexpr double minimumPlate = 0.3;
inline constexpr double maximumPlate = 1.0;

// One entry of a value list: stored as `raw`, shown as `label`.
struct Entry
{
    QString raw;
    QString label;
};

const QList<Entry> &palette();     // white, amber, cyan, lime, rose, ice
const QList<Entry> &widths();      // narrow, standard, wide
const QList<Entry> &backgrounds(); // box, outline, none
const QList<Entry> &positions();   // low, standard, high

// The entry a stored text names, by exact equality with its raw value; none for any other text.
std::optional<qsizetype> entryIndex(const QList<Entry> &list, const QString &stored);
// The label of the entry a stored text names, the default entry's for an unknown text.
QString labelOf(const QList<Entry> &list, const QString &stored, const QString &fallback);

QColor paletteColor(const QString &raw); // white for an unknown text
bool countsAsBox(const QString &background);
bool countsAsOutline(const QString &background);
// The caption's distance from the picture's sides by width (narrow 54, standard 16, wide 4) and from its
// bottom by position (low 12, standard 38, high 90); an unknown text reads as standard.
double sideMargin(const QString &width);
double bottomDistance(const QString &position);
// A size that is not finite is 20; others are held to 14 ... 40.
double effectiveSize(double stored);

// "20 pt" from the effective size, fraction dropped.
QString sizeText(double stored);
// "Plate 80% opaque", fraction dropped.
QString plateText(double plate);
// What assistive tools read for the preview card: "Subtitle preview: Box background, Standard position".
QString previewDescription(const QString &background, const QString &position);

} // namespace orvane::caption_style
