// The kit's colour rules: the accent a cover gives, the ink of an episode chip, the packed colours, and the
// glyph of every symbol the widgets draw.

#include "picture_files.h"
#include "test_support.h"

#include "widgets/kit/palette.h"
#include "widgets/kit/widget_kit.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRawFont>

#include <gtest/gtest.h>

using namespace orvane::widgets;

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

QByteArray uniform(QColor colour, QSize size = {64, 96}, const char *format = "png")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, format);
}

struct AccentCase
{
    const char *name;
    QColor cover;
    int expected;
};

class AverageColour : public testing::TestWithParam<AccentCase>
{
};

TEST_P(AverageColour, OfAUniformCover)
{
    const std::optional<int> accent = averageColor(uniform(GetParam().cover));
    ASSERT_TRUE(accent.has_value());
    EXPECT_EQ(*accent, GetParam().expected) << std::hex << *accent;
}

INSTANTIATE_TEST_SUITE_P(Covers, AverageColour,
                         testing::Values(
                             // Greyish: 35 % of the mean, 65 % of violet.
                             AccentCase{"grey", QColor(128, 128, 128), 0x9d6bcf},
                             // Dark but coloured: lifted until its brightest part is 0.55.
                             AccentCase{"darkRed", QColor(100, 20, 20), 0x8c1c1c},
                             AccentCase{"brightRed", QColor(240, 40, 40), 0xf02828},
                             // Black is a colour, not the absence of one.
                             AccentCase{"black", QColor(0, 0, 0), 0x000000},
                             AccentCase{"white", QColor(255, 255, 255), 0xc998fb}),
                         orvane::test::caseName);

TEST(AverageColourOf, ALargeCoverIsAveragedFromItsSmallThumbnail)
{
    // Left half blue, right half yellow: the mean is the same at any scale, and the decoded thumbnail is
    // no larger than 18 pixels on its longer side.
    QImage image(900, 450, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(255, 255, 0));
    const QByteArray bytes = encoded(image, "png");
    const QImage thumbnail = decodeThumbnail(bytes, accentThumbnailSide);
    EXPECT_EQ(thumbnail.size(), QSize(18, 9));
    // The mean (127.5 each, truncated to 127) is greyish and mixed with violet.
    EXPECT_EQ(averageColor(bytes), 0x9d6bce);
}

TEST(AverageColourOf, TransparentPixelsCountAsBlackAndASmallCoverKeepsItsSize)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            image.setPixelColor(x, y, QColor(200, 0, 0));
    const QByteArray bytes = encoded(image, "png");
    EXPECT_EQ(decodeThumbnail(bytes, accentThumbnailSide).size(), QSize(4, 2));
    // Mean red 100 of 255 is dark and lifted to 0.55.
    EXPECT_EQ(averageColor(bytes), 0x8c0000);
}

TEST(AverageColourOf, BytesThatAreNoRasterPictureGiveNoColour)
{
    EXPECT_EQ(averageColor({}), std::nullopt);
    EXPECT_EQ(averageColor("not a picture at all"), std::nullopt);
    // A vector picture is not decoded, whatever it draws.
    EXPECT_EQ(averageColor(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                           R"(<rect width="10" height="10" fill="red"/></svg>)"),
              std::nullopt);
    // A truncated PNG: its header promises a picture its data does not hold.
    const QByteArray whole = uniform(QColor(240, 40, 40));
    EXPECT_EQ(averageColor(whole.left(40)), std::nullopt);
}

TEST(AverageColourOf, AJpegCoverOfAKnownColourGivesThatColour)
{
    const std::optional<int> accent = averageColor(uniform(QColor(240, 40, 40), {300, 420}, "jpeg"));
    ASSERT_TRUE(accent.has_value());
    // JPEG moves a uniform colour by a unit or two at most.
    EXPECT_NEAR((*accent >> 16) & 0xff, 240, 2);
    EXPECT_NEAR((*accent >> 8) & 0xff, 40, 2);
    EXPECT_NEAR(*accent & 0xff, 40, 2);
}

TEST(ChipTextColour, DarkInkOnlyAboveTheThresholdOfLuminance)
{
    EXPECT_EQ(chipTextColor(std::nullopt), QColor(Qt::white));
    EXPECT_EQ(chipTextColor(0xffffff), darkInk());
    EXPECT_EQ(chipTextColor(0x808080), QColor(Qt::white));
    // A grey of 168 has the luminance 168 exactly: white. One step lighter is dark ink.
    EXPECT_EQ(chipTextColor(0xa8a8a8), QColor(Qt::white));
    EXPECT_EQ(chipTextColor(0xa9a9a9), darkInk());
    // Green weighs most: a pure green of 240 is light, a pure blue of 255 dark.
    EXPECT_EQ(chipTextColor(0x00f000), darkInk());
    EXPECT_EQ(chipTextColor(0x0000ff), QColor(Qt::white));
}

TEST(PackedColour, ReadsRedGreenAndBlueFromTheirBits)
{
    EXPECT_EQ(packedRGBColor(0x9d6bcf), QColor(157, 107, 207));
    EXPECT_EQ(packedRGBColor(0x000000), QColor(0, 0, 0));
    EXPECT_EQ(packedRGBColor(0x442288).alpha(), 255);
}

TEST(WidgetSymbols, EveryNameIsSortedAndHasAGlyphInTheIconFont)
{
    loadWidgetFonts();
    const QRawFont font(QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/"
                                       "MaterialIcons-Regular.ttf"),
                        24);
    ASSERT_TRUE(font.isValid());
    const auto symbols = widgetSymbols();
    for (size_t i = 0; i < symbols.size(); ++i) {
        if (i > 0)
            EXPECT_LT(QLatin1StringView(symbols[i - 1].name), QLatin1StringView(symbols[i].name));
        EXPECT_TRUE(font.supportsCharacter(QChar(symbols[i].glyph))) << symbols[i].name;
        EXPECT_EQ(widgetSymbolGlyph(QString::fromLatin1(symbols[i].name)), QString(QChar(symbols[i].glyph)));
    }
    EXPECT_EQ(widgetSymbolGlyph(QStringView(u"no.such.symbol")), QString());
}

TEST(ChipTexts, ReadInUpperCaseEnglishWithPlainNumbers)
{
    EXPECT_EQ(episodeChipText(12), QStringLiteral("EP 12"));
    EXPECT_EQ(episodeChipLabel(1234567), QStringLiteral("Episode 1234567"));
    // Upper case in English, whatever the desktop's language: no dotted capital I.
    EXPECT_EQ(chipText(QStringLiteral("new · i")), QStringLiteral("NEW · I"));
    // Every letter of a title, in full: a sharp s is two letters, Hungarian's own keep their accents.
    EXPECT_EQ(chipText(QStringLiteral("Straße · őszi szél")), QStringLiteral("STRASSE · ŐSZI SZÉL"));
}

} // namespace

TEST(DecodeThumbnail, AHeaderThatPromisesMoreThanItsFramesIsReadFirstAndBounded)
{
    for (const orvane::test::PromisingPicture &picture : orvane::test::promisingPictures()) {
        SCOPED_TRACE(picture.name);
        const QImage thumbnail = decodeThumbnail(picture.bytes, 420);
        if (qint64(picture.shown.width()) * picture.shown.height() > thumbnailSourcePixels) {
            EXPECT_TRUE(thumbnail.isNull());
            continue;
        }
        ASSERT_FALSE(thumbnail.isNull());
        EXPECT_LE(std::max(thumbnail.width(), thumbnail.height()), 420);
    }
}
