#pragma once
// The app's symbols: every symbol name that screens use ("play.fill") maps to one glyph of the icon font
// shipped with the desktop. A name that is not in the table draws nothing and is reported once; a test
// checks that every entry has a glyph in the font.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <span>

namespace orvane {

struct SymbolEntry
{
    const char *name;
    char16_t glyph;
};

// Every symbol of the app, sorted by name.
std::span<const SymbolEntry> symbolTable();
// The glyph of `name` as a one-character text; empty for an unknown name.
QString symbolGlyph(QStringView name);
// The family name of the icon font, once it is loaded.
QString symbolFontFamily();
// Where the icon font is installed on this system.
QString symbolFontPath();

// Loads the app's fonts (the text face and the icon font) into the application. Returns false when one
// is missing; the app still runs with the desktop's fonts.
bool loadAppFonts();

// The table for QML: `Symbols.glyph("play.fill")` and `Symbols.family`.
class SymbolCatalog : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Symbols)
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT FINAL)
public:
    using QObject::QObject;
    Q_INVOKABLE QString glyph(const QString &name) const;
    QString family() const { return symbolFontFamily(); }
};

} // namespace orvane
