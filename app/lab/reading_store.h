#pragma once
// How the Reading Comfort room sets long texts (the synopses): size, line spacing, typeface, page colour,
// a narrow measure, dimmed and bold text, the spoiler veil of its preview and the reading speed. Each
// setting lives under its own "lab15.read." key: read when the store is made (and again after the lab's
// reset) and written on every assignment, also of the value already held. The rules that turn the settings
// into colours, a typeface and a reading time are free functions beside it.

#include "lab_store.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

namespace orvane {

class Settings;

enum class Reading15FontDesign { system, serif, rounded, mono };
enum class Reading15Canvas { black, charcoal, sepia };

inline constexpr int reading15Designs = 4;
inline constexpr int reading15Canvases = 3;

// Raw values are matched exactly, case and all; any other text is no value.
const char *rawValue(Reading15FontDesign design);
const char *rawValue(Reading15Canvas canvas);
std::optional<Reading15FontDesign> fontDesignFromText(const QString &text);
std::optional<Reading15Canvas> canvasFromText(const QString &text);
// "Black", "Charcoal", "Sepia".
QString canvasLabel(Reading15Canvas canvas);
// The family a design is set in; each is a face of its own among the app's installed fonts.
QString fontFamily(Reading15FontDesign design);

// The page behind the text. The black page is the palette's own background, so a theme change recolours it.
QColor canvasPage(Reading15Canvas canvas, const QColor &paletteBackground);
// The undimmed ink. On the palette's own page it is the palette's text colour (white in the dark palette);
// charcoal is dark in either palette and keeps white; sepia has its own brown.
QColor canvasInk(Reading15Canvas canvas, const QColor &paletteText);
bool canvasIsLight(Reading15Canvas canvas);

// Words are what lies between spaces, line feeds and tabs, compared as user-perceived characters, so a
// carriage return with its line feed is one character that separates nothing.
qsizetype readingWordCount(const QString &text);
// "74 words · under a minute" below one minute at `wpm` (a speed below 1 counts as 1), else
// "N words · about M min" with the minutes rounded up.
QString readingTimeText(const QString &text, qint64 wpm);

class Reading15Store : public QObject, public LabStore
{
    Q_OBJECT
public:
    static constexpr double defaultSize = 17, defaultSpacing = 7;
    static constexpr qint64 defaultWpm = 220;
    static constexpr double dimOpacity = 0.62;
    static constexpr int presets = 3;

    static inline const QString sizeKey = QStringLiteral("lab15.read.size");
    static inline const QString spacingKey = QStringLiteral("lab15.read.spacing");
    static inline const QString designKey = QStringLiteral("lab15.read.design");
    static inline const QString canvasKey = QStringLiteral("lab15.read.canvas");
    static inline const QString narrowKey = QStringLiteral("lab15.read.narrow");
    static inline const QString dimKey = QStringLiteral("lab15.read.dim");
    static inline const QString boldKey = QStringLiteral("lab15.read.bold");
    static inline const QString blurKey = QStringLiteral("lab15.read.blur");
    static inline const QString wpmKey = QStringLiteral("lab15.read.wpm");

    explicit Reading15Store(Settings &settings, QObject *parent = nullptr);

    double size() const { return m_size; }
    double spacing() const { return m_spacing; }
    Reading15FontDesign design() const { return m_design; }
    Reading15Canvas canvas() const { return m_canvas; }
    bool narrow() const { return m_narrow; }
    bool dim() const { return m_dim; }
    bool bold() const { return m_bold; }
    bool blurSpoilers() const { return m_blurSpoilers; }
    qint64 wpm() const { return m_wpm; }

    // Each stores the value as given (the room's controls keep it in range) and writes its key.
    void setSize(double size);
    void setSpacing(double spacing);
    void setDesign(Reading15FontDesign design);
    void setCanvas(Reading15Canvas canvas);
    void setNarrow(bool on);
    void setDim(bool on);
    void setBold(bool on);
    void setBlurSpoilers(bool on);
    void setWpm(qint64 wpm);

    // 0 "Comfort", 1 "Compact", 2 "Large print": sets size, spacing, typeface, canvas, measure, dim and bold,
    // never the veil or the speed. Another index does nothing.
    void applyPreset(int index);
    static QString presetName(int index);
    // Comfort, then the veil off and the speed back to 220: every setting at its first-use value.
    void reset();

    // The body text's colour: the canvas's ink, at 0.62 when dimmed.
    QColor textColor(const QColor &paletteText) const;
    QString readingTime(const QString &text) const { return readingTimeText(text, m_wpm); }

    // Reads every key again, showing the defaults of what is gone, and writes nothing.
    void reload() override;

signals:
    // Any setting was assigned.
    void changed();

private:
    // Holds the value, writes it under its key (also when unchanged) and announces the change.
    template<typename Value>
    void assign(Value &field, Value value, const QString &key);

    Settings &m_settings;
    double m_size = defaultSize;
    double m_spacing = defaultSpacing;
    Reading15FontDesign m_design = Reading15FontDesign::serif;
    Reading15Canvas m_canvas = Reading15Canvas::black;
    bool m_narrow = true;
    bool m_dim = false;
    bool m_bold = false;
    bool m_blurSpoilers = false;
    qint64 m_wpm = defaultWpm;
};

} // namespace orvane
