// The settings screen over a store of its own: what it shows on a fresh install, that every switch writes
// its key where the player and the catalogue read it, the language picker and what follows it, and the
// clearing of the watch history behind its question.

#include "test_support.h"

#include "app/alerts/alert_records.h"
#include "app/alerts/notification_center.h"
#include "app/client/anime_library.h"
#include "app/settings/settings_screen.h"
#include "platform/clock.h"
#include "platform/language.h"
#include "platform/settings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Runs a SettingsScreen over a real Settings and AnimeLibrary and checks the traffic both ways: a
// setter or choice must reach the store, and a change in the store must reach the screen and its
// signals. SetUp connects the process-wide language lookup to this store and fixes the system
// language, so that a choice made on the screen also changes texts produced elsewhere, such as
// notification actions. The members are built in the order they are declared, before SetUp runs,
// and the screen comes last because it needs the store and the library.
class SettingsScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        setLanguageSettings(&settings);
        setPreferredLanguagesForTesting(QStringList{QStringLiteral("en-GB")});
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the language lookup lets go of the
        // store while it still exists.
        setLanguageSettings(nullptr);
        setPreferredLanguagesForTesting(std::nullopt);
    }

    // Everything but the id and the title made from it is the same on each call, so two different
    // ids give two entries in the history.
    void watch(qint64 id)
    {
        Anime anime;
        anime.id = id;
        anime.title = QStringLiteral("Title %1").arg(id);
        library.recordWatch(anime, 2, QStringLiteral("hun"), 300, 1400, false);
    }

    Settings settings{QString()};
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    AnimeLibrary library{settings, clock};
    SettingsScreen screen{{settings, library}};
};

TEST_F(SettingsScreenTest, AFreshInstallShowsThePlayersDefaultsAndTheSystemLanguage)
{
    EXPECT_TRUE(screen.skip());
    EXPECT_TRUE(screen.skipOutro());
    EXPECT_TRUE(screen.autoNext());
    EXPECT_FALSE(screen.adult());
    EXPECT_EQ(screen.languageIndex(), 0);
    // The label carries both languages at once, so it can be recognised whichever one is active.
    EXPECT_EQ(screen.languageLabels().at(0), QStringLiteral("System · Eszköz"));
    EXPECT_TRUE(settings.keys().isEmpty()) << "showing the screen writes nothing";
}

TEST_F(SettingsScreenTest, EverySwitchWritesItsKeyAtOnceAndFollowsChangesMadeElsewhere)
{
    // Each value is the opposite of the default checked in the test above; setting the default
    // itself would not show that the setter changed what the getter returns.
    const struct
    {
        void (SettingsScreen::*set)(bool);
        bool (SettingsScreen::*get)() const;
        QString key;
        bool value;
    } cases[] = {
        {&SettingsScreen::setSkip, &SettingsScreen::skip, QStringLiteral("player.skipIntro"), false},
        {&SettingsScreen::setSkipOutro, &SettingsScreen::skipOutro, QStringLiteral("player.skipOutro"), false},
        {&SettingsScreen::setAutoNext, &SettingsScreen::autoNext, QStringLiteral("player.autoNext"), false},
        {&SettingsScreen::setAdult, &SettingsScreen::adult, QStringLiteral("catalog.adult"), true},
    };
    for (const auto &c : cases) {
        (screen.*c.set)(c.value);
        // Read directly after the setter, with no event loop in between: a delayed write would
        // fail here.
        EXPECT_EQ(settings.flag(c.key), c.value) << c.key.toStdString();
        EXPECT_EQ((screen.*c.get)(), c.value) << c.key.toStdString();

        // Made only after the screen's own write, so the single signal counted below belongs to
        // the change made in the store.
        QSignalSpy changed(&screen, &SettingsScreen::valuesChanged);
        settings.setFlag(c.key, !c.value); // the player's own switch, say
        EXPECT_EQ(changed.count(), 1) << c.key.toStdString();
        EXPECT_EQ((screen.*c.get)(), !c.value) << c.key.toStdString();
    }
}

