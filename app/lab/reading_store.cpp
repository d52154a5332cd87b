/*
 * Keeps the reading settings in memory and in step with Settings, and derives labels, colours and
 * a reading time from them. reload() fills the fields from the stored keys, putting a default
 * where a value is absent or a text matches no case. After that each setter goes through assign(),
 * which updates the field, stores it and signals, and presets and reset() are built from those
 * setters. The two enums are stored as texts taken from tables indexed by the enumerator. The free
 * functions hold no state; textColor() joins them to the current settings.
 */
#include "reading_store.h"

#include "platform/settings.h"

#include <QTextBoundaryFinder>

#include <cmath>
#include <cstddef>

namespace orvane {

namespace {

// The order here and in canvasValues must be that of the enumerators: rawValue() indexes by the
// case and fromRawValue() casts the index back, so charcoal is 1 both ways. These are also the
// stored texts, so after a rename a saved old text no longer matches and loads as the default.
constexpr const char *designValues[] = {"system", "serif", "rounded", "mono"};
constexpr const char *canvasValues[] = {"black", "charcoal", "sepia"};

struct Preset
{
    const char *name;
    double size, spacing;
    Reading15FontDesign design;
    Reading15Canvas canvas;
    bool narrow, dim, bold;
};

// Row 0 has to equal the defaults reload() falls back to (17, 7, serif, black, narrow, neither dim
// nor bold), because reset() applies it as the first-use state. The number of rows has to match
// Reading15Store::presets, which bounds the index in applyPreset() and presetName().
constexpr Preset presetTable[] = {
    {"Comfort", 17, 7, Reading15FontDesign::serif, Reading15Canvas::black, true, false, false},
    {"Compact", 15, 4, Reading15FontDesign::system, Reading15Canvas::charcoal, false, true, false},
    {"Large print", 23, 11, Reading15FontDesign::rounded, Reading15Canvas::sepia, true, false, true},
};

// A number stored as a real, or as a whole number by an older write.
std::optional<double> storedNumber(const Settings &settings, const QString &key)
{
    if (const auto real = settings.real(key))
        return real;
    // Reached only when the key gives no real, so a stored whole 17 is returned as 17.0.
    if (const auto whole = settings.integer(key))
        return double(*whole);
    return std::nullopt;
}

// The case whose raw value is exactly `text`.
template<typename Case, std::size_t count>
std::optional<Case> fromRawValue(const char *const (&values)[count], const QString &text)
{
    for (std::size_t index = 0; index < count; ++index) {
        // The match is case sensitive, and the position in the table becomes the enumerator:
        // "sepia" at index 2 gives Reading15Canvas::sepia.
        if (text == QLatin1String(values[index]))
            return Case(index);
    }
    return std::nullopt;
}

// How each kind of setting is written under its key: the typeface and the canvas by their raw values.
void write(Settings &settings, const QString &key, double value)
{
    settings.setReal(key, value);
}
void write(Settings &settings, const QString &key, bool value)
{
    settings.setFlag(key, value);
}
void write(Settings &settings, const QString &key, qint64 value)
{
    settings.setInteger(key, value);
}
void write(Settings &settings, const QString &key, Reading15FontDesign design)
{
    settings.setText(key, QString::fromLatin1(rawValue(design)));
}
void write(Settings &settings, const QString &key, Reading15Canvas canvas)
{
    settings.setText(key, QString::fromLatin1(rawValue(canvas)));
}

bool isSeparator(QStringView grapheme)
{
    // The whole grapheme is compared, so a space that carries a combining mark is not a separator
    // and counts as part of a word.
    return grapheme == u" " || grapheme == u"\n" || grapheme == u"\t";
}

} // namespace

const char *rawValue(Reading15FontDesign design)
{
    return designValues[int(design)];
}

const char *rawValue(Reading15Canvas canvas)
{
    return canvasValues[int(canvas)];
}

std::optional<Reading15FontDesign> fontDesignFromText(const QString &text)
{
    return fromRawValue<Reading15FontDesign>(designValues, text);
}

std::optional<Reading15Canvas> canvasFromText(const QString &text)
{
    return fromRawValue<Reading15Canvas>(canvasValues, text);
}

QString canvasLabel(Reading15Canvas canvas)
{
    switch (canvas) {
    case Reading15Canvas::black:
        return QStringLiteral("Black");
    case Reading15Canvas::charcoal:
        return QStringLiteral("Charcoal");
    case Reading15Canvas::sepia:
        return QStringLiteral("Sepia");
    }
    // Only a value cast from outside the enumerators gets here. The switch has no default, so a
    // compiler that checks enum switches can point out a newly added canvas.
    return {};
}

QString fontFamily(Reading15FontDesign design)
{
    switch (design) {
    case Reading15FontDesign::system:
        return QStringLiteral("Inter");
    case Reading15FontDesign::serif:
        return QStringLiteral("DejaVu Serif");
    case Reading15FontDesign::rounded:
        return QStringLiteral("Dosis");
    case Reading15FontDesign::mono:
        return QStringLiteral("DejaVu Sans Mono");
    }
    return {};
}

QColor canvasPage(Reading15Canvas canvas, const QColor &paletteBackground)
{
    switch (canvas) {
    case Reading15Canvas::black:
        return paletteBackground;
    case Reading15Canvas::charcoal:
        return QColor::fromRgbF(0.09f, 0.09f, 0.105f);
    case Reading15Canvas::sepia:
        return QColor::fromRgbF(0.97f, 0.93f, 0.85f);
    }
    return paletteBackground;
}

QColor canvasInk(Reading15Canvas canvas, const QColor &paletteText)
{
    switch (canvas) {
    case Reading15Canvas::black:
        return paletteText;
    case Reading15Canvas::charcoal:
        return Qt::white; // a dark page of its own in either palette
    case Reading15Canvas::sepia:
        return QColor::fromRgbF(0.16f, 0.13f, 0.10f);
    }
    return paletteText;
}

bool canvasIsLight(Reading15Canvas canvas)
{
    // The palette is not consulted: the black canvas answers false whatever background
    // canvasPage() takes over from the palette.
    return canvas == Reading15Canvas::sepia;
}

qsizetype readingWordCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype words = 0;
    bool inWord = false;
    qsizetype start = 0;
    // The finder starts at 0 and returns the end of each grapheme in turn, then -1, so start and
    // end always enclose one grapheme. Empty text gives -1 at once and a count of 0.
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const bool separator = isSeparator(QStringView(text).sliced(start, end - start));
        // A word is counted where it begins, so runs of separators and separators at either end
        // add nothing: "a  b " counts 2.
        if (!separator && !inWord)
            ++words;
        inWord = !separator;
        start = end;
    }
    return words;
}

