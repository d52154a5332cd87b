// The Profile tab's rules: level and progress, badges in table order and their colours, the favourites
// showcase, the texts of the statistics and the footer, the draft as stored, and the rows of each section
// by account and by which screens exist.

#include "anime_ids.h"

#include "app/profile/hub_rows.h"
#include "app/profile/profile_rules.h"
#include "platform/language.h"

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::idsOf;

namespace {

// Calls the rule functions directly with small hand-made values, without a client, a store or a
// screen object. Titles carry just an id and a name, and rows are reduced to their ids, so a
// comparison checks both content and order. The row tests change a HubRowContext step by step and
// ask for the rows again after a change, because a list already returned does not follow it. They
// also set the preferred languages, which hold for the whole process, and give them back at their
// end.
Anime title(qint64 id)
{
    Anime anime;
    anime.id = id;
    anime.title = QStringLiteral("T%1").arg(id);
    return anime;
}

QStringList rowIds(const QList<HubRow> &rows)
{
    QStringList ids;
    for (const HubRow &row : rows)
        ids.append(row.id);
    return ids;
}

} // namespace

// A level spans 500 points and counting starts at level 1. For 1234 points two levels are
// complete, which gives level 3, and the remaining 234 of 500 give 0.468. At exactly 500 the next
// level begins with no progress. A negative total counts as zero points, not as a level below the
// first.
TEST(ProfileRules, LevelAndProgress)
{
    const struct
    {
        qint64 xp;
        qint64 level;
        double progress;
    } cases[] = {{0, 1, 0}, {499, 1, 0.998}, {500, 2, 0}, {1234, 3, 0.468}, {-20, 1, 0}};
    for (const auto &c : cases) {
        // Names the points in a failure message, since the cases share the same two checks.
        SCOPED_TRACE(c.xp);
        EXPECT_EQ(levelOf(c.xp).level, c.level);
        EXPECT_DOUBLE_EQ(levelOf(c.xp).progress, c.progress);
    }
}

TEST(ProfileRules, BadgesFollowTheTableAndTheirRarity)
{
    // Earned "series1" before "first": the table puts "first" first.
    const QList<ProfileBadge> earned
        = hubEarnedBadges({QStringLiteral("series1"), QStringLiteral("first"), QStringLiteral("unknown")});
    // The id "unknown" is in no table row and is dropped without a gap. The check is an ASSERT
    // because the lines below index into the list.
    ASSERT_EQ(earned.size(), 2);
    EXPECT_EQ(earned[0].id, QStringLiteral("first"));
    EXPECT_EQ(earned[1].id, QStringLiteral("series1"));
    EXPECT_TRUE(hubEarnedBadges({}).isEmpty());

    const QColor accent(QStringLiteral("#123456"));
    EXPECT_EQ(badgeColor(0, accent), badgeColor(1, accent)); // rarity 0 is cyan like 1
    // The colour for rarity 1 is fixed, while rarity 2 takes whatever accent is passed in.
    EXPECT_NE(badgeColor(1, accent), accent);
    EXPECT_EQ(badgeColor(2, accent), accent);
    // Rarities above 3 share its colour, so a value such as 7 still has one.
    EXPECT_EQ(badgeColor(3, accent), badgeColor(7, accent));
    EXPECT_NE(badgeColor(3, accent), badgeColor(1, accent));
}

TEST(ProfileRules, ShowcaseTakesFavouritesInPoolOrderOnce)
{
    // Title 1 is the one entry here that is not a favourite, and title 2 comes again in the next
    // list to show that a repeat uses up no place.
    const QList<Anime> titles{title(1), title(2), title(3), title(4)};
    const QList<Anime> trending{title(2), title(5), title(6), title(7)};
    const QList<Anime> history{title(8)};
    const QSet<qint64> favourites{8, 7, 6, 5, 4, 3, 2, 99};
    // Seven favourites in the pool (99 in none): the first six in pool order, 2 once.
    EXPECT_EQ(idsOf(favouriteShowcase({titles, trending, {}, history}, favourites)), (QList<qint64>{2, 3, 4, 5, 6, 7}));
    // With the same favourites but no other titles, 8 does appear. Above it was only the limit of
    // six that kept it out, as the seventh match.
    EXPECT_EQ(idsOf(favouriteShowcase({{}, {}, {}, history}, favourites)), (QList<qint64>{8}));
    EXPECT_TRUE(favouriteShowcase({{}, {}, {}, {}}, favourites).isEmpty());
    EXPECT_TRUE(favouriteShowcase({titles}, {}).isEmpty());
}

