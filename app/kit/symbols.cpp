#include "symbols.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>

namespace orvane {

Q_LOGGING_CATEGORY(lcSymbols, "orvane.symbols")

namespace {

// Names on the left are the app's own; glyphs are code points of the Material Icons font.
constexpr SymbolEntry table[] = {
    {"4k.tv", u'\ue024'},
    {"app.badge.fill", u'\ue5c3'},
    {"arrow.clockwise", u'\ue5d5'},
    {"arrow.counterclockwise", u'\ue042'},
    {"arrow.down.circle.fill", u'\uf000'},
    {"arrow.left", u'\ue5c4'},
    {"arrow.triangle.2.circlepath", u'\ue863'},
    {"arrow.up.right.square", u'\ue89e'},
    {"bell", u'\ue7f4'},
    {"bell.and.waves.left.and.right", u'\ue7f7'},
    {"bell.badge", u'\ue7f5'},
    {"bell.badge.fill", u'\ue7f7'},
    {"bell.slash.fill", u'\ue7f6'},
    {"bolt.fill", u'\uea0b'},
    {"bookmark", u'\ue867'},
    {"bookmark.fill", u'\ue866'},
    {"calendar", u'\uebcc'},
    {"captions.bubble", u'\ue01c'},
    {"captions.bubble.fill", u'\ue048'},
    {"checkmark", u'\ue5ca'},
    {"checkmark.circle", u'\ue92d'},
    {"checkmark.seal.fill", u'\uef76'},
    {"chevron.down", u'\ue5cf'},
    {"chevron.left", u'\ue5cb'},
    {"chevron.right", u'\ue5cc'},
    {"chevron.up.chevron.down", u'\ue5d7'},
    {"clock", u'\ue8b5'},
    {"clock.badge.checkmark.fill", u'\ue858'},
    {"doc.on.doc", u'\ue14d'},
    {"dot.radiowaves.left.and.right", u'\ue1e2'},
    {"ellipsis", u'\ue5d3'},
    {"envelope", u'\ue158'},
    {"exclamationmark.triangle", u'\uf083'},
    {"exclamationmark.triangle.fill", u'\ue002'},
    {"eye", u'\ue8f4'},
    {"eye.slash", u'\ue8f5'},
    {"film", u'\ue02c'},
    {"film.fill", u'\ue02c'},
    {"flame.fill", u'\uef55'},
    {"forward.end.fill", u'\ue044'},
    {"forward.fill", u'\ue01f'},
    {"gauge.with.needle", u'\ue9e4'},
    {"gearshape", u'\ue8b8'},
    {"gift.fill", u'\ue8f6'},
    {"globe", u'\ue8e2'},
    {"gobackward.10", u'\ue059'},
    {"goforward.10", u'\ue056'},
    {"heart", u'\ue87e'},
    {"heart.fill", u'\ue87d'},
    {"hifispeaker.fill", u'\ue32d'},
    {"house", u'\ue88a'},
    {"house.fill", u'\ue88a'},
    {"icloud.and.arrow.up", u'\ue2c3'},
    {"info.circle", u'\ue88e'},
    {"key.fill", u'\ue73c'},
    {"line.3.horizontal.decrease", u'\ue152'},
    {"link", u'\ue157'},
    {"lock.fill", u'\ue897'},
    {"magnifyingglass", u'\ue8b6'},
    {"minus", u'\ue15b'},
    {"moon.zzz", u'\ue3a8'},
    {"moon.zzz.fill", u'\uef44'},
    {"paintpalette.fill", u'\ue40a'},
    {"paperplane", u'\ue163'},
    {"pause.fill", u'\ue034'},
    {"pencil", u'\ue3c9'},
    {"person", u'\ue7ff'},
    {"person.circle.fill", u'\ue853'},
    {"person.crop.circle", u'\ue853'},
    {"person.fill", u'\ue7fd'},
    {"photo", u'\ue3f4'},
    {"pip", u'\ue911'},
    {"play.circle", u'\ue039'},
    {"play.circle.fill", u'\ue038'},
    {"play.fill", u'\ue037'},
    {"play.rectangle", u'\uf06a'},
    {"plus", u'\ue145'},
    {"rectangle.portrait.and.arrow.right", u'\ue9ba'},
    {"slider.horizontal.3", u'\ue429'},
    {"sparkle", u'\ue65f'},
    {"sparkles", u'\ue65f'},
    {"sparkles.tv.fill", u'\ue639'},
    {"speaker.slash.fill", u'\ue04f'},
    {"speaker.wave.2.fill", u'\ue050'},
    {"square.and.arrow.down", u'\uf090'},
    {"square.and.arrow.up", u'\ue80d'},
    {"square.grid.2x2.fill", u'\ue9b0'},
    {"star", u'\uf06f'},
    {"star.fill", u'\ue838'},
    {"sun.max.fill", u'\ue518'},
    {"textformat.size", u'\ue245'},
    {"trash", u'\ue872'},
    {"tv", u'\ue639'},
    {"wifi.slash", u'\ue648'},
    {"xmark", u'\ue5cd'},
    {"xmark.circle.fill", u'\ue5c9'},
};

QString g_symbolFamily;

} // namespace

std::span<const SymbolEntry> symbolTable()
{
    return table;
}

QString symbolGlyph(QStringView name)
{
    const auto it
        = std::lower_bound(std::begin(table), std::end(table), name,
                           [](const SymbolEntry &entry, QStringView key) { return QLatin1String(entry.name) < key; });
    if (it != std::end(table) && QLatin1String(it->name) == name)
        return QString(QChar(it->glyph));
    static QSet<QString> reported;
    if (!reported.contains(name.toString())) {
        reported.insert(name.toString());
        qCWarning(lcSymbols) << "no glyph for the symbol" << name;
    }
    return {};
}

QString symbolFontFamily()
{
    return g_symbolFamily;
}

QString symbolFontPath()
{
    return QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
}

bool loadAppFonts()
{
    bool complete = true;
    const int icons = QFontDatabase::addApplicationFont(symbolFontPath());
    if (icons < 0) {
        qCWarning(lcSymbols) << "the icon font is missing:" << symbolFontPath();
        complete = false;
    } else {
        g_symbolFamily = QFontDatabase::applicationFontFamilies(icons).value(0);
    }
    // The text face is picked up from the desktop's font configuration when installed.
    if (!QFontDatabase::families().contains(QStringLiteral("Inter"))) {
        qCWarning(lcSymbols) << "the Inter font is not installed; using the desktop's font";
        complete = false;
    }
    return complete;
}

QString SymbolCatalog::glyph(const QString &name) const
{
    return symbolGlyph(name);
}

} // namespace orvane
