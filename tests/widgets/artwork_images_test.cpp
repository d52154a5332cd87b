// The thumbnails' image provider: decoded at the size a view shows them, and with their corners cut when the
// view asks, since the views round covers without an offscreen layer.

#include "widgets/core/artwork_images.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace orvane::widgets;

namespace {

// A 200 x 300 cover: red above, blue below, with a green band across the middle.
QByteArray coverJpeg()
{
    QImage cover(200, 300, QImage::Format_RGB32);
    QPainter painter(&cover);
    painter.fillRect(0, 0, 200, 150, Qt::red);
    painter.fillRect(0, 150, 200, 150, Qt::blue);
    painter.fillRect(0, 130, 200, 40, Qt::green);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    cover.save(&buffer, "JPEG", 95);
    return bytes;
}

QString idOf(const QUrl &address)
{
    return address.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
}

} // namespace

TEST(ArtworkImages, DecodesAtTheShownSizeKeepingTheMiddleAndCutsTheCornersWhenAsked)
{
    ArtworkImages images;
    const QUrl picture = images.publish(coverJpeg());

    // A wide, low frame shows the cover's middle band, at the frame's size and no larger.
    QSize size;
    const QImage square = images.requestImage(idOf(picture), &size, QSize(60, 20));
    EXPECT_EQ(size, QSize(60, 20));
    EXPECT_EQ(square.size(), QSize(60, 20));
    EXPECT_GT(square.pixelColor(30, 10).green(), 200);
    EXPECT_EQ(square.pixelColor(0, 0).alpha(), 255);

    // Cut to a radius of a sixth of the width: the corner is clear, the edge between corners is not.
    const QUrl cut = ArtworkImages::withCorners(picture, 10, 60);
    const QImage rounded = images.requestImage(idOf(cut), &size, QSize(60, 20));
    EXPECT_EQ(rounded.size(), QSize(60, 20));
    EXPECT_EQ(rounded.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(rounded.pixelColor(59, 19).alpha(), 0);
    EXPECT_EQ(rounded.pixelColor(30, 0).alpha(), 255);
    EXPECT_GT(rounded.pixelColor(30, 10).green(), 200);

    // The share holds at any scale: twice the size, twice the radius.
    const QImage large = images.requestImage(idOf(cut), &size, QSize(120, 40));
    EXPECT_EQ(large.pixelColor(4, 4).alpha(), 0);
    EXPECT_EQ(large.pixelColor(20, 20).alpha(), 255);

    // Without a size the cover comes whole.
    EXPECT_EQ(images.requestImage(idOf(picture), &size, QSize()).size(), QSize(200, 300));
}

TEST(ArtworkImages, OnlyTheProvidersOwnPicturesGetCornersAndOnlyWithARadius)
{
    const QUrl own(QStringLiteral("image://widget-art/3"));
    EXPECT_EQ(ArtworkImages::withCorners(own, 8, 40).query(), QStringLiteral("corner=0.2000"));
    // A radius past half the width rounds to a pill, no further.
    EXPECT_EQ(ArtworkImages::withCorners(own, 80, 40).query(), QStringLiteral("corner=0.5000"));
    for (const QUrl &unchanged : {ArtworkImages::withCorners(own, 0, 40), ArtworkImages::withCorners(own, 8, 0),
                                  ArtworkImages::withCorners(QUrl(QStringLiteral("file:///tmp/cover.png")), 8, 40),
                                  ArtworkImages::withCorners(QUrl(QStringLiteral("image://other/3")), 8, 40)})
        EXPECT_FALSE(unchanged.hasQuery()) << unchanged.toString().toStdString();
}
