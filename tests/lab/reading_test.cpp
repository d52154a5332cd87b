// The Reading Comfort settings: first-use values, stored values of the wrong kind, that every assignment
// writes, the presets and the reset, the word count and reading time, and the colours of the canvases.

#include "test_support.h"

#include "app/lab/lab_stores.h"
#include "app/lab/reading_store.h"
#include "platform/settings.h"

#include <QFont>
#include <QFontInfo>
#include <QSet>

#include <gtest/gtest.h>

using namespace orvane;

// Tests that need storage make their own Settings and build a Reading15Store over it, so no test
// meets another's keys. A second store over the same Settings stands for a relaunch: what it reads
// can only have come through the stored keys. The word count, reading time, canvas and typeface
// helpers are free functions and are mostly called directly. The last test depends on the machine,
// because it needs the fonts to be installed.
TEST(ReadingStore, AFirstLaunchReadsTheDefaultsAndWritesNothing)
{
    Settings settings{QString()};
    Reading15Store store(settings);
    EXPECT_EQ(store.size(), 17);
    EXPECT_EQ(store.spacing(), 7);
    EXPECT_EQ(store.design(), Reading15FontDesign::serif);
    EXPECT_EQ(store.canvas(), Reading15Canvas::black);
    EXPECT_TRUE(store.narrow());
    EXPECT_FALSE(store.dim());
    EXPECT_FALSE(store.bold());
    EXPECT_FALSE(store.blurSpoilers());
    EXPECT_EQ(store.wpm(), 220);
    // Checked after the getters have run, so it covers reading as well as construction.
    EXPECT_TRUE(settings.keys().isEmpty());
}

TEST(ReadingStore, StoredValuesAreReadExactlyAndWrongKindsFallBack)
{
    Settings settings{QString()};
    // Text is not converted to a number, so the size stays at 17 and does not become 20.
    settings.setText(Reading15Store::sizeKey, QStringLiteral("20"));
    settings.setInteger(Reading15Store::spacingKey, 12); // a whole number still reads as the spacing
    settings.setText(Reading15Store::designKey, QStringLiteral("Serif"));
    // Names are matched by exact case: "Sepia" is not the stored form "sepia", so the canvas falls
    // back to black.
    settings.setText(Reading15Store::canvasKey, QStringLiteral("Sepia"));
    // The default here is true, so a loose conversion of this text to a flag would show up as
    // false.
    settings.setText(Reading15Store::narrowKey, QStringLiteral("false"));
    settings.setInteger(Reading15Store::blurKey, 1);
    // Whole and real numbers mix in one direction only. An integer is accepted for the spacing,
    // but a real is refused for the speed, even one with no fraction.
    settings.setReal(Reading15Store::wpmKey, 300.0);
    Reading15Store store(settings);
    EXPECT_EQ(store.size(), 17);
    EXPECT_EQ(store.spacing(), 12);
    EXPECT_EQ(store.design(), Reading15FontDesign::serif);
    EXPECT_EQ(store.canvas(), Reading15Canvas::black);
    EXPECT_TRUE(store.narrow());
    EXPECT_FALSE(store.blurSpoilers());
    EXPECT_EQ(store.wpm(), 220);

    Settings exact{QString()};
    exact.setText(Reading15Store::designKey, QStringLiteral("mono"));
    exact.setText(Reading15Store::canvasKey, QStringLiteral("charcoal"));
    exact.setFlag(Reading15Store::blurKey, true);
    // Zero counts as a stored value, not as an absent one, so it is kept and not replaced by 220.
    // The guard against dividing by it sits in the reading time.
    exact.setInteger(Reading15Store::wpmKey, 0);
    Reading15Store relaunched(exact);
    EXPECT_EQ(relaunched.design(), Reading15FontDesign::mono);
    EXPECT_EQ(relaunched.canvas(), Reading15Canvas::charcoal);
    EXPECT_TRUE(relaunched.blurSpoilers());
    EXPECT_EQ(relaunched.wpm(), 0);
    // A speed of 0 divides by 1.
    EXPECT_EQ(relaunched.readingTime(QStringLiteral("a b c d e")), QStringLiteral("5 words · about 5 min"));
}

