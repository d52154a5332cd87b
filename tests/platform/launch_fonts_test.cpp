// The faces a launch makes ahead: read from the first screen's texts, kept in the caches folder between
// launches, and read back only as they were written.

#include "test_support.h"

#include "platform/launch_fonts.h"

#include <QFile>
#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
using namespace orvane::test;

namespace {

// Builds the text form of a font, which is what facesUnder returns and what the file holds. The
// tests compare whole strings, so every property that QFont::toString records has to agree, not
// just the four set here.
QString faceOf(const QString &family, int pixelSize, QFont::Weight weight, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    return font.toString();
}

// Replaces whatever the file held, and the bytes are flushed when the QFile closes at the end of
// the function. A failed ASSERT_TRUE returns from this helper only; the calling test carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Five text items come down to three faces: the two equal Texts count once, as do the TextInput
// and TextEdit, and the Text in the hidden Column still counts. The plain Item's font property, 40
// pixels, must not appear.
TEST(LaunchFonts, AScreensFacesAreItsTextsFontsOnceEachShownOrNotAndNothingElse)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
Item {
    Text { text: "a"; font.family: "Inter"; font.pixelSize: 12 }
    Text { text: "b"; font.family: "Inter"; font.pixelSize: 12 }
    Column {
        visible: false
        Text { text: "c"; font.family: "Inter"; font.pixelSize: 19; font.weight: Font.Black; font.italic: true }
    }
    TextInput { text: "d"; font.family: "Inter"; font.pixelSize: 15; font.weight: Font.DemiBold }
    TextEdit { text: "e"; font.family: "Inter"; font.pixelSize: 15; font.weight: Font.DemiBold }
    Item { property font font: Qt.font({family: "Inter", pixelSize: 40}) }
}
)",
                      QUrl());
    // The caller owns what create() returns. Declared after the engine, it is destroyed before it.
    // If the QML fails to load, the pointer is null and the assertion prints the component's
    // errors.
    const std::unique_ptr<QObject> made(component.create());
    auto *root = qobject_cast<QQuickItem *>(made.get());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    QStringList expected{faceOf(u"Inter"_qs, 12, QFont::Normal), faceOf(u"Inter"_qs, 19, QFont::Black, true),
                         faceOf(u"Inter"_qs, 15, QFont::DemiBold)};
    // facesUnder returns its faces in string order, so 15 pixels comes before 19, unlike in the
    // list above.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(launch_fonts::facesUnder(*root), expected);
}

TEST(LaunchFonts, WrittenFacesReadBackAndAnyOtherFileReadsAsNone)
{
    const QString path = testHome() + u"/launch-fonts.json"_qs;
    EXPECT_TRUE(launch_fonts::read(path).isEmpty()) << "missing";

    const QStringList faces{faceOf(u"Inter"_qs, 12, QFont::Normal), faceOf(u"Material Icons"_qs, 24, QFont::Normal)};
    ASSERT_TRUE(launch_fonts::write(path, faces));
    EXPECT_EQ(launch_fonts::read(path), faces);

    QStringList many;
    // Each size makes a different face, so none can drop out as a repeat. The sizes run in number
    // order, not string order, so the comparison below also shows that the first faces are kept in
    // the order given.
    for (int size = 1; size <= launch_fonts::limit + 10; ++size)
        many.append(faceOf(u"Inter"_qs, size, QFont::Normal));
    ASSERT_TRUE(launch_fonts::write(path, many));
    EXPECT_EQ(launch_fonts::read(path), many.mid(0, launch_fonts::limit)) << "at most the limit is kept";

    // One flaw spoils the whole file: the row with a valid face followed by the number 12 yields
    // no faces, not one. The last row is well-formed JSON of version 1 whose single face is 102400
    // letters long.
    const struct
    {
        const char *what;
        QByteArray bytes;
    } others[] = {
        {"empty", ""},
        {"not JSON", "Inter,-1,12"},
        {"not an object", R"(["Inter,-1,12,5,400,0,0,0,0,0,0,0,0,0,0,1"])"},
        {"another version", R"({"version":2,"faces":["Inter,-1,12,5,400,0,0,0,0,0,0,0,0,0,0,1"]})"},
        {"no version", R"({"faces":["Inter,-1,12,5,400,0,0,0,0,0,0,0,0,0,0,1"]})"},
        {"a face that is no text", R"({"version":1,"faces":["Inter,-1,12,5,400,0,0,0,0,0,0,0,0,0,0,1",12]})"},
        {"faces not a list", R"({"version":1,"faces":"Inter,-1,12,5,400,0,0,0,0,0,0,0,0,0,0,1"})"},
        {"far too large", R"({"version":1,"faces":[")" + QByteArray(100 * 1024, 'a') + R"("]})"},
    };
    for (const auto &other : others) {
        // The path held a readable list before the first row, so an empty result also shows that
        // read goes by the file's present content.
        writeFile(path, other.bytes);
        EXPECT_TRUE(launch_fonts::read(path).isEmpty()) << other.what;
    }
}