TEST_F(SettingsScreenTest, ChoosingMagyarStoresItAndTheTranslatedTextsAndNotificationsFollow)
{
    QSignalSpy texts(&screen, &SettingsScreen::textsChanged);
    EXPECT_EQ(screen.title(), QStringLiteral("Settings"));
    // Checked before the choice as well, so that the Hungarian actions further down are known to
    // come from the change of language.
    EXPECT_TRUE(NotificationCenter::actionsOf(episodeCategory).contains(QStringLiteral("Play episode")));

    screen.chooseLanguage(2);
    EXPECT_EQ(settings.text(QLatin1String(languageKey)), QStringLiteral("hungarian"));
    EXPECT_EQ(screen.languageIndex(), 2);
    // At least one signal is asked for, because one choice may announce the texts more than once.
    EXPECT_GE(texts.count(), 1);
    EXPECT_EQ(screen.title(), QStringLiteral("Beállítások"));
    EXPECT_EQ(screen.skipTitle(), QStringLiteral("Intro átugrás megjelenítése"));
    EXPECT_EQ(screen.languageNote(),
              QStringLiteral("Azonnal érvényesül a tabokon, menükben, beállításokban és az értesítésekben."));
    // The texts shown as written stay.
    EXPECT_EQ(screen.playerHeader(), QStringLiteral("OrvanePlayer"));
    EXPECT_EQ(screen.historyNote(), QStringLiteral("Account watchlists are not deleted."));
    // The next notification already carries its actions in Hungarian.
    const QStringList actions = NotificationCenter::actionsOf(episodeCategory);
    EXPECT_TRUE(actions.contains(QStringLiteral("Lejátszás")));
    EXPECT_TRUE(actions.contains(QStringLiteral("Sorozat némítása")));

    // The choice already made changes nothing.
    QSignalSpy writes(&settings, &Settings::changed);
    // The spy watches the store itself, so a write to any key would count. Repeating index 2
    // writes nothing, and neither does 7, which is beyond the list.
    screen.chooseLanguage(2);
    EXPECT_EQ(writes.count(), 0);
    screen.chooseLanguage(7);
    EXPECT_EQ(writes.count(), 0);
}

TEST_F(SettingsScreenTest, AStoredValueOfNoChoiceSelectsNoneAndCountsAsSystemUntilAChoiceReplacesIt)
{
    settings.setText(QLatin1String(languageKey), QStringLiteral("klingon"));
    // The picker shows no selection instead of pretending that the system entry was chosen,
    // although the app behaves as if it were.
    EXPECT_EQ(screen.languageIndex(), -1);
    EXPECT_EQ(appLanguage(), AppLanguage::System);
    // Index 0 differs from the current -1, so the choice is written even though the language in
    // effect stays the same.
    screen.chooseLanguage(0);
    EXPECT_EQ(settings.text(QLatin1String(languageKey)), QStringLiteral("system"));
    EXPECT_EQ(screen.languageIndex(), 0);
}

TEST_F(SettingsScreenTest, ClearingTheHistoryWaitsForTheQuestionAndKeepsTheFavourites)
{
    watch(11);
    watch(12);
    library.toggleFavorite(11);
    ASSERT_TRUE(settings.contains(AnimeLibrary::historyKey));

    screen.askToClearHistory();
    EXPECT_TRUE(screen.clearQuestion()->isPresented());
    // Cancelling closes the question and leaves both entries. The question has to be asked again
    // before the clearing can be chosen.
    screen.clearQuestion()->choose(QStringLiteral("cancel"));
    EXPECT_FALSE(screen.clearQuestion()->isPresented());
    EXPECT_EQ(library.history().size(), 2);

    screen.askToClearHistory();
    screen.clearQuestion()->choose(SettingsScreen::clearAction);
    EXPECT_FALSE(screen.clearQuestion()->isPresented());
    EXPECT_TRUE(library.history().isEmpty());
    // The key is removed, not overwritten with an empty list. The favourites have a key of their
    // own and are kept in memory and in the store.
    EXPECT_FALSE(settings.contains(AnimeLibrary::historyKey));
    EXPECT_TRUE(library.isFavorite(11));
    EXPECT_TRUE(settings.contains(AnimeLibrary::favoritesKey));

    // An empty history is cleared all the same: a value written meanwhile goes too.
    settings.setList(AnimeLibrary::historyKey, QJsonArray{});
    screen.askToClearHistory();
    screen.clearQuestion()->choose(SettingsScreen::clearAction);
    EXPECT_FALSE(settings.contains(AnimeLibrary::historyKey));
}

} // namespace
