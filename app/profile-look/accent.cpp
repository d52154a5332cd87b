/*
 * Holds the fixed table of accent swatches and a strict parser from accent text to colour. The
 * table's texts are in the form the parser accepts, and text that fails any check gives the
 * caller's theme accent instead.
 */
#include "accent.h"

namespace orvane {

const std::array<AccentSwatch, 8> &accentSwatches()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::array<AccentSwatch, 8> swatches{{
        {QStringLiteral("Purple"), QStringLiteral("#AE61FA")},
        {QStringLiteral("Cyan"), QStringLiteral("#4CD6F5")},
        {QStringLiteral("Mint"), QStringLiteral("#4CE7A8")},
        {QStringLiteral("Rose"), QStringLiteral("#FF7AB6")},
        {QStringLiteral("Amber"), QStringLiteral("#FFC45C")},
        {QStringLiteral("Ice"), QStringLiteral("#9BD1FF")},
        {QStringLiteral("Lime"), QStringLiteral("#B8F55C")},
        {QStringLiteral("Coral"), QStringLiteral("#FF8A6A")},
    }};
    return swatches;
}

QColor accentColorFromHex(const std::optional<QString> &text, const QColor &themeAccent)
{
    if (!text || text->size() != 7 || !text->startsWith(u'#'))
        return themeAccent;
    // QString::toUInt would take a sign or spaces; only the six digits themselves may make a colour.
    uint value = 0;
    for (qsizetype i = 1; i < 7; ++i) {
        const char16_t c = text->at(i).unicode();
        int nibble = -1;
        if (c >= u'0' && c <= u'9')
            nibble = c - u'0';
        else if (c >= u'a' && c <= u'f')
            nibble = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            nibble = c - u'A' + 10;
        if (nibble < 0)
            return themeAccent;
        // Each digit shifts the earlier ones up four bits: "#4CD6F5" goes 0x4, 0x4C, 0x4CD and
        // ends at 0x4CD6F5.
        value = value << 4 | uint(nibble);
    }
    // The top byte is the alpha, set to make the colour opaque.
    return QColor::fromRgb(QRgb(0xff000000u | value));
}

} // namespace orvane
