// The conversation list's rules: the preview, the relative time in abbreviated units and in the chosen
// language, and which texts of the new message sheet's field are searched for.

#include "app/messages/conversation_rows.h"
#include "platform/app_locale.h"
#include "platform/language.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::messages;

TEST(ConversationRows, PreviewMarksTheViewersOwnLatestTextAndShowsACardAsItsCardReads)
{
    struct Case
    {
        bool mine;
        QString last;
        QString preview;
    };
    for (const Case &c : {
             Case{true, "see you", "You: see you"},
             Case{false, "see you", "see you"},
             Case{true, "", "You: "},
             Case{false, "", ""},
             // Cards read as their two lines, without the hint of a tap.
             Case{false, "@ep:21/3#Night", "Night \u00b7 Episode 3"},
             Case{true, "@ep:21/1#A/B#C", "You: A/B#C \u00b7 Episode 1"},
             Case{false, "@ep:21/3", "Episode \u00b7 Episode 3"},
             Case{false, "@party:ab12", "Watch party invite \u00b7 Code AB12"},
             Case{true, "@call:xy", "You: Call started \u00b7 Code XY"},
             Case{false, "@party:", "Watch party invite \u00b7 Code "},
             // Near misses stay the text they are.
             Case{false, "@ep:21#Night", "@ep:21#Night"},
             Case{false, "@EP:21/3#Night", "@EP:21/3#Night"},
             Case{true, " @party:ab12", "You:  @party:ab12"},
             Case{false, "see @call:xy", "see @call:xy"},
         }) {
        ChatThread thread;
        thread.mine = c.mine;
        thread.last = c.last;
        EXPECT_EQ(previewText(thread), c.preview) << c.last.toStdString();
    }
}

TEST(ConversationRows, RelativeTimeTakesTheLargestUnitTheSpanFills)
{
    const QDateTime now(QDate(2026, 5, 20), QTime(12, 0), Qt::UTC);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        qint64 secondsAgo;
        QString text;
    };
    for (const Case &c : {Case{0, "in 0 sec."}, Case{42, "42 sec. ago"}, Case{5 * 60 + 59, "5 min. ago"},
                          Case{3 * 3600, "3 hr. ago"}, Case{86400 + 10, "1 day ago"}, Case{15 * 86400, "2 wk. ago"},
                          Case{400 * 86400, "1 yr. ago"}, Case{-120, "in 2 min."}})
        EXPECT_EQ(relativeTimeText(now.addSecs(-c.secondsAgo), now, english), c.text) << c.secondsAgo;
    // In the viewer's language.
    EXPECT_NE(relativeTimeText(now.addSecs(-7200), now, QLocale(QLocale::Hungarian)), QStringLiteral("2 hr. ago"));
    EXPECT_FALSE(relativeTimeText(now.addSecs(-7200), now, QLocale(QLocale::Hungarian)).isEmpty());
}

TEST(ConversationRows, RelativeTimeIsWrittenInTheAppsLanguage)
{
    Settings settings{QString()}; // in memory only
    setLanguageSettings(&settings);
    const QDateTime now(QDate(2026, 5, 20), QTime(12, 0), Qt::UTC);
    setAppLanguage(AppLanguage::Hungarian);
    struct Case
    {
        qint64 secondsAgo;
        QString text;
    };
    for (const Case &c :
         {Case{31, "31 másodperccel ezelőtt"}, Case{5 * 60 + 59, "5 perccel ezelőtt"},
          Case{3 * 3600, "3 órával ezelőtt"}, Case{86400 + 10, "1 napja"}, Case{15 * 86400, "2 héttel ezelőtt"},
          Case{60 * 86400, "2 hónappal ezelőtt"}, Case{400 * 86400, "1 évvel ezelőtt"}, Case{-120, "2 perc múlva"}})
        EXPECT_EQ(relativeTimeText(now.addSecs(-c.secondsAgo), now, appLocale()), c.text) << c.secondsAgo;

    // On a Hungarian desktop English chosen wins, and following the system writes Hungarian.
    setPreferredLanguagesForTesting(QStringList{QStringLiteral("hu-HU")});
    setAppLanguage(AppLanguage::English);
    EXPECT_TRUE(relativeTimeText(now.addSecs(-31), now, appLocale()).endsWith(u" ago"));
    setAppLanguage(AppLanguage::System);
    EXPECT_EQ(relativeTimeText(now.addSecs(-300), now, appLocale()), QStringLiteral("5 perccel ezelőtt"));
    setPreferredLanguagesForTesting(std::nullopt);
    setLanguageSettings(nullptr);
}

TEST(ConversationRows, RowsKeepTheServicesOrderAndLeaveTheTimeOutWithoutOne)
{
    const QDateTime now(QDate(2026, 5, 20), QTime(12, 0), Qt::UTC);
    ChatThread timed{7, "mira", std::nullopt, "hi", now.addSecs(-600), false, 2};
    ChatThread untimed{3, "bo", std::nullopt, "yo", std::nullopt, true, 0};
    const QList<ConversationRow> rows
        = conversationRows({timed, untimed}, now, QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].thread.id, 7);
    EXPECT_EQ(rows[0].timeText, QStringLiteral("10 min. ago"));
    EXPECT_EQ(rows[1].preview, QStringLiteral("You: yo"));
    EXPECT_EQ(rows[1].timeText, QString());
}

TEST(ConversationRows, ANameIsSearchedOnceTwoCharactersStandBetweenItsSpacesAndTabs)
{
    struct Case
    {
        QString text;
        bool searches;
        bool listsFound;
    };
    for (const Case &c : {Case{"", false, false}, Case{"  \t", false, false}, Case{" m ", false, true},
                          Case{"mi", true, true}, Case{" mi", true, true}, Case{"\tmi\t", true, true},
                          Case{"m\n", true, true}, Case{"e\u0301", false, true}, Case{"e\u0301e", true, true}}) {
        EXPECT_EQ(searches(c.text), c.searches) << c.text.toStdString();
        EXPECT_EQ(listsFound(c.text), c.listsFound) << c.text.toStdString();
    }
}
