#include "reading_store.h"

#include "platform/settings.h"

#include <QTextBoundaryFinder>

#include <cmath>

namespace orvane {

namespace {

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
    if (const auto whole = settings.integer(key))
        return double(*whole);
    return std::nullopt;
}

bool isSeparator(QStringView grapheme)
{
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
    for (int index = 0; index < reading15Designs; ++index) {
        if (text == QLatin1String(designValues[index]))
            return Reading15FontDesign(index);
    }
    return std::nullopt;
}

std::optional<Reading15Canvas> canvasFromText(const QString &text)
{
    for (int index = 0; index < reading15Canvases; ++index) {
        if (text == QLatin1String(canvasValues[index]))
            return Reading15Canvas(index);
    }
    return std::nullopt;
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
    return canvas == Reading15Canvas::sepia;
}

qsizetype readingWordCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype words = 0;
    bool inWord = false;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const bool separator = isSeparator(QStringView(text).sliced(start, end - start));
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
    const double minutes = double(words) / double(std::max<qint64>(wpm, 1));
    if (minutes < 1)
        return QStringLiteral("%1 words · under a minute").arg(words);
    return QStringLiteral("%1 words · about %2 min").arg(words).arg(qint64(std::ceil(minutes)));
}

Reading15Store::Reading15Store(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    reload();
}

void Reading15Store::reload()
{
    m_size = storedNumber(m_settings, sizeKey).value_or(defaultSize);
    m_spacing = storedNumber(m_settings, spacingKey).value_or(defaultSpacing);
    m_design = fontDesignFromText(m_settings.text(designKey).value_or(QString())).value_or(Reading15FontDesign::serif);
    m_canvas = canvasFromText(m_settings.text(canvasKey).value_or(QString())).value_or(Reading15Canvas::black);
    m_narrow = m_settings.flag(narrowKey).value_or(true);
    m_dim = m_settings.flag(dimKey).value_or(false);
    m_bold = m_settings.flag(boldKey).value_or(false);
    m_blurSpoilers = m_settings.flag(blurKey).value_or(false);
    m_wpm = m_settings.integer(wpmKey).value_or(defaultWpm);
    emit changed();
}

void Reading15Store::setSize(double size)
{
    m_size = size;
    m_settings.setReal(sizeKey, size);
    emit changed();
}

void Reading15Store::setSpacing(double spacing)
{
    m_spacing = spacing;
    m_settings.setReal(spacingKey, spacing);
    emit changed();
}

void Reading15Store::setDesign(Reading15FontDesign design)
{
    m_design = design;
    m_settings.setText(designKey, QString::fromLatin1(rawValue(design)));
    emit changed();
}

void Reading15Store::setCanvas(Reading15Canvas canvas)
{
    m_canvas = canvas;
    m_settings.setText(canvasKey, QString::fromLatin1(rawValue(canvas)));
    emit changed();
}

void Reading15Store::setNarrow(bool on)
{
    m_narrow = on;
    m_settings.setFlag(narrowKey, on);
    emit changed();
}

void Reading15Store::setDim(bool on)
{
    m_dim = on;
    m_settings.setFlag(dimKey, on);
    emit changed();
}

void Reading15Store::setBold(bool on)
{
    m_bold = on;
    m_settings.setFlag(boldKey, on);
    emit changed();
}

void Reading15Store::setBlurSpoilers(bool on)
{
    m_blurSpoilers = on;
    m_settings.setFlag(blurKey, on);
    emit changed();
}

void Reading15Store::setWpm(qint64 wpm)
{
    m_wpm = wpm;
    m_settings.setInteger(wpmKey, wpm);
    emit changed();
}

void Reading15Store::applyPreset(int index)
{
    if (index < 0 || index >= presets)
        return;
    const Preset &preset = presetTable[index];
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
    applyPreset(0);
    setBlurSpoilers(false);
    setWpm(defaultWpm);
}

QColor Reading15Store::textColor(const QColor &paletteText) const
{
    QColor ink = canvasInk(m_canvas, paletteText);
    if (m_dim)
        ink.setAlphaF(ink.alphaF() * dimOpacity);
    return ink;
}

} // namespace orvane
