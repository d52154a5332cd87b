// A chat picture's way out and in: the encoder's GIF and still paths with the still's ladder of sizes and
// qualities against the size limit, and the strict reading of a received data URL by a table of cases
// (good and broken pictures, formats that are not raster, pictures too large to decode, GIFs with too
// many frames), with the layout a row gives each and the frames it draws.

#include "app/chat/chat_pictures.h"
#include "picture_files.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::chat;
using namespace orvane::test;

namespace {

// The data URL the encoder sends, or why it sends none.
std::optional<QString> sent(const std::variant<QString, PictureRefusal> &encoded)
{
    return std::holds_alternative<QString>(encoded) ? std::optional(std::get<QString>(encoded)) : std::nullopt;
}
std::optional<PictureRefusal> refused(const std::variant<QString, PictureRefusal> &encoded)
{
    return std::holds_alternative<PictureRefusal>(encoded) ? std::optional(std::get<PictureRefusal>(encoded))
                                                           : std::nullopt;
}

struct Attempt
{
    QSize size;
    double quality;
};

} // namespace

TEST(ChatPictureEncoder, AGifGoesByteForByteWhileItsUrlFitsAndIsNeverMadeAStill)
{
    const QByteArray animation = gifFile(3);
    EXPECT_EQ(sent(encodePicture(animation)), dataUrlOf("data:image/gif;base64,", animation));

    // 284,982 bytes make a URL of 379,998 characters; 284,985 one of 380,002.
    QByteArray fits = QByteArray("GIF89a") + QByteArray(284982 - 6, 'x');
    ASSERT_EQ(sent(encodePicture(fits)).value_or(QString()).size(), 379998);
    QByteArray over = QByteArray("GIF89a") + QByteArray(284985 - 6, 'x');
    EXPECT_EQ(refused(encodePicture(over)), PictureRefusal::TooLarge);

    // Six bytes are no GIF: the still path, where they are no picture either; nor are prose and a cut PNG.
    EXPECT_EQ(refused(encodePicture("GIF89a")), PictureRefusal::NotAPicture);
    EXPECT_EQ(refused(encodePicture("not a picture at all")), PictureRefusal::NotAPicture);
    EXPECT_EQ(refused(encodePicture(imageFile(solidImage(16, 16), "png").left(30))), PictureRefusal::NotAPicture);
}

TEST(ChatPictureEncoder, AStillStepsDownItsQualityThenItsSizeAndGivesUpBelow400)
{
    std::vector<Attempt> attempts;
    const JpegEncoder tooLarge = [&](const QImage &image, double quality) {
        attempts.push_back({image.size(), quality});
        return QByteArray(300000, 'j');
    };
    EXPECT_EQ(refused(encodePicture(imageFile(solidImage(4000, 3000), "png"), tooLarge)), PictureRefusal::TooLarge);
    const std::vector<std::pair<QSize, double>> expected{
        {{1200, 900}, 0.75}, {{1200, 900}, 0.6}, {{1200, 900}, 0.45}, {{900, 675}, 0.6},  {{900, 675}, 0.45},
        {{675, 506}, 0.6},   {{675, 506}, 0.45}, {{506, 380}, 0.6},   {{506, 380}, 0.45},
    };
    ASSERT_EQ(attempts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(attempts[i].size, expected[i].first);
        EXPECT_NEAR(attempts[i].quality, expected[i].second, 1e-9);
    }

    // A small photo keeps its size, and the first JPEG that fits is the one sent; one that fails to encode
    // is stepped past like one too large.
    attempts.clear();
    int calls = 0;
    const JpegEncoder secondFits = [&](const QImage &image, double quality) {
        attempts.push_back({image.size(), quality});
        return ++calls == 1 ? QByteArray() : QByteArray("jpeg");
    };
    EXPECT_EQ(sent(encodePicture(imageFile(solidImage(300, 200), "png"), secondFits)),
              dataUrlOf("data:image/jpeg;base64,", "jpeg"));
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].size, QSize(300, 200));
    EXPECT_NEAR(attempts[1].quality, 0.6, 1e-9);
}

