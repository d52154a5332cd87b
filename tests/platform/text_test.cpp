// Texts from outside cut to a field's limit: on a grapheme boundary, with an ellipsis only when something
// was left out, and the same when cut again.

#include "platform/text.h"

#include <gtest/gtest.h>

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
