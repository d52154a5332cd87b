/*
 * Turns stored caption settings into option lists, drawing values and display texts. Stored
 * strings are compared exactly with each entry's raw text, and an unknown one is no error: the
 * functions that use it fall back to a default. Labels come from the lists but colours, margins
 * and distances from separate functions, so a new option needs a change in both places.
 */
#include "caption_style.h"

#include <algorithm>
#include <cmath>

namespace orvane::caption_style {

const QList<Entry> &palette()
{
    // The order matters: paletteColor uses an entry's index here to pick from its own list of
    // colours, so adding or moving an entry needs the same change there.
    static const QList<Entry> list{
        {QStringLiteral("white"), QStringLiteral("White")}, {QStringLiteral("amber"), QStringLiteral("Amber")},
        {QStringLiteral("cyan"), QStringLiteral("Cyan")},   {QStringLiteral("lime"), QStringLiteral("Lime")},
        {QStringLiteral("rose"), QStringLiteral("Rose")},   {QStringLiteral("ice"), QStringLiteral("Ice")}};
    return list;
}

const QList<Entry> &widths()
{
    static const QList<Entry> list{{QStringLiteral("narrow"), QStringLiteral("Narrow")},
                                   {QStringLiteral("standard"), QStringLiteral("Standard")},
                                   {QStringLiteral("wide"), QStringLiteral("Wide")}};
    return list;
}

const QList<Entry> &backgrounds()
{
    static const QList<Entry> list{{QStringLiteral("box"), QStringLiteral("Box")},
                                   {QStringLiteral("outline"), QStringLiteral("Outline")},
                                   {QStringLiteral("none"), QStringLiteral("None")}};
    return list;
}

const QList<Entry> &positions()
{
    static const QList<Entry> list{{QStringLiteral("low"), QStringLiteral("Low")},
                                   {QStringLiteral("standard"), QStringLiteral("Standard")},
                                   {QStringLiteral("high"), QStringLiteral("High")}};
    return list;
}

std::optional<qsizetype> entryIndex(const QList<Entry> &list, const QString &stored)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const Entry &e) { return e.raw == stored; });
    if (found == list.end())
        return std::nullopt;
    return found - list.begin();
}

QString labelOf(const QList<Entry> &list, const QString &stored, const QString &fallback)
{
    const auto index = entryIndex(list, stored);
    // An unknown stored text takes the fallback's label, and a fallback that is missing too takes
    // the first entry's. The list must not be empty, since index 0 has to exist.
    return list.at(index.value_or(entryIndex(list, fallback).value_or(0))).label;
}

QColor paletteColor(const QString &raw)
{
    static const QList<QColor> colors{QColor::fromRgbF(1, 1, 1),         QColor::fromRgbF(1.0, 0.82, 0.35),
                                      QColor::fromRgbF(0.45, 0.9, 1.0),  QColor::fromRgbF(0.72, 0.96, 0.45),
                                      QColor::fromRgbF(1.0, 0.62, 0.76), QColor::fromRgbF(0.78, 0.88, 1.0)};
    // "amber" is at index 1 and gives (1.0, 0.82, 0.35); an unknown name takes index 0, white.
    return colors.at(entryIndex(palette(), raw).value_or(0));
}

bool countsAsBox(const QString &background)
{
    // Written as an exclusion so that an empty or unknown text counts as a box. countsAsOutline
    // needs an exact match, so for "none" both are false.
    return background != QLatin1String("outline") && background != QLatin1String("none");
}

bool countsAsOutline(const QString &background)
{
    return background == QLatin1String("outline");
}

double sideMargin(const QString &width)
{
    if (width == u"narrow")
        return 54;
    if (width == u"wide")
        return 4;
    // Covers "standard" and any unknown width.
    return 16;
}

double bottomDistance(const QString &position)
{
    if (position == u"low")
        return 12;
    if (position == u"high")
        return 90;
    // Covers "standard" and any unknown position.
    return 38;
}

double effectiveSize(double stored)
{
    // The finite test comes first because clamp would pass NaN through, every comparison with it
    // being false. An infinite size also becomes the default, not the maximum.
    return std::isfinite(stored) ? std::clamp(stored, minimumSize, maximumSize) : defaultSize;
}

QString sizeText(double stored)
{
    // The cast drops the fraction, and it cannot overflow on a huge or NaN input because
    // effectiveSize has already bounded the value.
    return QString::number(int(effectiveSize(stored))) + QStringLiteral(" pt");
}

QString plateText(double plate)
{
    // The small addition makes up for binary rounding before the fraction is cut: 0.29 * 100 comes
    // out just below 29 and would otherwise read 28. A plate that is not finite reads 0, which
    // also keeps the integer conversion below defined for NaN.
    const double percent = std::isfinite(plate) ? std::trunc(plate * 100 + 1e-9) : 0;
    return QStringLiteral("Plate %1% opaque").arg(qint64(percent));
}

QString previewDescription(const QString &background, const QString &position)
{
    return QStringLiteral("Subtitle preview: %1 background, %2 position")
        .arg(labelOf(backgrounds(), background, defaultBackground), labelOf(positions(), position, defaultPosition));
}

} // namespace orvane::caption_style
