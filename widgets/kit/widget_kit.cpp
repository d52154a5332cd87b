/*
 * Backs the QML singleton that gives the widgets' views their chip texts, symbol glyphs, tints and
 * links. Fonts come first: constructing WidgetKit loads them and fills the process-wide symbol
 * family, which symbolFamily then hands out. The colour calls sort out a negative accent before
 * the palette rules see it, and a tapped link goes through openLink to the installed opener or
 * else to the desktop.
 */
#include "widget_kit.h"

#include "widgets/core/artwork_images.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QSet>

#include <algorithm>

Q_LOGGING_CATEGORY(lcWidgetKit, "orvane.widgets.kit")

namespace orvane::widgets {

namespace {

// Glyphs of the icon font the desktop ships, the one the app draws its symbols from.
constexpr WidgetSymbol symbols[] = {
    {"arrow.down", u'\ue5db'},
    {"arrow.down.circle.fill", u'\uf000'},
    {"captions.bubble.fill", u'\ue048'},
    {"checkmark.circle.fill", u'\ue86c'},
    {"chevron.right", u'\ue5cc'},
    {"flame.fill", u'\uef55'},
    {"play.fill", u'\ue037'},
    {"play.rectangle", u'\uf06a'},
    {"sparkles.tv", u'\ue639'},
    {"star.fill", u'\ue838'},
    {"tv.fill", u'\ue333'},
};

constexpr auto iconFontPath = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

QString g_symbolFamily;

// A static inside the function is built on first use, so an opener can be set at any point of
// start-up.
LinkOpener &linkOpener()
{
    static LinkOpener opener;
    return opener;
}

} // namespace

std::span<const WidgetSymbol> widgetSymbols()
{
    return symbols;
}

QString widgetSymbolGlyph(QStringView name)
{
    // The binary search needs the table sorted by name: a new symbol goes in at its sorted place,
    // or lookups miss.
    const auto found = std::lower_bound(
        std::begin(symbols), std::end(symbols), name,
        [](const WidgetSymbol &entry, QStringView wanted) { return QLatin1StringView(entry.name) < wanted; });
    // The search stops at the first name not below the wanted one: `play` lands on `play.fill`, so
    // equality is still to be checked.
    if (found != std::end(symbols) && QLatin1StringView(found->name) == name)
        return QString(QChar(found->glyph));
    static QSet<QString> reported;
    if (!name.isEmpty() && !reported.contains(name.toString())) {
        reported.insert(name.toString());
        qCWarning(lcWidgetKit) << "no glyph for the symbol" << name;
    }
    return {};
}

QString episodeChipText(qint64 episode)
{
    return QStringLiteral("EP ") + QString::number(episode);
}

QString episodeChipLabel(qint64 episode)
{
    return QStringLiteral("Episode ") + QString::number(episode);
}

QString chipText(const QString &text)
{
    // The default Unicode casing is English's: no dotted capital I whatever the desktop's language, and
    // no locale's case data to load in a program that runs all day.
    return text.toUpper();
}

void setLinkOpener(LinkOpener opener)
{
    linkOpener() = std::move(opener);
}

void openLink(const QUrl &link)
{
    if (!link.isValid() || link.isEmpty())
        return;
    // Only the desktop's failure is logged; an installed opener reports nothing back.
    if (linkOpener())
        linkOpener()(link);
    else if (!QDesktopServices::openUrl(link))
        qCWarning(lcWidgetKit) << "the desktop could not open" << link.toString();
}

bool loadWidgetFonts()
{
    // The desktop's fonts are read before the icon font is added, so that a copy of the same family the
    // desktop has installed does not outrank ours.
    const bool interInstalled = QFontDatabase::families().contains(QStringLiteral("Inter"));
    if (!interInstalled)
        qCWarning(lcWidgetKit) << "the Inter font is not installed; using the desktop's font";
    // A known family means the font is already added, so later calls skip this; after a failed
    // load the name stays empty and the next call tries again.
    if (g_symbolFamily.isEmpty()) {
        const int icons = QFontDatabase::addApplicationFont(QLatin1StringView(iconFontPath));
        if (icons < 0) {
            qCWarning(lcWidgetKit) << "the icon font is missing:" << iconFontPath;
            return false;
        }
        g_symbolFamily = QFontDatabase::applicationFontFamilies(icons).value(0);
    }
    return interInstalled;
}

WidgetKit::WidgetKit(QObject *parent) : QObject(parent)
{
    loadWidgetFonts();
}

// The prefix repeats the one in episodeChipText; change both together, or chips made in C++ and in
// QML differ.
QString WidgetKit::episodeChip(const QString &episode) const
{
    return QStringLiteral("EP ") + episode;
}

QString WidgetKit::episodeLabel(const QString &episode) const
{
    return QStringLiteral("Episode ") + episode;
}

QString WidgetKit::symbolFamily() const
{
    return g_symbolFamily;
}

// A point is 1/72 inch: at 96 dots per inch, 13.5 pixels give 10.125 points. Without a screen, or
// with a density not above zero, 96 stands in.
qreal WidgetKit::points(qreal pixels) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dotsPerInch = screen ? screen->logicalDotsPerInchY() : 96.0;
    return pixels * 72.0 / (dotsPerInch > 0 ? dotsPerInch : 96.0);
}

QColor WidgetKit::tint(int rgb, const QColor &fallback) const
{
    return rgb < 0 ? fallback : packedRGBColor(rgb);
}

QColor WidgetKit::placeholderTint(int rgb) const
{
    return packedRGBColor(rgb < 0 ? placeholderRgb : rgb);
}

QColor WidgetKit::chipInk(int rgb) const
{
    // Passed on as it is, -1 would count as white and get the dark ink.
    return chipTextColor(rgb < 0 ? std::nullopt : std::optional<PackedColor>(rgb));
}

QString WidgetKit::emptyLabel(const QString &headline, const QString &detail) const
{
    return headline + QStringLiteral(", ") + detail;
}

void WidgetKit::open(const QString &link) const
{
    // Text that does not parse becomes an invalid QUrl, which openLink drops.
    openLink(QUrl(link));
}

QUrl WidgetKit::coverSource(const QString &picture, qreal radius, qreal width) const
{
    return ArtworkImages::withCorners(QUrl(picture), radius, width);
}

} // namespace orvane::widgets