TEST(ChatPictureEncoder, ARealPhotoBecomesAJpegUnderTheLimit)
{
    // Noise compresses badly: the ladder has to step down before it fits.
    QImage noise(2400, 1800, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (seed >> 8);
        }
    }
    const std::optional<QString> url = sent(encodePicture(imageFile(noise, "png")));
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->startsWith(u"data:image/jpeg;base64,"));
    EXPECT_LE(url->size(), pictureUrlLimit);
    const QImage sent = QImage::fromData(QByteArray::fromBase64(url->mid(23).toLatin1()), "JPEG");
    ASSERT_FALSE(sent.isNull());
    EXPECT_LE(std::max(sent.width(), sent.height()), 1200);
    EXPECT_EQ(sent.width() * 3, sent.height() * 4);
}

TEST(ChatPictureReading, EachKindOfDataUrlIsLaidOutAndDecodedByItsRule)
{
    const QByteArray png = imageFile(solidImage(100, 1000), "png");
    const QString pngText = QString::fromLatin1(png.toBase64());
    struct Case
    {
        const char *name;
        QString url;
        bool shown;
        QSizeF frame;
        int frames; // decoded at 42 × the frame's aspect
    };
    const QSizeF placeholder(210, 120);
    const Case cases[] = {
        {"a tall PNG is cut at 1.4 times its width",
         QStringLiteral("data:image/png;base64,") + pngText,
         true,
         {210, 294},
         1},
        {"a JPEG",
         dataUrlOf("data:image/jpeg;base64,", imageFile(solidImage(400, 300), "jpeg")),
         true,
         {210, 157.5},
         1},
        {"a prefix of another type still shows",
         dataUrlOf("data:image/webp;base64,", imageFile(solidImage(400, 300), "jpeg")),
         true,
         {210, 157.5},
         1},
        {"the GIF prefix keeps the aspect up to 1.4 times its width",
         QStringLiteral("data:image/gif;base64,") + pngText,
         true,
         {210, 294},
         1},
        {"a GIF animates", dataUrlOf("data:image/gif;base64,", gifFile(4)), true, {210, 210}, 4},
        {"a GIF's frames are bounded",
         dataUrlOf("data:image/gif;base64,", gifFile(gifFrameMost + 50)),
         true,
         {210, 210},
         gifFrameMost},
        {"no comma", QStringLiteral("data:image/png;base64") + pngText, false, placeholder, 0},
        {"a line break in the Base64",
         QStringLiteral("data:image/png;base64,") + pngText.left(40) + u'\n' + pngText.mid(40), false, placeholder, 0},
        {"a character outside the alphabet", QStringLiteral("data:image/png;base64,*") + pngText, false, placeholder,
         0},
        {"a wide character that Latin-1 would fold",
         QStringLiteral("data:image/png;base64,") + pngText.left(40) + QChar(0x0141) + pngText.mid(41), false,
         placeholder, 0},
        {"bytes that are no picture", dataUrlOf("data:image/png;base64,", "hello there"), false, placeholder, 0},
        {"SVG",
         dataUrlOf(
             "data:image/svg+xml;base64,",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)"),
         false, placeholder, 0},
        {"XPM, a text format",
         dataUrlOf("data:image/png;base64,", "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #ff0000\", \"a\"};\n"),
         false, placeholder, 0},
        {"a picture too large to allocate", dataUrlOf("data:image/gif;base64,", gifFile(2, 10, 30000, 30000)), false,
         placeholder, 0},
        {"an empty text", QString(), false, placeholder, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PictureLayout layout = pictureLayout(c.url);
        EXPECT_EQ(layout.shown, c.shown);
        EXPECT_EQ(layout.frame, c.frame);
        EXPECT_EQ(layout.animated, c.url.startsWith(u"data:image/gif"));
        const QSize pixels = (layout.frame * (42.0 / 210)).toSize();
        const DecodedPicture decoded = decodePicture(c.url, pixels);
        ASSERT_EQ(decoded.frames.size(), c.frames);
        for (const QImage &frame : decoded.frames)
            EXPECT_EQ(frame.size(), pixels);
        EXPECT_EQ(decoded.frameMs > 0, c.frames > 1);
    }
}

TEST(ChatPictureReading, AStillFillsItsFrameAboutItsCentreWithRoundedCorners)
{
    // Red above, blue in the middle, green below: cut at 1.4 times the width, only the middle shows.
    QImage tall(100, 1000, QImage::Format_RGB32);
    QPainter painter(&tall);
    painter.fillRect(0, 0, 100, 300, Qt::red);
    painter.fillRect(0, 300, 100, 400, Qt::blue);
    painter.fillRect(0, 700, 100, 300, Qt::green);
    painter.end();
    const DecodedPicture decoded
        = decodePicture(dataUrlOf("data:image/png;base64,", imageFile(tall, "png")), {210, 294});
    ASSERT_EQ(decoded.frames.size(), 1);
    const QImage &frame = decoded.frames.first();
    EXPECT_EQ(frame.pixelColor(105, 4), QColor(Qt::blue));
    EXPECT_EQ(frame.pixelColor(105, 289), QColor(Qt::blue));
    EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0); // outside the 14-point corner
}