TEST(ProfileRules, Texts)
{
    // The input is in seconds: 5400 / 3600 = 1.5, with one decimal kept even for zero.
    EXPECT_EQ(watchHoursText(5400), QStringLiteral("1.5 h"));
    EXPECT_EQ(watchHoursText(0), QStringLiteral("0.0 h"));
    // A time that is not a number is shown as zero, so "nan" never reaches the statistics.
    EXPECT_EQ(watchHoursText(std::nan("")), QStringLiteral("0.0 h"));
    EXPECT_EQ(currentLayoutText(OrvaneLayoutMode::WidePhone), QStringLiteral("Current layout: Wide phone"));
    EXPECT_EQ(currentLayoutText(OrvaneLayoutMode::Pad), QStringLiteral("Current layout: Pad"));
    EXPECT_EQ(versionFooterText(QStringLiteral("3.1"), QStringLiteral("77"), OrvaneLayoutMode::WidePhone),
              QStringLiteral("OrvaneAnime 3.1 (77) \u00b7 Wide phone layout \u00b7 Qt Quick + libmpv\n"
                             "Unsigned builds require signing before installation."));
    // Version and build are replaced separately when empty, hence the word twice.
    EXPECT_TRUE(versionFooterText({}, {}, OrvaneLayoutMode::Phone)
                    .startsWith(QStringLiteral("OrvaneAnime Unknown (Unknown) \u00b7 Phone layout")));
    EXPECT_EQ(collectionCountText(12, 190), QStringLiteral("12/190"));
    // With everything owned the count equals the number of decorations there are, so this figure
    // has to change together with the set of decorations.
    EXPECT_EQ(ownedDecorationCount([](const QString &) { return true; }), 190);
    EXPECT_EQ(ownedDecorationCount([](const QString &) { return false; }), 0);
    // Nothing worn is stored as the word "none", not as an empty text. Other drafts pass through
    // unchanged.
    EXPECT_EQ(storedDraft({}), QStringLiteral("none"));
    EXPECT_EQ(storedDraft(QStringLiteral("a|b")), QStringLiteral("a|b"));
    EXPECT_EQ(contactLink(QStringLiteral("help@orvane.example")), QStringLiteral("mailto:help@orvane.example"));
    // In a mailto link the part after a question mark is read as fields of the mail, such as its
    // body. An address of this form gives no link at all.
    EXPECT_EQ(contactLink(QStringLiteral("a@b.c?body=x")), QString());
    EXPECT_EQ(contactLink({}), QString());
}

