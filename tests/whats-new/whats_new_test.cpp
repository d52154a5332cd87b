// What's New: how a build's note lines become the page's items (the Hungarian section first, the symbol by
// keyword, the title split at a colon or cut by characters), and when the page comes up and what Continue
// and the hub's row record.

#include "test_support.h"

#include "app/whats-new/whats_new.h"
#include "platform/lifecycle.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Each flag is two regional indicator code points, H+U here and G+B below, and each of those takes
// two UTF-16 units, so a flag is four units long in a QString. Code that looks at single QChars
// sees only halves of surrogates.
const QString hu = QStringLiteral("\U0001F1ED\U0001F1FA");
const QString gb = QStringLiteral("\U0001F1EC\U0001F1E7");
const QString dot = QStringLiteral("\u2022 ");

// Fills a string with one Latin-1 letter, so characters and UTF-16 units agree and count is the
// length by either measure.
QString repeated(char letter, int count)
{
    return QString(count, QLatin1Char(letter));
}

// One row of the table: the input lines and the complete list expected from them, in order. The
// name is printed only when the comparison fails.
struct NotesCase
{
    const char *name;
    QStringList lines;
    QList<WhatsNewItem> items;
};

} // namespace

// Whole lists are compared, so a missing, extra or reordered item fails the case, as does a wrong
// symbol, title or detail.
TEST(WhatsNewNotes, BecomeItemsAsTheReleasePublishesThem)
{
    // 43 letters, then an "é" written as "e" and a combining accent: the 44th character is both.
    const QString combined = repeated('a', 43) + QStringLiteral("e\u0301") + QStringLiteral("tail");
    // Items are written as symbol, title, detail, and {} as the third value means an empty detail.
    // Without a usable colon the title takes the first 44 characters: 50 letters split into 44 and
    // 6, while exactly 44 leave no detail. In the combined case the title is 45 UTF-16 units long,
    // so a cut by units would part the "e" from its accent.
    const NotesCase cases[] = {
        {"the Hungarian section alone, in either language",
         {hu + QStringLiteral(" Magyar"), dot + QStringLiteral("\u00daj ikon: h\u00e1rom t\u00e9ma"), gb,
          dot + QStringLiteral("New icon: three themes")},
         {{"app.badge.fill", QStringLiteral("\u00daj ikon"), QStringLiteral("h\u00e1rom t\u00e9ma")}}},
        {"without flags every bullet line, other lines left out",
         {dot + QStringLiteral("Search: faster"), QStringLiteral("A line without a bullet"),
          QStringLiteral("  \u2022Downloads resume  ")},
         {{"magnifyingglass", QStringLiteral("Search"), QStringLiteral("faster")},
          {"arrow.down.circle.fill", QStringLiteral("Downloads resume"), {}}}},
        {"a section without bullets gives nothing, not the lines outside it",
         {dot + QStringLiteral("Outside"), hu, QStringLiteral("Nincs pont"), gb, dot + QStringLiteral("English")},
         {}},
        {"a flag line is only a marker",
         {hu + QStringLiteral(" \u2022 Rejtett: sz\u00f6veg"), dot + QStringLiteral("L\u00e1that\u00f3")},
         {{"sparkles", QStringLiteral("L\u00e1that\u00f3"), {}}}},
        {"a section ends at the British flag and starts again at the Hungarian one",
         {hu, dot + QStringLiteral("Egy"), gb, dot + QStringLiteral("One"), hu, QString(),
          dot + QStringLiteral("Kett\u0151")},
         {{"sparkles", QStringLiteral("Egy"), {}}, {"sparkles", QStringLiteral("Kett\u0151"), {}}}},
        {"a colon with nothing on one side falls back to the length rule",
         {dot + QStringLiteral(": leading colon"), dot + QStringLiteral("Ends with a colon:")},
         {{"sparkles", QStringLiteral(": leading colon"), {}}, {"sparkles", QStringLiteral("Ends with a colon:"), {}}}},
        {"only spaces and tabs are trimmed around the colon",
         {dot + QStringLiteral("Spaced \t:\t detail")},
         {{"sparkles", QStringLiteral("Spaced"), QStringLiteral("detail")}}},
        {"fifty characters without a colon",
         {dot + repeated('b', 50)},
         {{"sparkles", repeated('b', 44), repeated('b', 6)}}},
        {"forty-four characters are all title", {dot + repeated('c', 44)}, {{"sparkles", repeated('c', 44), {}}}},
        {"the cut falls between characters, not inside one",
         {dot + combined},
         {{"sparkles", repeated('a', 43) + QStringLiteral("e\u0301"), QStringLiteral("tail")}}},
        {"an empty bullet and a line of blanks give nothing", {QStringLiteral("\u2022   "), QStringLiteral("   ")}, {}},
        {"the same line twice shows twice",
         {dot + QStringLiteral("Twice"), dot + QStringLiteral("Twice")},
         {{"sparkles", QStringLiteral("Twice"), {}}, {"sparkles", QStringLiteral("Twice"), {}}}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after one fails.
    for (const NotesCase &test : cases)
        EXPECT_EQ(parseNotes(test.lines), test.items) << test.name;
}

// Two rules meet here. When several keywords occur, table order decides and not position in the
// text: "An icon for downloads" gets the icon's symbol. English words match in any case, as "LOCK
// screen" shows, but Hungarian ones only as the table spells them: "gyorsabb letöltés" matches and
// "Letöltés" falls back to sparkles.
TEST(WhatsNewNotes, TakeTheSymbolOfTheFirstKeywordInTableOrder)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Keresés gyorsabb", "magnifyingglass"},
        {"keresés gyorsabb", "sparkles"}, // the Hungarian word matches with its capital only
        {"An icon for downloads", "app.badge.fill"},
        {"Ikon", "sparkles"},
        {"\u00c9rtes\u00edt\u00e9sek", "sparkles"},
        {"\u00faj \u00e9rtes\u00edt\u00e9s a widgeten", "bell.badge.fill"},
        {"Z\u00e1rk\u00e9perny\u0151", "lock.iphone"},
        {"LOCK screen", "lock.iphone"},
        {"Let\u00f6lt\u00e9s", "sparkles"},
        {"gyorsabb let\u00f6lt\u00e9s", "arrow.down.circle.fill"},
        {"A new Player", "play.circle.fill"},
        {"gyorsabb lej\u00e1tsz\u00e1s", "play.circle.fill"},
        {"Alerts for follows", "bell.badge.fill"},
        {"Notifications", "bell.badge.fill"},
        {"Widgets on the desktop", "square.grid.2x2.fill"},
        {"Nothing to match", "sparkles"},
    };
    // The texts are narrow literals with accented letters, so they must go through fromUtf8; the
    // symbol names are plain ASCII and can be compared as Latin-1.
    for (const auto &[text, symbol] : cases)
        EXPECT_EQ(whatsNewSymbol(QString::fromUtf8(text)), QLatin1String(symbol)) << text;
}

