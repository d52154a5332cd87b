// Texts from outside cut to a field's limit: on a grapheme boundary, with an ellipsis only when something
// was left out, and the same when cut again; and the short words that records repeat, held once.

#include "platform/text.h"

#include <gtest/gtest.h>

#include <thread>

using namespace orvane;

TEST(ElideGraphemes, CutsOnGraphemesAndMarksTheCut)
{
    const QString ellipsis(QChar(0x2026));
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one grapheme, 8 units
    const QString accented = QStringLiteral("e\u0301");                                  // one grapheme, 2 units
    const struct
    {
        const char *name;
        QString text;
        int limit;
        QString shown;
    } cases[] = {
        {"shorter", QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {"exactly the limit", QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {"one past", QStringLiteral("abcdef"), 5, QStringLiteral("abcde") + ellipsis},
        {"an emoji sequence is one character", family + family + family, 3, family + family + family},
        {"and is never cut in half", family + family + family, 2, family + family + ellipsis},
        {"a combining mark stays with its letter", accented.repeated(4), 3, accented.repeated(3) + ellipsis},
        {"empty", QString(), 3, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(elideGraphemes(c.text, c.limit), c.shown);
        EXPECT_EQ(elideGraphemes(elideGraphemes(c.text, c.limit), c.limit), c.shown);
    }
}

namespace {

// A copy of `text` with its own characters, as each record read from a file has.
QString ownCopy(const QString &text)
{
    return QString(text.constData(), text.size());
}

// Runs `check` on a thread of its own, whose shared words start empty.
template<typename Check>
void onFreshThread(Check check)
{
    std::thread(check).join();
}

} // namespace

// Records read one by one share their short repeated words; long texts and words past the limit of
// different ones stay their own, and every word reads as it was.
TEST(SharedWord, RepeatedShortWordsAreHeldOnceAndOthersComeBackAsTheyAre)
{
    onFreshThread([] {
        const QString first = sharedWord(ownCopy(QStringLiteral("RELEASING")));
        const QString second = sharedWord(ownCopy(QStringLiteral("RELEASING")));
        EXPECT_EQ(second, QStringLiteral("RELEASING"));
        EXPECT_EQ(first.constData(), second.constData());

        const QString synopsis = QStringLiteral("A story of a small crew that crosses a sky.");
        const QString long1 = sharedWord(ownCopy(synopsis));
        const QString long2 = sharedWord(ownCopy(synopsis));
        EXPECT_EQ(long2, synopsis);
        EXPECT_NE(long1.constData(), long2.constData());

        const QStringList genres{QStringLiteral("Action"), QStringLiteral("Drama")};
        const QStringList list1 = sharedWords({ownCopy(genres[0]), ownCopy(genres[1])});
        const QStringList list2 = sharedWords({ownCopy(genres[0]), ownCopy(genres[1])});
        EXPECT_EQ(list2, genres);
        EXPECT_EQ(list1.constData(), list2.constData());
        EXPECT_EQ(sharedWord(ownCopy(genres[1])).constData(), list1[1].constData());
    });
    onFreshThread([] {
        for (int i = 0; i < 600; ++i)
            sharedWord(QStringLiteral("word%1").arg(i));
        const QString late = QStringLiteral("LATECOMER");
        EXPECT_EQ(sharedWord(ownCopy(late)), late);
        EXPECT_NE(sharedWord(ownCopy(late)).constData(), sharedWord(ownCopy(late)).constData());
        EXPECT_EQ(sharedWord(ownCopy(QStringLiteral("word7"))).constData(),
                  sharedWord(ownCopy(QStringLiteral("word7"))).constData());
    });
}
