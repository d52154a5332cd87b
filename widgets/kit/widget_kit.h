#pragma once
// What the widgets' QML reads of the kit: the palette, the colour rules, the texts of the chips, the glyphs
// of the few symbols the widgets draw, and the one way a tap opens the app. `installWidgetKit` readies an
// process for the kit (its text and icon fonts).

#include "card.h"
#include "palette.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <span>

namespace orvane::widgets {

struct WidgetSymbol
{
    const char *name;
    char16_t glyph;
};

// Every symbol the widgets draw, by the name their layouts give it, sorted by name.
std::span<const WidgetSymbol> widgetSymbols();
// The glyph of `name` in the icon font; empty for a name not in the table (reported once).
QString widgetSymbolGlyph(QStringView name);

// The episode chip's text ("EP 12") and the label assistive tools read for it ("Episode 12").
QString episodeChipText(qint64 episode);
QString episodeChipLabel(qint64 episode);
// A badge or info chip reads in upper case, in the widgets' English.
QString chipText(const QString &text);

// How a tap hands a link to the app. By default the desktop opens it, which starts the app (or hands the
// link to the running one) through the app's desktop entry for its scheme; the widget program or a test may
// put its own way in place. An empty function brings the default back.
using LinkOpener = std::function<void(const QUrl &)>;
void setLinkOpener(LinkOpener opener);
void openLink(const QUrl &link);

// Loads the icon font and looks for the text face, once per process, before the first view is made.
// Returns false when one is missing (the widgets still draw, with the desktop's fonts).
bool loadWidgetFonts();

class WidgetKit : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OvKit)
    QML_SINGLETON
    Q_PROPERTY(QColor night READ night CONSTANT FINAL)
    Q_PROPERTY(QColor violet READ violet CONSTANT FINAL)
    Q_PROPERTY(QColor indigo READ indigo CONSTANT FINAL)
    Q_PROPERTY(QColor mint READ mint CONSTANT FINAL)
    Q_PROPERTY(QString symbolFamily READ symbolFamily CONSTANT FINAL)
    Q_PROPERTY(QString textFamily READ textFamily CONSTANT FINAL)
    Q_PROPERTY(QString brand READ brand CONSTANT FINAL)
    Q_PROPERTY(QString brandAccent READ brandAccent CONSTANT FINAL)
    Q_PROPERTY(QString openApp READ openApp CONSTANT FINAL)
    Q_PROPERTY(QString watch READ watch CONSTANT FINAL)

public:
    // Loads the fonts, once, so that any program showing a widget has them before its first text.
    explicit WidgetKit(QObject *parent = nullptr);

    QColor night() const { return OvPalette::night(); }
    QColor violet() const { return OvPalette::violet(); }
    QColor indigo() const { return OvPalette::indigo(); }
    QColor mint() const { return OvPalette::mint(); }
    QString symbolFamily() const;
    QString textFamily() const { return QStringLiteral("Inter"); }
    QString brand() const { return QStringLiteral("ORVANE"); }
    QString brandAccent() const { return QStringLiteral("ANIME"); }
    QString openApp() const { return QStringLiteral("Open OrvaneAnime"); }
    QString watch() const { return QStringLiteral("WATCH"); }

    // The point size that draws text `pixels` logical pixels tall (the sizes of the layouts are given in
    // logical pixels, halves included, which a font's pixel size cannot hold).
    Q_INVOKABLE qreal points(qreal pixels) const;
    // A packed accent as a colour, or `fallback` for none (a negative value).
    Q_INVOKABLE QColor tint(int rgb, const QColor &fallback) const;
    // The first stop of the artwork placeholder: the accent, or the placeholder's own purple.
    Q_INVOKABLE QColor placeholderTint(int rgb) const;
    Q_INVOKABLE QColor chipInk(int rgb) const;
    // The chip's text and label for an episode number in digits.
    Q_INVOKABLE QString episodeChip(const QString &episode) const;
    Q_INVOKABLE QString episodeLabel(const QString &episode) const;
    Q_INVOKABLE QString chip(const QString &text) const { return chipText(text); }
    Q_INVOKABLE QString glyph(const QString &name) const { return widgetSymbolGlyph(name); }
    Q_INVOKABLE QString cardLabel(const orvane::widgets::OvCard &card) const { return widgets::cardLabel(card); }
    Q_INVOKABLE QString emptyLabel(const QString &headline, const QString &detail) const;
    Q_INVOKABLE void open(const QString &link) const;
    // The source a cover is shown by: the widgets' own thumbnails come cut to `radius` where the cover is
    // `width` wide.
    Q_INVOKABLE QUrl coverSource(const QString &picture, qreal radius, qreal width) const;
};

} // namespace orvane::widgets