// The presenters are locals of the test bodies, so the settings and transfer they are given
// outlive them. Presenters in one test share these settings, and a flag one records is seen by the
// next.
class WhatsNewGate : public testing::Test
{
protected:
    Settings settings{test::testHome() + QStringLiteral("/settings.json")};
    Transfer transfer;
};

TEST_F(WhatsNewGate, GreetsOncePerVersionUntilContinue)
{
    // The version becomes part of the settings key, and the final true lets rootShown() greet by
    // itself; the next test passes false.
    WhatsNewPresenter gate({settings, transfer, {}, QStringLiteral("3.1"), true});
    EXPECT_EQ(gate.seenKey(), QStringLiteral("whatsnew.3.1.seen"));
    gate.rootShown();
    EXPECT_TRUE(gate.cover()->isPresented());
    EXPECT_FALSE(gate.cover()->requestDismiss()); // only Continue closes it
    // Does two things at once: closes the cover that refused to be dismissed and records the
    // version as seen.
    gate.markSeen();
    EXPECT_FALSE(gate.cover()->isPresented());
    EXPECT_EQ(settings.flag(QStringLiteral("whatsnew.3.1.seen")), true);
    // Every later showing of a root reads the flag again.
    gate.rootShown();
    EXPECT_FALSE(gate.cover()->isPresented());
    // Clearing the flag behind the presenter's back shows that rootShown() goes by the stored
    // setting, not by a memory of having greeted.
    settings.setFlag(QStringLiteral("whatsnew.3.1.seen"), false);
    gate.rootShown();
    EXPECT_TRUE(gate.cover()->isPresented());

    // Another version starts unseen.
    settings.setFlag(QStringLiteral("whatsnew.3.1.seen"), true);
    // The 3.1 flag is true again by now, so the cover coming up shows that 3.2 is judged by its
    // own key.
    WhatsNewPresenter next({settings, transfer, {}, QStringLiteral("3.2"), true});
    next.rootShown();
    EXPECT_TRUE(next.cover()->isPresented());
}

// The final false holds back only the greeting from rootShown(). present() and reopen() raise the
// cover regardless, and markSeen() still records the version.
TEST_F(WhatsNewGate, ALaunchWithASwitchIsNotGreetedYetTheEntriesStillOpenIt)
{
    WhatsNewPresenter gate({settings, transfer, {}, QStringLiteral("3.1"), false});
    gate.rootShown();
    EXPECT_FALSE(gate.cover()->isPresented());
    gate.present(); // the rail's button, the sidebar's row
    EXPECT_TRUE(gate.cover()->isPresented());
    gate.markSeen();
    EXPECT_EQ(settings.flag(gate.seenKey()), true);

    gate.reopen(); // the hub's row
    // Unlike present(), reopen() also takes back the seen mark, so the version counts as unseen
    // until markSeen() runs again.
    EXPECT_EQ(settings.flag(gate.seenKey()), false);
    EXPECT_TRUE(gate.cover()->isPresented());
    EXPECT_EQ(gate.entryLabel(), QStringLiteral("What's new in 3.1"));
}

// The first argument is the program's own name and is skipped; from the second on, position does
// not matter. A bare "--" counts, while a single dash or a link does not.
TEST(WhatsNewLaunch, AnyArgumentBeginningWithTwoDashesIsASwitch)
{
    EXPECT_FALSE(launchedWithSwitch({QStringLiteral("orvane")}));
    EXPECT_FALSE(launchedWithSwitch({QStringLiteral("orvane"), QStringLiteral("orvane://anime/1")}));
    EXPECT_FALSE(launchedWithSwitch({QStringLiteral("--program-named-so")})); // the program itself
    EXPECT_TRUE(launchedWithSwitch({QStringLiteral("orvane"), QStringLiteral("--screen=Settings")}));
    EXPECT_TRUE(launchedWithSwitch({QStringLiteral("orvane"), QStringLiteral("x"), QStringLiteral("--")}));
    EXPECT_FALSE(launchedWithSwitch({QStringLiteral("orvane"), QStringLiteral("-v")}));
}
