#pragma once
// Small picture files for tests, made here byte by byte or by Qt's own writers: a GIF of one-pixel frames
// whose delays, colours and screen size a test chooses, headers that promise more than they hold, and
// any QImage in a format Qt writes.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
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

// A GIF89a whose logical screen says `screen` and whose one image, at the screen's corner, says `frame`:
// a header may promise a far larger picture than its frame, or the other way round. Its pixels decode as
// one colour.
inline QByteArray gifWithScreen(QSize screen, QSize frame)
{
    QByteArray bytes("GIF89a");
    appendLittle(bytes, screen.width());
    appendLittle(bytes, screen.height());
    bytes.append(QByteArray::fromHex("800000"
                                     "ff0000"
                                     "00ff00"));
    bytes.append(QByteArray::fromHex("2c00000000"));
    appendLittle(bytes, frame.width());
    appendLittle(bytes, frame.height());
    bytes.append(char(0));
    bytes.append(QByteArray::fromHex("0202440100"));
    bytes.append(char(0x3b));
    return bytes;
}

// The 54 bytes of a BMP header that says `width` × `height` at 24 bits, with none of its pixels.
inline QByteArray bmpHeader(int width, int height)
{
    QByteArray bytes("BM");
    const auto appendWord = [&bytes](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xff));
    };
    appendWord(54 + quint32(width) * quint32(height) * 3);
    appendWord(0);
    appendWord(54);
    appendWord(40);
    appendWord(quint32(width));
    appendWord(quint32(height));
    bytes.append(QByteArray::fromHex("01001800"));
    for (int i = 0; i < 6; ++i)
        appendWord(0);
    return bytes;
}

// Pictures whose headers promise sizes that a decoder must read before it decodes anything: `shown` is
// the size they decode to, which for a GIF is its screen whatever its frame's size.
struct PromisingPicture
{
    const char *name;
    QByteArray bytes;
    QSize shown;
};
inline QList<PromisingPicture> promisingPictures()
{
    return {
        {"a 6000x6000 GIF screen around a 40x30 frame", gifWithScreen({6000, 6000}, {40, 30}), {6000, 6000}},
        {"a 4000x4000 GIF screen around a 40x30 frame", gifWithScreen({4000, 4000}, {40, 30}), {4000, 4000}},
        {"a 10296x30 GIF screen around a 40x30 frame", gifWithScreen({10296, 30}, {40, 30}), {10296, 30}},
        {"a 40x50718 GIF screen around a 40x30 frame", gifWithScreen({40, 50718}, {40, 30}), {40, 50718}},
        {"a 40x30 GIF screen under a 40x50718 frame, which its screen cuts",
         gifWithScreen({40, 30}, {40, 50718}),
         {40, 30}},
        {"a GIF without a screen, as large as its frame", gifWithScreen({0, 0}, {300, 200}), {300, 200}},
        {"a 12552-wide GIF screen of no height, as tall as its frame", gifWithScreen({12552, 0}, {8, 6}), {12552, 6}},
        {"a GIF screen of no width under a 40x50 frame, as wide as it", gifWithScreen({0, 30}, {40, 50}), {40, 30}},
        {"a well-formed 3000x20 GIF", gifWithScreen({3000, 20}, {3000, 20}), {3000, 20}},
        {"a 16000x16000 BMP header", bmpHeader(16000, 16000), {16000, 16000}},
    };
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
