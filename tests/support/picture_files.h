#pragma once
// Small picture files for tests, made here byte by byte or by Qt's own writers: a GIF of one-pixel frames
// whose delays, colours and screen size a test chooses, and any QImage in a format Qt writes.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace orvane::test {

inline void appendLittle(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char((value >> 8) & 0xff));
}

// A GIF89a of `frames` one-pixel frames, each shown `delayCs` hundredths of a second, on a screen of
// `width` × `height`. Frames take red and green by turns (odd frames bring a table of their own).
inline QByteArray gifFile(int frames, int delayCs = 10, int width = 1, int height = 1)
{
    QByteArray bytes("GIF89a");
    appendLittle(bytes, width);
    appendLittle(bytes, height);
    bytes.append(QByteArray::fromHex("800000"
                                     "ff0000"
                                     "00ff00")); // a global table of two colours
    for (int i = 0; i < frames; ++i) {
        bytes.append(QByteArray::fromHex("21f90400"));
        appendLittle(bytes, delayCs);
        bytes.append(QByteArray::fromHex("0000"));
        bytes.append(QByteArray::fromHex(i % 2 ? "2c000000000100010080"
                                                 "00ff00"
                                                 "ff0000"
                                               : "2c000000000100010000"));
        // Pixel 0 in codes of three bits: clear, 0, end.
        bytes.append(QByteArray::fromHex("0202440100"));
    }
    bytes.append(char(0x3b));
    return bytes;
}

inline QImage solidImage(int width, int height, QColor colour = QColor(40, 120, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

inline QByteArray imageFile(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QString dataUrlOf(const char *prefix, const QByteArray &file)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(file.toBase64());
}

} // namespace orvane::test