TEST(ReadingStore, EveryAssignmentWritesItsKeyAndARelaunchReadsItBack)
{
    Settings settings{QString()};
    {
        // This store is gone before the next one is built, so the two share nothing but the
        // Settings.
        Reading15Store store(settings);
        store.setSize(23);
        // Zero differs from the default of 7, which shows that a stored 0 is read back and not
        // taken for a missing key.
        store.setSpacing(0);
        store.setDesign(Reading15FontDesign::rounded);
        store.setCanvas(Reading15Canvas::sepia);
        store.setNarrow(false);
        store.setDim(true);
        store.setBold(true);
        store.setBlurSpoilers(true);
        store.setWpm(400);
    }
    // The enums are stored as lower-case names, the same spelling that loading expects.
    EXPECT_EQ(settings.text(Reading15Store::designKey), QStringLiteral("rounded"));
    EXPECT_EQ(settings.text(Reading15Store::canvasKey), QStringLiteral("sepia"));
    EXPECT_EQ(settings.flag(Reading15Store::blurKey), true);
    EXPECT_EQ(settings.integer(Reading15Store::wpmKey), 400);
    EXPECT_EQ(settings.real(Reading15Store::sizeKey), 23.0);
    Reading15Store relaunched(settings);
    EXPECT_EQ(relaunched.size(), 23);
    EXPECT_EQ(relaunched.spacing(), 0);
    EXPECT_EQ(relaunched.design(), Reading15FontDesign::rounded);
    EXPECT_FALSE(relaunched.narrow());
    EXPECT_TRUE(relaunched.dim());
    EXPECT_TRUE(relaunched.bold());
    EXPECT_TRUE(relaunched.blurSpoilers());

    // The value already held is written again, so a key erased behind the store comes back.
    settings.remove(Reading15Store::dimKey);
    // The store already holds true here. A setter that returned early on an equal value would
    // leave the key missing.
    relaunched.setDim(true);
    EXPECT_EQ(settings.flag(Reading15Store::dimKey), true);
}

TEST(ReadingStore, PresetsSetSevenFieldsAndResetRestoresAllNine)
{
    // Holds just the seven fields a preset sets. The veil and the speed are checked against fixed
    // values in the loop.
    struct Case
    {
        int index;
        double size, spacing;
        Reading15FontDesign design;
        Reading15Canvas canvas;
        bool narrow, dim, bold;
    };
    // Row 0 has the same seven values as a first launch.
    const Case cases[] = {
        {0, 17, 7, Reading15FontDesign::serif, Reading15Canvas::black, true, false, false},
        {1, 15, 4, Reading15FontDesign::system, Reading15Canvas::charcoal, false, true, false},
        {2, 23, 11, Reading15FontDesign::rounded, Reading15Canvas::sepia, true, false, true},
    };
    for (const Case &c : cases) {
        // Made anew for each case, so the key count below starts from zero.
        Settings settings{QString()};
        Reading15Store store(settings);
        // The veil and speed are moved off their defaults of false and 220 first, so a preset that
        // touched them would be noticed.
        store.setBlurSpoilers(true);
        store.setWpm(300);
        store.applyPreset(c.index);
        EXPECT_EQ(store.size(), c.size) << c.index;
        EXPECT_EQ(store.spacing(), c.spacing) << c.index;
        EXPECT_EQ(store.design(), c.design) << c.index;
        EXPECT_EQ(store.canvas(), c.canvas) << c.index;
        EXPECT_EQ(store.narrow(), c.narrow) << c.index;
        EXPECT_EQ(store.dim(), c.dim) << c.index;
        EXPECT_EQ(store.bold(), c.bold) << c.index;
        EXPECT_TRUE(store.blurSpoilers()) << c.index;
        EXPECT_EQ(store.wpm(), 300) << c.index;
        // This holds for preset 0 too: its keys are written although its values equal the ones
        // already held.
        EXPECT_EQ(settings.keys().size(), 9) << c.index; // the seven keys written, with the veil and speed

        store.reset();
        const Reading15Store relaunched(settings);
        // The live store and a fresh one must agree, so the reset has to change both memory and
        // storage. as_const gives both pointers the same type, which the braced list needs.
        for (const Reading15Store *after : {&std::as_const(store), &relaunched}) {
            EXPECT_EQ(after->size(), 17);
            EXPECT_EQ(after->spacing(), 7);
            EXPECT_EQ(after->design(), Reading15FontDesign::serif);
            EXPECT_EQ(after->canvas(), Reading15Canvas::black);
            EXPECT_TRUE(after->narrow());
            EXPECT_FALSE(after->dim());
            EXPECT_FALSE(after->bold());
            // Unlike a preset, the reset also takes back the veil and the speed.
            EXPECT_FALSE(after->blurSpoilers());
            EXPECT_EQ(after->wpm(), 220);
        }
    }
    EXPECT_EQ(Reading15Store::presetName(2), QStringLiteral("Large print"));
}

