#pragma once
// Profile accents are texts: "#" and six hexadecimal digits. One routine turns such a text into a colour, so
// the account's accent, the profile studio's and the designer's read alike; the eight swatches are the
// one-tap choices the studio and the designer offer.

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace orvane {

struct AccentSwatch
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString hex MEMBER hex CONSTANT FINAL)
public:
    QString name; // also what assistive tools read
    QString hex;  // what a tap stores
};

// The eight swatches, in the order they are offered. The first is the accent assumed when there is none.
const std::array<AccentSwatch, 8> &accentSwatches();

// The colour of "#RRGGBB" (either letter case); `themeAccent` for no text or any other text.
QColor accentColorFromHex(const std::optional<QString> &text, const QColor &themeAccent);

// A swatch counts as chosen only when the stored text is its hex text exactly, letter case included.
inline bool isChosenSwatch(const QString &stored, const QString &hex)
{
    return stored == hex;
}

} // namespace orvane