TEST(HubRows, RowsFollowTheAccountAndTheScreensThatExist)
{
    // Fixes the language so that the outcome does not depend on the machine the test runs on.
    setPreferredLanguagesForTesting(QStringList{QStringLiteral("en")});
    QSet<QString> built{QStringLiteral("CreditShop"),  QStringLiteral("Statistics"), QStringLiteral("Watchlist"),
                        QStringLiteral("EditProfile"), QStringLiteral("AniList"),    QStringLiteral("Settings"),
                        QStringLiteral("Lab"),         QStringLiteral("Information")};
    // The callback holds a reference to the set above, so screens inserted into it later are seen
    // by this same context without building a new one.
    HubRowContext context{false, [&](const QString &name) { return built.contains(name); },
                          QStringLiteral("mailto:help@orvane.example")};
    // EditProfile is among the existing screens, yet its row is missing: it needs an account too.
    // The decorations row appears without a screen of its own name in the set.
    EXPECT_EQ(rowIds(creditsRows(context)), (QStringList{"profile.shop", "profile.decorations", "profile.stats"}));
    EXPECT_EQ(rowIds(libraryRows(context)), (QStringList{"profile.watchlist"}));
    // Empty for two different reasons: Friends and Messages have no screen yet, and the profile
    // and AniList rows wait for a sign-in.
    EXPECT_TRUE(communityRows(context).isEmpty());
    EXPECT_EQ(rowIds(exploreRows(context)), (QStringList{"profile.movies"}));
    EXPECT_EQ(rowIds(appRows(context)),
              (QStringList{"profile.lab15", "profile.settings", "profile.faq", "profile.privacy", "profile.dmca",
                           "profile.contact"}));
    // Works on a copy, so the replaced callback does not affect the checks that go on with the
    // first context.
    HubRowContext withManga = context;
    withManga.hasScreen = [](const QString &name) { return name == u"Manga"; };
    EXPECT_EQ(rowIds(exploreRows(withManga)), (QStringList{"profile.movies", "profile.manga"}));

    context.signedIn = true;
    EXPECT_EQ(rowIds(creditsRows(context)),
              (QStringList{"profile.shop", "profile.decorations", "profile.stats", "profile.editProfile"}));
    EXPECT_EQ(rowIds(communityRows(context)), (QStringList{"profile.community.editProfile", "profile.anilist"}));

    // The community rows in their order once their screens exist; the public profile is about the viewer.
    built.insert(QStringLiteral("Friends"));
    built.insert(QStringLiteral("Messages"));
    built.insert(QStringLiteral("PublicProfile"));
    // The viewer's id becomes the subject of the public profile row, as the text "41".
    context.viewerId = 41;
    const QList<HubRow> community = communityRows(context);
    EXPECT_EQ(rowIds(community),
              (QStringList{"profile.friends", "profile.messages", "profile.community.editProfile", "profile.anilist",
                           "profile.publicProfile"}));
    EXPECT_EQ(community[0].trailing, HubRow::Trailing::RequestBadge);
    EXPECT_EQ(community[1].trailing, HubRow::Trailing::UnreadBadge);
    EXPECT_EQ(community[4].target, QStringLiteral("PublicProfile"));
    EXPECT_EQ(community[4].subject, QStringLiteral("41"));
    // Signing out removes the rows about the account, while friends and messages stay, since they
    // depend only on their screens.
    context.signedIn = false;
    EXPECT_EQ(rowIds(communityRows(context)), (QStringList{"profile.friends", "profile.messages"}));
    context.signedIn = true;
    const QList<HubRow> app = appRows(context);
    EXPECT_EQ(rowIds(app),
              (QStringList{"profile.lab15", "profile.settings", "profile.faq", "profile.privacy", "profile.dmca",
                           "profile.contact", "profile.signOut"}));
    // Several rows can lead to one screen; the subject tells it what to show.
    EXPECT_EQ(app[3].target, QStringLiteral("Information"));
    EXPECT_EQ(app[3].subject, QStringLiteral("privacy"));
    EXPECT_EQ(app.last().kind, HubRow::Kind::SignOut);
    EXPECT_EQ(app[0].trailing, HubRow::Trailing::Badge);
    EXPECT_EQ(app[0].badge, QStringLiteral("150"));
    // The contact row's target is the link from the context as it stands, not the name of a
    // screen.
    EXPECT_EQ(app[5].target, QStringLiteral("mailto:help@orvane.example"));

    // Without a contact address the row is left out; the app rows follow the interface language.
    context.contactLink.clear();
    // A tag with a region selects Hungarian just as the bare language would.
    setPreferredLanguagesForTesting(QStringList{QStringLiteral("hu-HU")});
    const QList<HubRow> hungarian = appRows(context);
    EXPECT_EQ(rowIds(hungarian),
              (QStringList{"profile.lab15", "profile.settings", "profile.faq", "profile.privacy", "profile.dmca",
                           "profile.signOut"}));
    EXPECT_EQ(hungarian[2].label, QStringLiteral("GYIK"));
    EXPECT_EQ(hungarian[0].label, QStringLiteral("Orvane Lab")); // as written in both languages
    EXPECT_EQ(hungarian[1].label, QStringLiteral("Be\u00e1ll\u00edt\u00e1sok"));
    // Sign out has moved from index 6 to 5, because the contact row before it is gone.
    EXPECT_EQ(hungarian[5].label, QStringLiteral("Kijelentkez\u00e9s"));
    // The override would otherwise stay in force for later tests in the same process.
    setPreferredLanguagesForTesting(std::nullopt);
}

TEST(HubRows, WhatsNewNamesTheVersionAndTheWidgetHelpFollowsItsScreen)
{
    // The values are given by position: signed out, the screens, no contact link, no viewer id,
    // the version, and What's New available.
    HubRowContext context{
        false, [](const QString &name) { return name == u"WidgetSetup"; }, {}, 0, QStringLiteral("3.1"), true};
    setPreferredLanguagesForTesting(QStringList{QStringLiteral("en")});
    QList<HubRow> app = appRows(context);
    // The lab, settings and information rows are missing because this context knows no screen but
    // WidgetSetup. What's New depends on its flag and not on a screen.
    ASSERT_EQ(rowIds(app), (QStringList{"profile.whatsNew", "widgets.setup"}));
    EXPECT_EQ(app[0].label, QStringLiteral("What's new in 3.1"));
    EXPECT_EQ(app[0].kind, HubRow::Kind::WhatsNew);
    EXPECT_EQ(app[0].symbol, QStringLiteral("party.popper"));
    EXPECT_EQ(app[1].label, QStringLiteral("Home Screen widget"));
    EXPECT_EQ(app[1].target, QStringLiteral("WidgetSetup"));
    setPreferredLanguagesForTesting(QStringList{QStringLiteral("hu-HU")});
    // The labels are finished texts made when the rows are built, so a change of language shows
    // only in a new list.
    app = appRows(context);
    EXPECT_EQ(app[0].label, QStringLiteral("\u00dajdons\u00e1gok: 3.1"));
    EXPECT_EQ(app[1].label, QStringLiteral("Kezd\u0151k\u00e9perny\u0151 widget"));
    // Where nothing can bring What's New back, and without the help screen, neither row shows.
    context.whatsNew = false;
    context.hasScreen = [](const QString &) { return false; };
    EXPECT_TRUE(appRows(context).isEmpty());
    setPreferredLanguagesForTesting(std::nullopt);
}
