// Which language is in force: the stored choice, else the desktop's first preferred language; and the
// fixed table of Hungarian labels; a counted noun in either language.

#include "platform/language.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Runs each test against a settings store of its own: GoogleTest builds a new fixture per test, so
// m_settings starts empty. SetUp hands its address to the language functions, which take no store
// as an argument, and TearDown withdraws it. A test then stores a choice, or fakes the desktop's
// languages, and asks for texts; the choice and the desktop list together decide the answer.
class LanguageTest : public testing::Test
{
protected:
    void SetUp() override { setLanguageSettings(&m_settings); }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the pointer is withdrawn
        // while m_settings still exists. Both this pointer and the faked desktop languages outlive
        // a single call, and without these two lines they would reach the next test in the same
        // process.
        setLanguageSettings(nullptr);
        setPreferredLanguagesForTesting(std::nullopt);
    }
    // Writes the raw text under the key without going through setAppLanguage, so a test can also
    // store values that no AppLanguage stands for, such as "japanese".
    void store(const QString &value) { m_settings.setText(QLatin1String(languageKey), value); }

    Settings m_settings{QString()}; // in memory only
};

// Every label of the table with its Hungarian text, as the screens use them.
const std::pair<const char *, const char *> translations[] = {
    {"Home", "Főoldal"},
    {"For You", "Neked"},
    {"Search", "Keresés"},
    {"HU Subs", "HU Felirat"},
    {"Seasonal", "Szezon"},
    {"Subtitles", "Feliratok"},
    {"Alerts", "Értesítések"},
    {"Downloads", "Letöltések"},
    {"Profile", "Profil"},
    {"Orvane Lab", "Orvane Lab"},
    {"Settings", "Beállítások"},
    {"New in Hungarian", "Új magyar feliratok"},
    {"Home Screen widget", "Kezdőképernyő widget"},
    {"FAQ", "GYIK"},
    {"Privacy Policy", "Adatvédelem"},
    {"DMCA", "DMCA"},
    {"Contact", "Kapcsolat"},
    {"Sign out", "Kijelentkezés"},
    {"Browse", "Tallózás"},
    {"Your library", "Könyvtárad"},
    {"Language", "Nyelv"},
    {"App language", "App nyelve"},
    {"System \u2014 follows the phone", "Eszköz \u2014 a telefon nyelve"},
    {"Include adult content", "Felnőtt tartalom megjelenítése"},
    {"Show intro skip", "Intro átugrás megjelenítése"},
    {"Show outro skip", "Outro átugrás megjelenítése"},
    {"Automatically play next episode", "Következő epizód automatikus lejátszása"},
    {"Catalog", "Katalógus"},
    {"Local history", "Helyi előzmények"},
    {"Clear watch history", "Előzmények törlése"},
    {"Build", "Verzió"},
    {"What's new", "Újdonságok"},
    {"Continue", "Folytatás"},
    {"Version", "Verzió"},
    {"Title or original name", "Cím vagy eredeti név"},
    {"Genre", "Műfaj"},
    {"Sort", "Rendezés"},
    {"All genres", "Összes műfaj"},
    {"Trending", "Felkapott"},
    {"Score", "Pontszám"},
    {"Popularity", "Népszerűség"},
    {"Updated", "Frissített"},
    {"Load more", "Továbbiak"},
    {"No titles found", "Nincs találat"},
    {"Format", "Formátum"},
    {"All formats", "Összes formátum"},
    {"Play episode", "Lejátszás"},
    {"Remind me in 1 hour", "Emlékeztess 1 óra múlva"},
    {"Mute this series", "Sorozat némítása"},
};
// Adding or dropping a row stops the build until this count is changed too. It counts only the
// rows above, so a label known to translateText but not listed here goes unnoticed.
static_assert(std::size(translations) == 49);

} // namespace