TEST(ReadingStore, WordsAreSplitAtSpacesLineFeedsAndTabsOnly)
{
    // A run of separators splits once, and separators at either end add no empty word, so "  one
    // two  " counts 2.
    const struct
    {
        const char16_t *text;
        qsizetype words;
    } cases[] = {
        {u"", 0},
        {u"  \t\n \n", 0},
        {u"one", 1},
        {u"  one   two  ", 2},
        {u"one\r\ntwo", 1}, // a carriage return with its line feed is one character
        {u"one \n two\tthree", 3},
        {u"one\rtwo", 1},
        {u"one\u00a0two", 1}, // a non-breaking space joins
    };
    for (const auto &c : cases)
        EXPECT_EQ(readingWordCount(QString::fromUtf16(c.text)), c.words) << QString::fromUtf16(c.text).toStdString();
}

TEST(ReadingStore, ReadingTimeTurnsToMinutesAtTheSpeed)
{
    // Each copy ends in a space, so this relies on a trailing separator adding no word: three
    // copies give "w w w " and count 3.
    const auto words = [](int count) { return QStringLiteral("w ").repeated(count); };
    EXPECT_EQ(readingTimeText(words(0), 220), QStringLiteral("0 words · under a minute"));
    // One word short of the speed is still less than a minute.
    EXPECT_EQ(readingTimeText(words(219), 220), QStringLiteral("219 words · under a minute"));
    EXPECT_EQ(readingTimeText(words(220), 220), QStringLiteral("220 words · about 1 min"));
    // Minutes are rounded up: 221 / 220 is just over 1 and gives 2, while 220 / 220 gives exactly
    // 1.
    EXPECT_EQ(readingTimeText(words(221), 220), QStringLiteral("221 words · about 2 min"));
    // A negative speed is treated like 0 and divides by 1, so 5 words take 5 minutes.
    EXPECT_EQ(readingTimeText(words(5), -3), QStringLiteral("5 words · about 5 min"));
}

TEST(ReadingStore, CanvasesAndTheDimmedInk)
{
    const QColor darkBackground(Qt::black), lightBackground(0xf2, 0xf2, 0xf7);
    const QColor lightText(0x1c, 0x1c, 0x1e);
    // The black canvas has no page colour of its own: it hands back the background it is given,
    // light or dark.
    EXPECT_EQ(canvasPage(Reading15Canvas::black, lightBackground), lightBackground);
    EXPECT_EQ(canvasPage(Reading15Canvas::black, darkBackground), darkBackground);
    EXPECT_EQ(canvasInk(Reading15Canvas::black, lightText), lightText);
    // Charcoal ignores the text colour passed in and uses white, even when the theme's text is
    // dark.
    EXPECT_EQ(canvasInk(Reading15Canvas::charcoal, lightText), QColor(Qt::white));
    EXPECT_TRUE(canvasIsLight(Reading15Canvas::sepia));

    Settings settings{QString()};
    Reading15Store store(settings);
    store.setCanvas(Reading15Canvas::sepia);
    store.setDim(true);
    // White is passed in but sepia has its own dark ink, so red comes out near 0.16 and not 1.
    const QColor ink = store.textColor(Qt::white);
    EXPECT_NEAR(ink.redF(), 0.16, 0.01);
    // Dimming shows in the alpha, and the tolerance absorbs the rounding of QColor's integer
    // channels.
    EXPECT_NEAR(ink.alphaF(), 0.62, 0.01);
    store.setDim(false);
    EXPECT_EQ(store.textColor(Qt::white).alphaF(), 1.0);
}

TEST(ReadingStore, TheLabResetReloadsTheMadeStoreWithoutWritingBack)
{
    Settings settings{QString()};
    LabStores stores(settings);
    stores.reading().setCanvas(Reading15Canvas::sepia);
    stores.reading().setWpm(300);
    for (const QString &key : settings.keys())
        settings.remove(key);
    // Until this call the store still holds sepia and 300, since the keys were erased without its
    // knowledge.
    stores.reloadAll();
    EXPECT_EQ(stores.reading().canvas(), Reading15Canvas::black);
    EXPECT_EQ(stores.reading().wpm(), 220);
    // The setters write on every assignment, so a reload that went through them would put the
    // erased keys back.
    EXPECT_TRUE(settings.keys().isEmpty());
}

TEST(ReadingStore, TheFourTypefacesAreInstalledAndDiffer)
{
    QSet<QString> resolved;
    // The cast relies on the designs being numbered from 0 without gaps.
    for (int index = 0; index < reading15Designs; ++index) {
        const QString family = fontFamily(Reading15FontDesign(index));
        // What fontconfig really draws with: a missing family would fall back to the same default face.
        const QString drawn = QFontInfo(QFont(family)).family();
        EXPECT_EQ(drawn, family) << rawValue(Reading15FontDesign(index));
        resolved.insert(drawn);
    }
    // The check in the loop would still pass if two designs named the same installed family. The
    // set catches that, because a repeated name is kept once.
    EXPECT_EQ(resolved.size(), reading15Designs);
}