TEST(ChatPictureReading, GifFrameTimesCountTheShortestDelayAndShareTheTotal)
{
    struct Case
    {
        int delayCs;
        int frameMs;
    };
    for (const Case c : {Case{0, 20}, Case{1, 20}, Case{5, 50}, Case{12, 120}}) {
        SCOPED_TRACE(c.delayCs);
        const DecodedPicture decoded
            = decodePicture(dataUrlOf("data:image/gif;base64,", gifFile(3, c.delayCs)), {8, 8});
        ASSERT_EQ(decoded.frames.size(), 3);
        EXPECT_EQ(decoded.frameMs, c.frameMs);
    }
    // One frame is a still inside the GIF's frame.
    const DecodedPicture one = decodePicture(dataUrlOf("data:image/gif;base64,", gifFile(1)), {8, 8});
    EXPECT_EQ(one.frames.size(), 1);
    EXPECT_EQ(one.frameMs, 0);
}

TEST(ChatPictureReading, CopyTakesTheLastPieceStrictly)
{
    const QByteArray png = imageFile(solidImage(6, 4), "png");
    EXPECT_EQ(copiedPicture(dataUrlOf("data:image/png;base64,", png)).size(), QSize(6, 4));
    EXPECT_EQ(copiedPicture(dataUrlOf("data:image/png;x=1,,", png) + u',').size(), QSize(6, 4));
    EXPECT_TRUE(copiedPicture(dataUrlOf("data:image/png;base64,", png) + u' ').isNull());
    EXPECT_TRUE(copiedPicture(QStringLiteral(",,,")).isNull());
    EXPECT_TRUE(copiedPicture(dataUrlOf("data:image/svg+xml;base64,", "<svg/>")).isNull());
}

TEST(ChatPictureReading, AHeaderThatPromisesMoreThanItsFramesIsReadFirstAndBounded)
{
    for (const PromisingPicture &picture : promisingPictures()) {
        SCOPED_TRACE(picture.name);
        const QString url
            = dataUrlOf(isGifFile(picture.bytes) ? "data:image/gif;base64," : "data:image/bmp;base64,", picture.bytes);
        const PictureLayout layout = pictureLayout(url);
        const bool over = qint64(picture.shown.width()) * picture.shown.height() > receivedPixelMost;
        EXPECT_EQ(layout.shown, !over);
        // However tall the header says, the frame is at most 1.4 times its width.
        EXPECT_LE(layout.frame.height(), pictureWidth * tallestStill);
        // A picture far wider than tall is a sliver of a frame, asked for at least a pixel high.
        const QSize pixels = (layout.frame * 2).toSize().expandedTo(QSize(1, 1));
        const DecodedPicture decoded = decodePicture(url, pixels);
        EXPECT_EQ(decoded.frames.isEmpty(), over);
        for (const QImage &frame : decoded.frames) {
            EXPECT_LE(frame.width(), pixels.width());
            EXPECT_LE(frame.height(), pixels.height());
        }
    }
}