QString readingTimeText(const QString &text, qint64 wpm)
{
    const qsizetype words = readingWordCount(text);
    // The division is done in doubles to keep the fraction that the rounding below needs. The
    // floor of 1 avoids dividing by a stored speed of 0.
    const double minutes = double(words) / double(std::max<qint64>(wpm, 1));
    if (minutes < 1)
        return QStringLiteral("%1 words · under a minute").arg(words);
    // Exactly 220 words at 220 a minute give "about 1 min", while 221 give 1.005 and so "about 2
    // min".
    return QStringLiteral("%1 words · about %2 min").arg(words).arg(qint64(std::ceil(minutes)));
}

Reading15Store::Reading15Store(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    reload();
}

void Reading15Store::reload()
{
    // Accepts both number forms, since the key may hold a whole number. The value is taken without
    // a range check.
    m_size = storedNumber(m_settings, sizeKey).value_or(defaultSize);
    m_spacing = storedNumber(m_settings, spacingKey).value_or(defaultSpacing);
    // A missing text and an unknown one end the same way, in the default case. The stored text is
    // left as it is until the next setDesign().
    m_design = fontDesignFromText(m_settings.text(designKey).value_or(QString())).value_or(Reading15FontDesign::serif);
    m_canvas = canvasFromText(m_settings.text(canvasKey).value_or(QString())).value_or(Reading15Canvas::black);
    m_narrow = m_settings.flag(narrowKey).value_or(true);
    m_dim = m_settings.flag(dimKey).value_or(false);
    m_bold = m_settings.flag(boldKey).value_or(false);
    m_blurSpoilers = m_settings.flag(blurKey).value_or(false);
    m_wpm = m_settings.integer(wpmKey).value_or(defaultWpm);
    // Sent even when nothing differs. During construction nobody can be connected yet, so the
    // owner has to read the first values itself.
    emit changed();
}

// Value is deduced from both the field and the new value, so their types must agree, and that type
// picks the write() overload: m_wpm is stored as an integer, m_size as a real. The field is set
// before changed() goes out, so a listener that reads the store gets the new value.
template<typename Value>
void Reading15Store::assign(Value &field, Value value, const QString &key)
{
    field = value;
    write(m_settings, key, value);
    emit changed();
}

void Reading15Store::setSize(double size)
{
    assign(m_size, size, sizeKey);
}
void Reading15Store::setSpacing(double spacing)
{
    assign(m_spacing, spacing, spacingKey);
}
void Reading15Store::setDesign(Reading15FontDesign design)
{
    assign(m_design, design, designKey);
}
void Reading15Store::setCanvas(Reading15Canvas canvas)
{
    assign(m_canvas, canvas, canvasKey);
}
void Reading15Store::setNarrow(bool on)
{
    assign(m_narrow, on, narrowKey);
}
void Reading15Store::setDim(bool on)
{
    assign(m_dim, on, dimKey);
}
void Reading15Store::setBold(bool on)
{
    assign(m_bold, on, boldKey);
}
void Reading15Store::setBlurSpoilers(bool on)
{
    assign(m_blurSpoilers, on, blurKey);
}
void Reading15Store::setWpm(qint64 wpm)
{
    assign(m_wpm, wpm, wpmKey);
}

void Reading15Store::applyPreset(int index)
{
    if (index < 0 || index >= presets)
        return;
    const Preset &preset = presetTable[index];
    // Each setter writes its key and emits changed(), so one preset sends seven signals, and a
    // listener on the early ones sees new values mixed with old ones.
    setSize(preset.size);
    setSpacing(preset.spacing);
    setDesign(preset.design);
    setCanvas(preset.canvas);
    setNarrow(preset.narrow);
    setDim(preset.dim);
    setBold(preset.bold);
}

QString Reading15Store::presetName(int index)
{
    if (index < 0 || index >= presets)
        return {};
    return QString::fromLatin1(presetTable[index].name);
}

void Reading15Store::reset()
{
    // Relies on row 0 holding the defaults. The two settings that presets leave alone follow,
    // which makes nine signals in all.
    applyPreset(0);
    setBlurSpoilers(false);
    setWpm(defaultWpm);
}

QColor Reading15Store::textColor(const QColor &paletteText) const
{
    QColor ink = canvasInk(m_canvas, paletteText);
    // Dimming scales the ink's own alpha instead of replacing it: an opaque ink ends at 0.62, one
    // at 0.5 ends at 0.31.
    if (m_dim)
        ink.setAlphaF(ink.alphaF() * dimOpacity);
    return ink;
}

} // namespace orvane