// Goes through the same rows twice, once per stored language. "DMCA" and "Orvane Lab" read the
// same in both, so those two rows cannot tell a translated label from an untouched one. "Build"
// and "Version" share one Hungarian text, so the table cannot be read backwards.
TEST_F(LanguageTest, EveryLabelOfTheTableTranslatesAndOnlyInHungarian)
{
    store(QStringLiteral("hungarian"));
    for (const auto &[english, hungarian] : translations)
        EXPECT_EQ(translateText(QString::fromUtf8(english)), QString::fromUtf8(hungarian)) << english;

    store(QStringLiteral("english"));
    for (const auto &[english, hungarian] : translations)
        EXPECT_EQ(translateText(QString::fromUtf8(english)), QString::fromUtf8(english)) << english;
}

TEST_F(LanguageTest, TextsOutsideTheTableComeBackUnchanged)
{
    store(QStringLiteral("hungarian"));
    // Near misses of real labels, since a label has to match exactly: other case, a trailing
    // space, a plain hyphen with the sentence cut short, and "Play Episode" against the table's
    // "Play episode". The empty text must come back empty.
    for (const char *text : {"home", "Home ", "SEARCH", "System - follows the phone", "", "Play Episode"})
        EXPECT_EQ(translateText(QString::fromUtf8(text)), QString::fromUtf8(text)) << '"' << text << '"';
}

TEST_F(LanguageTest, ACountedNounIsSingularForOneInEnglishAndAlwaysInHungarian)
{
    const auto episodes = [](qint64 count) {
        return countedNoun(count, QStringLiteral("episode"), QStringLiteral("episodes"), QStringLiteral("r\u00e9sz"));
    };
    // Leaves out the Hungarian form, which countedNoun allows; the end of this test shows what
    // that means when Hungarian is in force.
    const auto keys = [](qint64 count) { return countedNoun(count, QStringLiteral("key"), QStringLiteral("keys")); };
    store(QStringLiteral("english"));
    const struct
    {
        qint64 count;
        // Only exactly 1 is singular in English. Neither the size without its sign nor the last
        // digit counts: -1 gives "-1 episodes" and 11 gives "11 episodes".
        const char *english;
    } cases[] = {{0, "0 episodes"}, {1, "1 episode"}, {2, "2 episodes"}, {-1, "-1 episodes"}, {11, "11 episodes"}};
    for (const auto &c : cases)
        EXPECT_EQ(episodes(c.count), QString::fromUtf8(c.english)) << c.count;
    EXPECT_EQ(keys(1), QStringLiteral("1 key"));

    store(QStringLiteral("hungarian"));
    EXPECT_EQ(episodes(1), QStringLiteral("1 r\u00e9sz"));
    EXPECT_EQ(episodes(5), QStringLiteral("5 r\u00e9sz"));
    // A noun with no Hungarian form stays in English, as the line it stands in does.
    EXPECT_EQ(keys(1), QStringLiteral("1 key"));
    // The English fallback keeps the English rule even while Hungarian is in force: 1 gives "1
    // key" and 3 gives "3 keys".
    EXPECT_EQ(keys(3), QStringLiteral("3 keys"));
}

TEST_F(LanguageTest, TheSystemChoiceFollowsOnlyTheFirstPreferredLanguage)
{
    // Nothing is stored in this test, so the desktop list alone decides. Case, a region and either
    // separator make no difference to "hu", but Hungarian in second place does not count, and an
    // empty list means English.
    const struct
    {
        QStringList preferred;
        bool hungarian;
    } cases[] = {
        {{QStringLiteral("hu-HU"), QStringLiteral("en-US")}, true},
        {{QStringLiteral("HU")}, true},
        {{QStringLiteral("hu_HU")}, true},
        {{QStringLiteral("hu")}, true},
        {{QStringLiteral("en-GB"), QStringLiteral("hu-HU")}, false},
        {{QStringLiteral("de-AT")}, false},
        {{}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.preferred.join(u',').toStdString());
        setPreferredLanguagesForTesting(c.preferred);
        // The choice stays System in every row; appLanguage reports what was chosen,
        // hungarianInForce what it comes to on this desktop.
        EXPECT_EQ(appLanguage(), AppLanguage::System);
        EXPECT_EQ(hungarianInForce(), c.hungarian);
        // "Kezdőlap" is deliberately not the table's "Főoldal" for "Home": bilingualText has to
        // return the text it was given, while translateText below looks its own up.
        EXPECT_EQ(bilingualText(QStringLiteral("Home"), QStringLiteral("Kezdőlap")),
                  c.hungarian ? QStringLiteral("Kezdőlap") : QStringLiteral("Home"));
        EXPECT_EQ(translateText(QStringLiteral("Search")),
                  c.hungarian ? QStringLiteral("Keresés") : QStringLiteral("Search"));
    }
}

