// The remembered search terms: trimming, the shortest term, de-duplication ignoring case, the cap of
// eight, the order, and what is stored.

#include "app/browse/recent_searches.h"

#include "platform/settings.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace orvane;

TEST(RecentSearches, AddingKeepsTheNewestTermsOnceEach)
{
    struct Case
    {
        const char *name;
        QStringList before;
        const char *term;
        std::optional<QStringList> after; // nothing: the list stays and nothing is written
    };
    // The length is judged after trimming, so "  x  " counts as one character and is refused. It
    // counts characters as a reader sees them: "e" followed by U+0301 is two code points but still
    // one character. A repeat is found ignoring case, its old spelling is removed and the new one
    // goes to the front, so "Bleach" turns naruto, bleach into Bleach, naruto. The cap takes from
    // the end: adding i1 to eight terms drops a1.
    const Case cases[] = {
        {"trimmed", {}, "  sky\n", QStringList{"sky"}},
        {"one character", {"old"}, "x", std::nullopt},
        {"one character in spaces", {"old"}, "  x  ", std::nullopt},
        {"empty", {"old"}, "", std::nullopt},
        {"an accented letter with its mark is one character", {}, "e\u0301", std::nullopt},
        {"two characters", {"old"}, "ab", QStringList{"ab", "old"}},
        {"a repeat moves up in its new case", {"naruto", "bleach"}, "Bleach", QStringList{"Bleach", "naruto"}},
        {"the front term again", {"Bleach", "naruto"}, "bleach", QStringList{"bleach", "naruto"}},
        {"a ninth term drops the oldest",
         {"h1", "g1", "f1", "e1", "d1", "c1", "b1", "a1"},
         "i1",
         QStringList{"i1", "h1", "g1", "f1", "e1", "d1", "c1", "b1"}},
        {"inner spaces stay", {}, "one piece", QStringList{"one piece"}},
    };
    for (const Case &c : cases) {
        Settings settings{QString()};
        // The earlier terms are put in the settings before the store is built, so add has a stored
        // list to work on.
        settings.setList(RecentSearches::key, QJsonArray::fromStringList(c.before));
        RecentSearches store(settings);
        store.add(QString::fromUtf8(c.term));
        // A case without an expected list falls back to the starting one, and both the store and
        // the settings are then compared with it.
        const QStringList expected = c.after.value_or(c.before);
        EXPECT_EQ(store.terms(), expected) << c.name;
        EXPECT_EQ(settings.list(RecentSearches::key), QJsonArray::fromStringList(expected)) << c.name;
    }
}

TEST(RecentSearches, ReadsTheStoredListAsItIs)
{
    Settings settings{QString()};
    // Ten terms, one with outer spaces and two differing only in case: add would not have produced
    // this list, yet reading neither trims, merges nor cuts it.
    const QStringList stored{" spaced ", "dup", "DUP", "1", "2", "3", "4", "5", "6", "7"};
    settings.setList(RecentSearches::key, QJsonArray::fromStringList(stored));
    EXPECT_EQ(RecentSearches(settings).terms(), stored);

    // One element that is not a string voids the whole list, so "ok" is not kept beside the 3. The
    // QJsonValue wrapper is needed to nest the inner array, as plain braces could copy it instead.
    for (const QJsonArray &bad : {QJsonArray{"ok", 3}, QJsonArray{QJsonValue(QJsonArray{"nested"})}}) {
        settings.setList(RecentSearches::key, bad);
        EXPECT_TRUE(RecentSearches(settings).terms().isEmpty());
    }
    settings.setText(RecentSearches::key, QStringLiteral("not a list"));
    RecentSearches wrongKind(settings);
    EXPECT_TRUE(wrongKind.terms().isEmpty());
    // Adding over a value of the wrong kind replaces it with a proper list holding just the new
    // term.
    wrongKind.add(QStringLiteral("fresh"));
    EXPECT_EQ(settings.list(RecentSearches::key), QJsonArray{"fresh"});
}

TEST(RecentSearches, ClearingRemovesTheStoredValue)
{
    Settings settings{QString()};
    RecentSearches store(settings);
    store.add(QStringLiteral("sky"));
    store.clear();
    EXPECT_TRUE(store.terms().isEmpty());
    // The key is gone after clearing, not merely set to an empty list, and a store built
    // afterwards starts with no terms.
    EXPECT_FALSE(settings.contains(RecentSearches::key));
    EXPECT_TRUE(RecentSearches(settings).terms().isEmpty());
}
