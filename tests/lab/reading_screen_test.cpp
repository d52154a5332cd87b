// The Reading Comfort room's side: the picker's search, the reader's meta line, that the reader shows the
// cleaned synopsis while Copy and the word count take it as stored, that a chosen title waits for the
// picker to close, and that the controls keep their ranges.

#include "test_support.h"

#include "app/lab-screens/reading_screen.h"
#include "app/lab/reading_store.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

Anime titled(qint64 id, const QString &name, QString synopsis = {})
{
    Anime anime;
    anime.id = id;
    anime.title = name;
    anime.synopsis = std::move(synopsis);
    anime.episodes = 12;
    return anime;
}

QList<qint64> ids(const QList<Anime> &titles)
{
    QList<qint64> result;
    for (const Anime &anime : titles)
        result << anime.id;
    return result;
}

} // namespace

TEST(ReadingScreen, ThePickerSearchesTitlesIgnoringCaseAndOuterBlanks)
{
    QList<Anime> catalogue;
    for (int id = 1; id <= 60; ++id)
        catalogue << titled(id, id == 7 ? QStringLiteral("Frieren: Beyond") : QStringLiteral("Other %1").arg(id));
    const struct
    {
        const char *query;
        QList<qint64> found;
    } cases[] = {
        {"frieren", {7}},
        {"FRIEREN", {7}},
        {" \tfrieren  ", {7}},
        {"zzz", {}},
        {"other 5", {5, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ids(readingSearchResults(catalogue, QString::fromUtf8(c.query))), c.found) << c.query;
    EXPECT_EQ(readingSearchResults(catalogue, QString()).size(), 50);
    EXPECT_EQ(readingSearchResults(catalogue, QStringLiteral("   ")).size(), 50);
    EXPECT_EQ(readingSearchResults(catalogue, QStringLiteral("frieren\n")).size(), 0); // a line break stays
}

TEST(ReadingScreen, TheMetaLineLeavesOutWhatATitleLacks)
{
    Anime anime = titled(1, QStringLiteral("A"));
    EXPECT_EQ(readerMetaLine(anime), QStringLiteral("12 ep"));
    anime.format = QStringLiteral("TV");
    EXPECT_EQ(readerMetaLine(anime), QStringLiteral("TV · 12 ep"));
    anime.year = 2023;
    EXPECT_EQ(readerMetaLine(anime), QStringLiteral("TV · 2023 · 12 ep"));
}

TEST(ReadingScreen, TheReaderShowsTheCleanedSynopsisAndCopiesItAsStored)
{
    Settings settings{QString()};
    Reading15Store store(settings);
    QString copied = QStringLiteral("untouched");
    ReadingScreen screen({store, [&](const QString &text) { copied = text; }});
    const QString stored = QStringLiteral("<b>Two</b> friends &amp; a <img src=\"https://x/y.png\">cat");
    screen.setTitles({titled(1, QStringLiteral("Cats"), stored), titled(2, QStringLiteral("Empty"))});

    screen.openPicker();
    screen.choose(1);
    EXPECT_FALSE(screen.readerShown()); // the reader waits for the picker
    EXPECT_FALSE(screen.readerSheet()->isPresented());
    screen.closePicker();
    ASSERT_TRUE(screen.readerShown());
    EXPECT_TRUE(screen.readerSheet()->isPresented());
    EXPECT_EQ(screen.readerBody(), QStringLiteral("Two friends & a cat"));
    // Counted on the stored text: "<b>Two</b>", "friends", "&amp;", "a", "<img", "src=…>cat".
    EXPECT_EQ(screen.readerReadingTime(), QStringLiteral("6 words · under a minute"));
    EXPECT_EQ(screen.copyText(), QStringLiteral("Copy"));
    screen.copySynopsis();
    EXPECT_EQ(copied, stored);
    EXPECT_TRUE(screen.copied());
    EXPECT_EQ(screen.copyText(), QStringLiteral("Copied"));

    // The sheet dismissed by the viewer ends the reader; an empty synopsis copies an empty text.
    screen.readerSheet()->requestDismiss();
    EXPECT_FALSE(screen.readerShown());
    screen.choose(2);
    EXPECT_FALSE(screen.copied());
    EXPECT_EQ(screen.copyText(), QStringLiteral("Copy")); // a new reader
    EXPECT_EQ(screen.readerBody(), QStringLiteral("No synopsis in the catalogue for this title yet."));
    EXPECT_EQ(screen.readerReadingTime(), QStringLiteral("0 words · under a minute"));
    screen.copySynopsis();
    EXPECT_EQ(copied, QString());
    EXPECT_TRUE(screen.copied());
}

TEST(ReadingScreen, ControlsKeepTheirRangesAndTheVeilsTapTurnsTheBlurOff)
{
    Settings settings{QString()};
    Reading15Store store(settings);
    ReadingScreen screen({store, {}});
    screen.setWpm(90);
    EXPECT_EQ(store.wpm(), 120);
    screen.setWpm(410);
    EXPECT_EQ(store.wpm(), 400);
    EXPECT_EQ(screen.wpmText(), QStringLiteral("400 words per minute"));
    screen.setSize(40);
    EXPECT_EQ(screen.sizeText(), QStringLiteral("Size 26 pt"));
    screen.setSpacing(-1);
    EXPECT_EQ(screen.spacingText(), QStringLiteral("Line spacing 0 pt"));
    EXPECT_EQ(screen.sampleReadingTime(), QStringLiteral("74 words · under a minute"));
    screen.setBlurSpoilers(true);
    screen.reveal();
    EXPECT_FALSE(store.blurSpoilers());
    EXPECT_EQ(settings.flag(Reading15Store::blurKey), false);

    // The palette's own page and ink: the light palette's text colour, not white, on the black canvas.
    screen.setPaletteBackground(QColor(0xf2, 0xf2, 0xf7));
    screen.setPaletteText(QColor(0x1c, 0x1c, 0x1e));
    EXPECT_EQ(screen.pageColor(), QColor(0xf2, 0xf2, 0xf7));
    EXPECT_EQ(screen.inkColor(), QColor(0x1c, 0x1c, 0x1e));
}
