/*
 * Checks that encoded pictures are measured against a pixel bound before they are decoded, and are
 * then scaled down to the box asked for. Generated files go in as bytes, and either an image or
 * the reason for refusing it comes out. Still pictures are decoded in one call, while an animation
 * is read frame by frame from one object until a null image ends it.
 */
#include "picture_files.h"
#include "platform/pictures.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// Counted in pixels, not bytes: 25,165,824 of them.
constexpr qint64 bound = 24LL * 1024 * 1024;

// One side is widened first, so the product is not computed in 32-bit int.
qint64 pixelsOf(QSize size)
{
    return qint64(size.width()) * size.height();
}

} // namespace

TEST(BoundedPicture, ReadsTheSizeADecoderWouldMakeAndRefusesOnePastTheBoundUndecoded)
{
    for (const PromisingPicture &picture : promisingPictures()) {
        SCOPED_TRACE(picture.name);
        const BoundedPicture bounded(picture.bytes, bound);
        EXPECT_EQ(bounded.size(), picture.shown);
        // A picture of exactly the bound's pixels is still accepted.
        const bool over = pixelsOf(picture.shown) > bound;
        EXPECT_EQ(bounded.refusal(), over ? std::optional(PictureRefusal::TooLarge) : std::nullopt);

        const std::variant<QImage, PictureRefusal> decoded
            = decodeBoundedPicture(picture.bytes, QSize(800, 800), Qt::KeepAspectRatio, bound);
        if (over) {
            EXPECT_EQ(std::get<PictureRefusal>(decoded), PictureRefusal::TooLarge);
            continue;
        }
        // Scaled to the box whatever the frame says, keeping the aspect of what the header promised.
        const QImage &image = std::get<QImage>(decoded);
        EXPECT_EQ(image.size(), shrunkTo(picture.shown, QSize(800, 800), Qt::KeepAspectRatio));
        EXPECT_LE(image.width(), 800);
        EXPECT_LE(image.height(), 800);
    }
}

TEST(BoundedPicture, TellsBytesThatAreNoPictureFromOnesTooLargeAndNeverEnlarges)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        PictureRefusal refusal;
    } refused[] = {
        {"prose", "not a picture at all", PictureRefusal::NotAPicture},
        {"a vector picture", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>",
         PictureRefusal::NotAPicture},
        {"a cut PNG", imageFile(solidImage(16, 16), "png").left(30), PictureRefusal::NotAPicture},
        {"a header alone", bmpHeader(40, 40), PictureRefusal::NotAPicture},
        {"a huge BMP header", bmpHeader(16000, 16000), PictureRefusal::TooLarge},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        const auto decoded = decodeBoundedPicture(c.bytes, QSize(100, 100), Qt::KeepAspectRatio, bound);
        ASSERT_TRUE(std::holds_alternative<PictureRefusal>(decoded));
        EXPECT_EQ(std::get<PictureRefusal>(decoded), c.refusal);
    }

    // This makes 5,000 pixels, one more than the bound of 4999 used at the end.
    const QByteArray small = imageFile(solidImage(100, 50), "png");
    EXPECT_EQ(std::get<QImage>(decodeBoundedPicture(small, QSize(400, 400), Qt::KeepAspectRatio, bound)).size(),
              QSize(100, 50));
    // To cover a 10 by 10 box the height shrinks from 50 to 10, and the width follows from 100 to
    // 20.
    EXPECT_EQ(
        std::get<QImage>(decodeBoundedPicture(small, QSize(10, 10), Qt::KeepAspectRatioByExpanding, bound)).size(),
        QSize(20, 10));
    // A picture's own bound is its own: the same file is refused under a smaller one.
    EXPECT_EQ(std::get<PictureRefusal>(decodeBoundedPicture(small, QSize(), Qt::KeepAspectRatio, 4999)),
              PictureRefusal::TooLarge);
}

TEST(BoundedPicture, CountsAGifsFramesAndReadsEachAtTheSizeAsked)
{
    BoundedPicture animation(gifFile(5, 10, 30, 20), bound);
    ASSERT_FALSE(animation.refusal());
    EXPECT_EQ(animation.imageCount(), 5);
    ASSERT_TRUE(animation.gif());
    // Five entries of 100, not the pair 5 and 100: GIF delays count hundredths of a second, so 10
    // is 100 ms.
    EXPECT_EQ(animation.gif()->delaysMs, QList<int>(5, 100));
    int frames = 0;
    // Each read moves on to the next frame.
    for (QImage frame = animation.read(QSize(15, 10)); !frame.isNull(); frame = animation.read(QSize(15, 10))) {
        EXPECT_EQ(frame.size(), QSize(15, 10));
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    // The end of an animation is no refusal.
    EXPECT_FALSE(animation.refusal());
}
