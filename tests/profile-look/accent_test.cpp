// Accent texts become colours only in their one exact form; everything else follows the theme.

#include "test_support.h"

#include "app/profile-look/accent.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(Accent, OnlyAHashAndSixHexDigitsMakeAColour)
{
    // The fallback differs from every colour expected below, so a rejected text cannot be mistaken
    // for an accepted one.
    const QColor theme(10, 20, 30);
    const QColor purple = QColor::fromRgbF(174 / 255.f, 97 / 255.f, 250 / 255.f, 1);
    EXPECT_EQ(accentColorFromHex(u"#AE61FA"_qs, theme), purple);
    EXPECT_EQ(accentColorFromHex(u"#ae61fa"_qs, theme), purple);
    // Black is a valid result, although all its digits are zero, and must not be taken for a
    // failed reading.
    EXPECT_EQ(accentColorFromHex(u"#000000"_qs, theme), QColor(0, 0, 0));
    // "#+E61FA" and "# E61FA" have the right length, and a lenient number parser could accept the
    // sign or the blank, so each of the six characters must itself be a hex digit.
    for (const QString &text :
         {u"AE61FA"_qs, u"#AE61F"_qs, u"#AE61FA0"_qs, u"#AE61GA"_qs, u"#+E61FA"_qs, u"# E61FA"_qs, u""_qs, u"#"_qs}) {
        EXPECT_EQ(accentColorFromHex(text, theme), theme) << text.toStdString();
    }
    EXPECT_EQ(accentColorFromHex(std::nullopt, theme), theme);
}

TEST(Accent, SwatchesAreChosenOnlyByTheirExactText)
{
    const auto &swatches = accentSwatches();
    ASSERT_EQ(swatches.size(), 8u);
    EXPECT_EQ(swatches[0].name, u"Purple"_qs);
    EXPECT_EQ(swatches[0].hex, u"#AE61FA"_qs);
    EXPECT_EQ(swatches[7].name, u"Coral"_qs);
    EXPECT_EQ(swatches[7].hex, u"#FF8A6A"_qs);
    const AccentSwatch &cyan = swatches[1];
    // Lower-case digits give the same colour but do not choose the swatch.
    EXPECT_EQ(accentColorFromHex(cyan.hex.toLower(), Qt::black), accentColorFromHex(cyan.hex, Qt::black));
    // Choice compares texts, not colours.
    EXPECT_FALSE(isChosenSwatch(cyan.hex.toLower(), cyan.hex));
    EXPECT_TRUE(isChosenSwatch(u"#4CD6F5"_qs, cyan.hex));
}
