/*
 * Turns symbol names into glyphs by binary search over a fixed, sorted table, and registers the
 * icon font that draws them. loadAppFonts leaves the font's family name in g_symbolFamily, which
 * symbolFontFamily hands out and the QML singleton exposes as a constant property, so fonts have
 * to be loaded before QML first reads the family. Lookup itself does not need the font:
 * symbolGlyph returns the same code point whether or not loading worked. Unknown names and missing
 * fonts end in a warning and a fallback value.
 */
#include "symbols.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>

namespace orvane {

// Both lookup and font loading log here, so a logging rule on "orvane.symbols" filters the two
// together.
Q_LOGGING_CATEGORY(lcSymbols, "orvane.symbols")

namespace {

// Names on the left are the app's own; glyphs are code points of the Material Icons font.
constexpr SymbolEntry table[] = {
    {"4k.tv", u'\ue024'},
    {"a.circle.fill", u'\ue0e6'},
    {"antenna.radiowaves.left.and.right", u'\ue8bf'},
    {"app.badge.fill", u'\ue5c3'},
    {"archivebox", u'\ue149'},
    {"arrow.clockwise", u'\ue5d5'},
    {"arrow.counterclockwise", u'\ue042'},
    {"arrow.down", u'\ue5db'},
    {"arrow.down.circle", u'\ue2c4'},
    {"arrow.down.circle.fill", u'\uf000'},
    {"arrow.left", u'\ue5c4'},
    {"arrow.right", u'\ue5c8'},
    {"arrow.triangle.2.circlepath", u'\ue863'},
    {"arrow.up", u'\ue5d8'},
    {"arrow.up.arrow.down", u'\ue8d5'},
    {"arrow.up.circle.fill", u'\uf182'},
    {"arrow.up.forward.app.fill", u'\ue895'},
    {"arrow.up.right.square", u'\ue89e'},
    {"arrow.up.to.line", u'\ue25a'},
    {"arrowshape.turn.up.left", u'\ue15e'},
    {"backward.end.fill", u'\ue045'},
    {"bag.fill", u'\ue54c'},
    {"bell", u'\ue7f4'},
    {"bell.and.waves.left.and.right", u'\ue7f7'},
    {"bell.and.waves.left.and.right.fill", u'\ue7f7'},
    {"bell.badge", u'\ue7f5'},
    {"bell.badge.fill", u'\ue7f7'},
    {"bell.fill", u'\ue7f4'},
    {"bell.slash", u'\ue7f6'},
    {"bell.slash.fill", u'\ue7f6'},
    {"birthday.cake.fill", u'\ue7e9'},
    {"bold", u'\ue238'},
    {"bolt.fill", u'\uea0b'},
    {"book", u'\uea19'},
    {"book.fill", u'\ue865'},
    {"bookmark", u'\ue867'},
    {"bookmark.fill", u'\ue866'},
    {"books.vertical.fill", u'\ue02f'},
    {"bubble.left.and.bubble.right", u'\ue0bf'},
    {"bubble.left.and.bubble.right.fill", u'\ue0bf'},
    {"bubble.left.fill", u'\ue0ca'},
    {"calendar", u'\uebcc'},
    {"calendar.badge.checkmark", u'\ue614'},
    {"calendar.badge.clock", u'\ue916'},
    {"camera.fill", u'\ue412'},
    {"captions.bubble", u'\ue01c'},
    {"captions.bubble.fill", u'\ue048'},
    {"character.book.closed", u'\ue048'},
    {"character.book.closed.fill", u'\uea19'},
    {"character.bubble.fill", u'\ue048'},
    {"chart.bar.fill", u'\ue26b'},
    {"checkmark", u'\ue5ca'},
    {"checkmark.circle", u'\ue92d'},
    {"checkmark.circle.fill", u'\ue86c'},
    {"checkmark.seal.fill", u'\uef76'},
    {"checkmark.shield.fill", u'\ue8e8'},
    {"chevron.down", u'\ue5cf'},
    {"chevron.left", u'\ue5cb'},
    {"chevron.right", u'\ue5cc'},
    {"chevron.right.circle", u'\ueaaa'},
    {"chevron.up", u'\ue5ce'},
    {"chevron.up.chevron.down", u'\ue5d7'},
    {"circle.dashed", u'\ue836'},
    {"circle.fill", u'\uef4a'},
    {"circle.lefthalf.filled", u'\ue427'},
    {"clock", u'\ue8b5'},
    {"clock.arrow.circlepath", u'\ue889'},
    {"clock.badge", u'\ue855'},
    {"clock.badge.checkmark.fill", u'\ue858'},
    {"clock.fill", u'\ue924'},
    {"cloud.bolt.fill", u'\uebdb'},
    {"cloud.fill", u'\ue2bd'},
    {"cloud.snow.fill", u'\ueb3b'},
    {"command.square.fill", u'\ue312'},
    {"constellation", u'\ue65f'},
    {"crown.fill", u'\ue8d0'},
    {"dial.medium", u'\ue429'},
    {"dice", u'\ueb40'},
    {"dice.fill", u'\ueb40'},
    {"doc.on.doc", u'\ue14d'},
    {"doc.plaintext", u'\ue236'},
    {"dot.radiowaves.left.and.right", u'\ue1e2'},
    {"drop.fill", u'\ue798'},
    {"eclipse", u'\ue51c'},
    {"ellipsis", u'\ue5d3'},
    {"ellipsis.circle", u'\uef64'},
    {"envelope", u'\ue158'},
    {"envelope.fill", u'\ue158'},
    {"eraser", u'\ue16c'},
    {"exclamationmark.triangle", u'\uf083'},
    {"exclamationmark.triangle.fill", u'\ue002'},
    {"eye", u'\ue8f4'},
    {"eye.fill", u'\ue8f4'},
    {"eye.slash", u'\ue8f5'},
    {"eye.slash.fill", u'\ue8f5'},
    {"face.smiling.fill", u'\ue815'},
    {"film", u'\ue02c'},
    {"film.fill", u'\ue02c'},
    {"flame", u'\ue80e'},
    {"flame.fill", u'\uef55'},
    {"flask.fill", u'\uea4b'},
    {"folder.fill", u'\ue2c7'},
    {"forward.end.fill", u'\ue044'},
    {"forward.fill", u'\ue01f'},
    {"gauge.with.dots.needle.33percent", u'\ue9e4'},
    {"gauge.with.needle", u'\ue9e4'},
    {"gearshape", u'\ue8b8'},
    {"gift.fill", u'\ue8f6'},
    {"globe", u'\ue8e2'},
    {"globe.europe.africa.fill", u'\ue80b'},
    {"gobackward.10", u'\ue059'},
    {"goforward.10", u'\ue056'},
    {"hand.tap.fill", u'\ue913'},
    {"hand.thumbsup.fill", u'\ue8dc'},
    {"heart", u'\ue87e'},
    {"heart.fill", u'\ue87d'},
    {"heart.text.square", u'\ue87e'},
    {"hifispeaker.fill", u'\ue32d'},
    {"hourglass", u'\ue88c'},
    {"house", u'\ue88a'},
    {"house.fill", u'\ue88a'},
    {"icloud.and.arrow.up", u'\ue2c3'},
    {"info.circle", u'\ue88e'},
    {"internaldrive.fill", u'\ue1db'},
    {"key.fill", u'\ue73c'},
    {"leaf.fill", u'\uea35'},
    {"line.3.horizontal", u'\ue25d'},
    {"line.3.horizontal.decrease", u'\ue152'},
    {"link", u'\ue157'},
    {"list.bullet", u'\ue241'},
    {"list.triangle", u'\ue05f'},
    {"lock.fill", u'\ue897'},
    {"lock.iphone", u'\ue1bf'},
    {"m.circle.fill", u'\ue431'},
    {"magnifyingglass", u'\ue8b6'},
    {"mic.fill", u'\ue029'},
    {"mic.slash", u'\ue02b'},
    {"mic.slash.fill", u'\ue02b'},
    {"minus", u'\ue15b'},
    {"minus.circle", u'\ue15d'},
    {"minus.circle.fill", u'\ue15c'},
    {"moon.stars.fill", u'\uea46'},
    {"moon.zzz", u'\ue3a8'},
    {"moon.zzz.fill", u'\uef44'},
    {"network", u'\ue894'},
    {"number", u'\ue9ef'},
    {"paintpalette", u'\ue40a'},
    {"paintpalette.fill", u'\ue40a'},
    {"paperplane", u'\ue163'},
    {"party.popper", u'\uea65'},
    {"pause.fill", u'\ue034'},
    {"pencil", u'\ue3c9'},
    {"pentagram", u'\ue8d0'},
    {"person", u'\ue7ff'},
    {"person.2", u'\ue7fc'},
    {"person.2.fill", u'\ue7ef'},
    {"person.3", u'\ue7fb'},
    {"person.3.fill", u'\ue7fb'},
    {"person.circle.fill", u'\ue853'},
    {"person.crop.circle", u'\ue853'},
    {"person.crop.circle.badge.pencil", u'\uf02e'},
    {"person.fill", u'\ue7fd'},
    {"person.text.rectangle", u'\uea67'},
    {"phone", u'\ue0b0'},
    {"phone.down.fill", u'\ue0b1'},
    {"phone.fill", u'\ue0b0'},
    {"photo", u'\ue3f4'},
    {"photo.fill", u'\ue410'},
    {"photo.on.rectangle.angled", u'\ue413'},
    {"pin", u'\uf10d'},
    {"pin.fill", u'\uf10d'},
    {"pip", u'\ue911'},
    {"play.circle", u'\ue039'},
    {"play.circle.fill", u'\ue038'},
    {"play.fill", u'\ue037'},
    {"play.rectangle", u'\uf06a'},
    {"play.rectangle.fill", u'\uf06a'},
    {"plus", u'\ue145'},
    {"plus.circle", u'\ue148'},
    {"plus.circle.fill", u'\ue147'},
    {"plus.square.on.square", u'\ue02e'},
    {"rectangle.3.group", u'\ue871'},
    {"rectangle.portrait.and.arrow.right", u'\ue9ba'},
    {"safari.fill", u'\ue87a'},
    {"seal", u'\ue031'},
    {"seal.fill", u'\ue031'},
    {"shippingbox.fill", u'\ue1a1'},
    {"shuffle", u'\ue043'},
    {"skull.fill", u'\ue99a'},
    {"slash.circle", u'\ue14b'},
    {"slider.horizontal.3", u'\ue429'},
    {"snowflake", u'\ueb3b'},
    {"sparkle", u'\ue65f'},
    {"sparkles", u'\ue65f'},
    {"sparkles.rectangle.stack.fill", u'\ue661'},
    {"sparkles.tv.fill", u'\ue639'},
    {"speaker.slash", u'\ue04f'},
    {"speaker.slash.fill", u'\ue04f'},
    {"speaker.wave.2.fill", u'\ue050'},
    {"speedometer", u'\ue9e4'},
    {"square.and.arrow.down", u'\uf090'},
    {"square.and.arrow.up", u'\ue80d'},
    {"square.and.arrow.up.fill", u'\ue80d'},
    {"square.and.pencil", u'\ue745'},
    {"square.grid.2x2", u'\ue9b0'},
    {"square.grid.2x2.fill", u'\ue9b0'},
    {"square.stack.3d.up", u'\ue53b'},
    {"square.stack.3d.up.fill", u'\ue53b'},
    {"star", u'\uf06f'},
    {"star.circle.fill", u'\ue8d0'},
    {"star.fill", u'\ue838'},
    {"stardust", u'\ue3ea'},
    {"stop.fill", u'\ue047'},
    {"studio.fill", u'\ue04b'},
    {"sun.max.fill", u'\ue518'},
    {"target", u'\ue1b3'},
    {"testtube.2", u'\uea4b'},
    {"text.alignleft", u'\ue236'},
    {"textformat.size", u'\ue245'},
    {"theatermasks.fill", u'\uea66'},
    {"ticket.fill", u'\ue638'},
    {"timer", u'\ue425'},
    {"trash", u'\ue872'},
    {"trophy.fill", u'\uea65'},
    {"tv", u'\ue639'},
    {"tv.fill", u'\ue333'},
    {"wand.and.stars", u'\ue65f'},
    {"waveform", u'\ue1b8'},
    {"waveform.path.ecg", u'\ueaa2'},
    {"wifi.slash", u'\ue648'},
    {"xmark", u'\ue5cd'},
    {"xmark.circle.fill", u'\ue5c9'},
};

// Empty until loadAppFonts has registered the icon font, and still empty afterwards if that
// failed. Nothing else writes it.
QString g_symbolFamily;

} // namespace

// The span points into the constant table, which has static storage, so callers may keep it for as
// long as the program runs.
std::span<const SymbolEntry> symbolTable()
{
    // Names are unique but glyphs are not: "bell" and "bell.fill" share one code point, so the
    // table cannot be turned round to find a name from its glyph.
    return table;
}

// The result is a private-use character that means something only in the icon font, so text
// showing it must also use the family from symbolFontFamily. Each code point fits one UTF-16 unit,
// which is why a single QChar is enough.
QString symbolGlyph(QStringView name)
{
    // Finds the first entry whose name is not less than the key, which works only while the table
    // stays sorted by character code. There a dot comes before digits and letters, so "star.fill"
    // precedes "stardust". An entry put in the wrong place can make itself or other names
    // unfindable, although they are in the table.
    const auto it
        = std::lower_bound(std::begin(table), std::end(table), name,
                           [](const SymbolEntry &entry, QStringView key) { return QLatin1String(entry.name) < key; });
    // The search yields a position, not a match, so the name is compared again. "play" lands on
    // "play.circle", which differs, and counts as unknown. A name after the last entry, such as
    // "zoom", gives the end of the table, which must be ruled out before the entry is read.
    if (it != std::end(table) && QLatin1String(it->name) == name)
        return QString(QChar(it->glyph));
    // Kept between calls for the life of the process. A binding may ask for the same missing name
    // over and over, and without this set each request would add another line to the log.
    static QSet<QString> reported;
    if (!reported.contains(name.toString())) {
        reported.insert(name.toString());
        qCWarning(lcSymbols) << "no glyph for the symbol" << name;
    }
    // An empty string draws nothing, so a control with an unknown symbol shows a blank instead of
    // a wrong icon.
    return {};
}

// An empty result means that the icon font is not loaded; it is not a family to draw with.
QString symbolFontFamily()
{
    return g_symbolFamily;
}

// A fixed system path, used both to load the font and to name the file in the warning, so the two
// cannot disagree.
QString symbolFontPath()
{
    return QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
}

// Needs a QGuiApplication, as the font database does. It goes on after a failure, so one call
// reports every missing font.
bool loadAppFonts()
{
    // Cleared by either check below and never set back, so true at the end means that both fonts
    // were found.
    bool complete = true;
    // The desktop's fonts are read first: a family registered before that is outranked by a desktop font of
    // the same name and style (the icon family is often installed in several packagings, some compressed),
    // and the icons would then be drawn from that file, unpacked again on each thread that draws.
    const bool interInstalled = QFontDatabase::families().contains(QStringLiteral("Inter"));
    // Gives an id for the registered file, or -1 when it cannot be loaded. Zero is a valid id,
    // hence the test for less than zero.
    const int icons = QFontDatabase::addApplicationFont(symbolFontPath());
    if (icons < 0) {
        qCWarning(lcSymbols) << "the icon font is missing:" << symbolFontPath();
        complete = false;
    } else {
        // One file can hold several families; the first is taken. value(0) gives an empty string
        // for an empty list, where indexing would be out of range.
        g_symbolFamily = QFontDatabase::applicationFontFamilies(icons).value(0);
    }
    // The text face is picked up from the desktop's font configuration when installed.
    if (!interInstalled) {
        // Only a warning: text is still drawn with a fallback, whereas the icons have no
        // substitute, since other fonts do not share their code points.
        qCWarning(lcSymbols) << "the Inter font is not installed; using the desktop's font";
        complete = false;
    }
    return complete;
}

// The lookup as QML calls it. The empty name is caught here because symbolGlyph would treat it as
// unknown and log it.
QString SymbolCatalog::glyph(const QString &name) const
{
    // An empty name is a control without a symbol, which draws nothing; only a name without a glyph is a fault.
    if (name.isEmpty())
        return {};
    return symbolGlyph(name);
}

} // namespace orvane