TEST_F(LanguageTest, StoredValuesOtherThanTheTwoLanguagesMeanSystem)
{
    const struct
    {
        std::optional<QString> stored;
        AppLanguage expected;
    } cases[] = {
        {QStringLiteral("english"), AppLanguage::English},
        {QStringLiteral("hungarian"), AppLanguage::Hungarian},
        {QStringLiteral("system"), AppLanguage::System},
        {QStringLiteral("Hungarian"), AppLanguage::System},
        {QStringLiteral("japanese"), AppLanguage::System},
        {QString(), AppLanguage::System},
        {std::nullopt, AppLanguage::System},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("<absent>")).toStdString());
        // The rows share one store, so the absent row has to remove the key; otherwise it would
        // read the value left by the row before it.
        if (c.stored)
            store(*c.stored);
        else
            m_settings.remove(QLatin1String(languageKey));
        // A Hungarian desktop, so that each choice shows in the texts too.
        setPreferredLanguagesForTesting(QStringList{QStringLiteral("hu-HU")});
        EXPECT_EQ(appLanguage(), c.expected);
        // On this Hungarian desktop System and Hungarian both give "hu", so this line only sets
        // English apart. The check of appLanguage above is what separates the other two, for
        // instance "Hungarian" with a capital, which counts as System.
        EXPECT_EQ(bilingualText(QStringLiteral("en"), QStringLiteral("hu")),
                  c.expected == AppLanguage::English ? QStringLiteral("en") : QStringLiteral("hu"));
    }
    // A value of another type under the key is no choice either.
    m_settings.setFlag(QLatin1String(languageKey), true);
    EXPECT_EQ(appLanguage(), AppLanguage::System);
}

// No step here reloads or announces anything: setAppLanguage writes to the store, and the next
// call for a text must already follow it.
TEST_F(LanguageTest, AChangeAppliesToTheVeryNextText)
{
    setPreferredLanguagesForTesting(QStringList{QStringLiteral("en-US")});
    EXPECT_EQ(translateText(QStringLiteral("Home")), QStringLiteral("Home"));
    setAppLanguage(AppLanguage::Hungarian);
    EXPECT_EQ(m_settings.text(QLatin1String(languageKey)), QStringLiteral("hungarian"));
    EXPECT_EQ(translateText(QStringLiteral("Home")), QStringLiteral("Főoldal"));
    setAppLanguage(AppLanguage::English);
    EXPECT_EQ(m_settings.text(QLatin1String(languageKey)), QStringLiteral("english"));
    // An English desktop would give "a" under System as well, so it is the stored word checked
    // just before that proves the choice was English.
    EXPECT_EQ(bilingualText(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    setAppLanguage(AppLanguage::System);
    // Going back to System stores a word of its own and does not remove the key.
    EXPECT_EQ(m_settings.text(QLatin1String(languageKey)), QStringLiteral("system"));
}

TEST_F(LanguageTest, WithoutAStoreTheDesktopDecides)
{
    // Undoes what SetUp did, leaving no store to ask. appLanguage must then answer System, and the
    // desktop's "hu" brings in Hungarian. TearDown passing nullptr again changes nothing.
    setLanguageSettings(nullptr);
    setPreferredLanguagesForTesting(QStringList{QStringLiteral("hu")});
    EXPECT_EQ(appLanguage(), AppLanguage::System);
    EXPECT_EQ(translateText(QStringLiteral("Home")), QStringLiteral("Főoldal"));
}
