// The watchlist, watch history and AniList sync screens in the real window, each opened alone by its launch
// switch, against the stand-in: loading signed out and signed in, removing history by swipe and by right
// click, and linking AniList with the test as the browser.

#include "flow_support.h"
#include "test_support.h"

#include "app/anilist/anilist_sync_model.h"
#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/library-screens/anilist_models.h"
#include "app/library-screens/anilist_screen.h"
#include "platform/transfer.h"
#include "platform/web_sign_in.h"

#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// A flow over one library screen; `screen` is its launch switch.
class LibraryFlow : public Flow
{
protected:
    QStringList launchArguments() const override { return Flow::launchArguments() << screenSwitch(); }
    virtual QString screenSwitch() const = 0;

    void signIn() { await(root->api().signIn(standin->demoEmail(), standin->demoPassword(), {})); }

    const QList<Anime> &catalogue()
    {
        EXPECT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 3; }));
        return root->catalog().titles();
    }

    void click(const QString &name) { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name)); }

    // F5 from within the page, as a viewer whose keyboard focus is on it.
    void pressF5()
    {
        control(QStringLiteral("watchlist.grid"))->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_F5);
    }
};

class WatchlistFlow : public LibraryFlow
{
protected:
    QString screenSwitch() const override { return QStringLiteral("--screen=Watchlist"); }
};

class HistoryFlow : public LibraryFlow
{
protected:
    QString screenSwitch() const override { return QStringLiteral("--screen=History"); }
};

class HistorySearchFlow : public LibraryFlow
{
protected:
    QString screenSwitch() const override { return QStringLiteral("--screen=HistorySearch"); }
};

class AniListFlow : public LibraryFlow
{
protected:
    QString screenSwitch() const override { return QStringLiteral("--screen=AniList"); }

    void SetUp() override
    {
        LibraryFlow::SetUp();
        root->webSignIn().setOpener([this](const QUrl &page) {
            opened = page;
            return true;
        });
    }

    // The browser: loads the sign-in page without the app's cookies and follows it back to the app.
    void browse()
    {
        ASSERT_TRUE(waitUntil([&] { return opened.isValid(); }));
        Transfer browser;
        const TransferReply page = await(browser.send({.url = opened, .cookies = false}, {}));
        ASSERT_EQ(page.status, 200);
        const QByteArray refresh = page.header("Refresh");
        ASSERT_TRUE(refresh.startsWith("0; url=")) << refresh.toStdString();
        EXPECT_TRUE(root->webSignIn().offer(QUrl(QString::fromUtf8(refresh.mid(7)))));
    }

    qsizetype requests(const char *path) const
    {
        return standin->requests(QStringLiteral("service"), QString::fromLatin1(path)).size();
    }

    QUrl opened;
};

} // namespace

TEST(AniListProfile, IsTheSitesUserPageOfAnIdOfOneOrMore)
{
    const struct
    {
        QString site;
        qint64 id;
        QString profile;
    } cases[] = {
        {QStringLiteral("https://anilist.co"), 5, QStringLiteral("https://anilist.co/user/5")},
        {QStringLiteral("https://anilist.co/"), 5, QStringLiteral("https://anilist.co/user/5")},
        {QStringLiteral("https://127.0.0.1:8443/site"), 42, QStringLiteral("https://127.0.0.1:8443/site/user/42")},
        {QStringLiteral("https://anilist.co"), 0, QString()},
        {QStringLiteral("http://anilist.co"), 5, QString()},
        {QString(), 5, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(anilistProfileUrl(QUrl(c.site), c.id).toString(), c.profile) << c.site.toStdString() << " " << c.id;
}

TEST_F(WatchlistFlow, SignedOutShowsTheLocalFavouritesAndSignedInTheAccountsList)
{
    // Signed out with no favourites: the caption on the local list and the empty state.
    EXPECT_TRUE(control(QStringLiteral("watchlist.local")));
    EXPECT_TRUE(control(QStringLiteral("watchlist.empty")));

    // A favourite of this device shows after a refresh by F5.
    const QList<Anime> titles = catalogue();
    root->library().toggleFavorite(titles.at(0).id);
    pressF5();
    EXPECT_TRUE(control(QStringLiteral("anime.card.%1").arg(titles.at(0).id)));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("watchlist.empty")));

    // Signed in, the account's list is shown and joins the local favourites.
    signIn();
    await(root->api().request(QStringLiteral("/api/watchlist"), "POST", {},
                              QJsonObject{{QStringLiteral("animeId"), titles.at(1).id}}, {}));
    pressF5();
    EXPECT_TRUE(control(QStringLiteral("anime.card.%1").arg(titles.at(1).id)));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("watchlist.local")));
    EXPECT_TRUE(root->library().isFavorite(titles.at(1).id));

    // A failing load keeps the grid under the error; Retry clears it.
    standin->setFault({.path = QStringLiteral("/api/watchlist"), .status = 503, .times = 1});
    pressF5();
    EXPECT_TRUE(control(QStringLiteral("watchlist.error")));
    EXPECT_TRUE(control(QStringLiteral("anime.card.%1").arg(titles.at(1).id)));
    click(QStringLiteral("error.retry"));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("watchlist.error")); }));
}

TEST_F(WatchlistFlow, AsTheFirstScreenOfASignedInLaunchItShowsTheWholeAccountList)
{
    const QList<Anime> titles = catalogue();
    signIn();
    // A favourite of this device that the account holds too, and two titles that only the account holds.
    root->library().toggleFavorite(titles.at(0).id);
    const QList<qint64> account{titles.at(0).id, titles.at(1).id, titles.at(2).id};
    for (const qint64 id : account)
        await(root->api().request(QStringLiteral("/api/watchlist"), "POST", {},
                                  QJsonObject{{QStringLiteral("animeId"), id}}, {}));

    // The next launch opens the watchlist while the saved session is still being checked.
    standin->setFault({.path = QStringLiteral("/api/auth/me"), .delayMs = 500, .times = 1});
    restart();
    for (const qint64 id : account)
        EXPECT_TRUE(control(QStringLiteral("anime.card.%1").arg(id))) << id;
    EXPECT_TRUE(root->api().user());
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("watchlist.local")));
}

// The list makes no row between frames that the search may take away: a title typed a key at a time, then
// "#" that is in none, while the engine holds back what it makes a little at a time, leaves no row asked
// for and none logged as lost.
TEST_F(HistorySearchFlow, ASearchThatEmptiesTheListLeavesNoRowHalfMade)
{
    window->resize(390, 844); // a phone's screen, where the rows run on below the view
    EXPECT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 24; }));
    const QList<Anime> titles = root->catalog().titles();
    ASSERT_TRUE(std::ranges::none_of(titles, [](const Anime &anime) { return anime.title.contains(u'#'); }));
    for (int i = 0; i < 24; ++i)
        root->library().recordWatch(titles.at(i), 1, QStringLiteral("hun"), 60, 1440, false);
    QQuickItem *list = control(QStringLiteral("history.list"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return list->property("contentHeight").toReal() > 2 * list->height(); }));
    ASSERT_TRUE(waitForRest(list));
    QQuickItem *search = control(QStringLiteral("history.search"));
    ASSERT_TRUE(search);
    QMetaObject::invokeMethod(search, "takeFocus");
    ASSERT_TRUE(emptyWhileRowsAreDue(list, 74, [&] {
        for (const QChar character : titles.at(2).title + u'#')
            QTest::keyClick(window, character.toLatin1());
    }));
    EXPECT_TRUE(warnings->seen().isEmpty()) << warnings->seen().join(u'\n').toStdString();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_TRUE(waitUntil([&] { return list->property("count").toInt() == 24; }));
}

// A list drops the rows that scroll above its top; once the title has moved into the bar, the rows still
// reach up to it through the strip where the large title stood.
TEST_F(HistoryFlow, TheRowsScrollUpToTheCollapsedBar)
{
    window->resize(390, 844);
    EXPECT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 24; }));
    const QList<Anime> titles = root->catalog().titles();
    for (int i = 0; i < 24; ++i)
        root->library().recordWatch(titles.at(i), 1, QStringLiteral("hun"), 60, 1440, false);
    QQuickItem *list = control(QStringLiteral("history.list"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return list->property("contentHeight").toReal() > 2 * list->height(); }));
    for (const char *mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        usePalette(mode);
        expectContentUpToTheCollapsedBar(QStringLiteral("history.list"), 300);
    }
}

TEST_F(HistoryFlow, RowsShowTheirLineAndGoBySwipeAndByRightClick)
{
    EXPECT_TRUE(control(QStringLiteral("history.empty")));
    const QList<Anime> titles = catalogue();
    root->library().recordWatch(titles.at(0), 2, QStringLiteral("hun"), 600, 0, true);
    root->library().recordWatch(titles.at(1), 3, QStringLiteral("hun"), 754, 1440, false);
    root->library().recordWatch(titles.at(2), 1, QStringLiteral("hun"), 60, 1440, false);

    // Newest first, with the line.
    ASSERT_TRUE(control(QStringLiteral("history.row.0")));
    EXPECT_EQ(control(QStringLiteral("history.row.0"))->property("text").toString(), titles.at(2).title);
    EXPECT_EQ(control(QStringLiteral("history.row.1"))->property("detail").toString(),
              QStringLiteral("Episode 3 · 12 min · In progress"));

    // A right click offers Remove.
    QTest::mouseClick(window, Qt::RightButton, {}, centreOf(QStringLiteral("history.row.1")));
    ASSERT_TRUE(control(QStringLiteral("menu.remove")));
    click(QStringLiteral("menu.remove"));
    EXPECT_TRUE(waitUntil([&] { return root->library().history().size() == 2; }));
    EXPECT_TRUE(std::ranges::none_of(root->library().history(),
                                     [&](const WatchRecord &record) { return record.anime.id == titles.at(1).id; }));

    // A full swipe to the left removes the row at once.
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("menu.panel")); }));
    const QPoint row = centreOf(QStringLiteral("history.row.0"));
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(window->width() - 20, row.y()));
    for (int x = window->width() - 40; x >= 20; x -= 30)
        QTest::mouseMove(window, QPoint(x, row.y()), 16);
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(20, row.y()), 16);
    EXPECT_TRUE(waitUntil([&] { return root->library().history().size() == 1; }));
    EXPECT_EQ(root->library().history().first().anime.id, titles.at(0).id);
}

TEST_F(AniListFlow, LinksThroughTheBrowserImportsAndUnlinks)
{
    signIn();
    // The first refresh ran signed out; connecting needs no refresh of its own.
    click(QStringLiteral("anilist.connect"));
    browse();
    // The first poll, two seconds on, finds the link made.
    ASSERT_TRUE(
        waitUntil([&] { return control(QStringLiteral("anilist.account")) != nullptr; }, std::chrono::seconds(15)));
    EXPECT_TRUE(textOf(QStringLiteral("anilist.message")).startsWith(QStringLiteral("AniList connected")));
    // A screen reader reads the message that arrived, as it stands.
    EXPECT_EQ(reportedName(window, QStringLiteral("anilist.message")), textOf(QStringLiteral("anilist.message")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("anilist.error")));
    EXPECT_EQ(textOf(QStringLiteral("anilist.status")), QStringLiteral("Connected · two-way sync ready"));

    click(QStringLiteral("anilist.import"));
    EXPECT_TRUE(waitUntil([&] {
        const QString message = textOf(QStringLiteral("anilist.message"));
        return message.endsWith(QStringLiteral(" items imported from AniList."))
            || message == u"Nothing to import yet.";
    }));
    EXPECT_EQ(requests("/api/anilist/sync"), 1);
    EXPECT_TRUE(control(QStringLiteral("anilist.lastImport")));

    // The switch follows the service, not the tap.
    QQuickItem *autosync = control(QStringLiteral("anilist.autosync"));
    ASSERT_TRUE(autosync);
    const bool wasOn = autosync->property("checked").toBool();
    standin->setFault({.path = QStringLiteral("/api/anilist/autosync"), .status = 503, .times = 1});
    click(QStringLiteral("anilist.autosync"));
    EXPECT_TRUE(control(QStringLiteral("anilist.error")));
    EXPECT_EQ(autosync->property("checked").toBool(), wasOn);
    click(QStringLiteral("anilist.autosync"));
    EXPECT_TRUE(waitUntil([&] { return autosync->property("checked").toBool() != wasOn; }));

    click(QStringLiteral("anilist.disconnect"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("anilist.message")) == u"AniList unlinked."; }));
    EXPECT_TRUE(control(QStringLiteral("anilist.connect")));
    EXPECT_EQ(requests("/api/anilist/unlink"), 1);
}

TEST_F(AniListFlow, AWaitingSignInIsCancelledFromTheScreen)
{
    signIn();
    click(QStringLiteral("anilist.connect"));
    ASSERT_TRUE(waitUntil([&] { return root->webSignIn().waiting(); }));
    EXPECT_EQ(textOf(QStringLiteral("anilist.connect")), QStringLiteral("Opening AniList sign-in…"));
    click(QStringLiteral("anilist.cancel"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("anilist.error")) == u"Sign-in cancelled."; }));
    EXPECT_FALSE(root->webSignIn().waiting());
    EXPECT_TRUE(control(QStringLiteral("anilist.connect"))->isEnabled());
    EXPECT_EQ(requests("/api/anilist/device-poll"), 0);
}

TEST_F(AniListFlow, ASignInGoesOnAfterItsScreenCloses)
{
    signIn();
    click(QStringLiteral("anilist.connect"));
    ASSERT_TRUE(waitUntil([&] { return root->webSignIn().waiting(); }));
    // The window goes with its screen; the model stays with the running sign-in.
    CompositionRoot::releaseEngine(engine);
    window = nullptr;
    EXPECT_EQ(root->anilistModels().count(), 1);
    browse();
    EXPECT_TRUE(waitUntil([&] { return root->anilistModels().count() == 0; }, std::chrono::seconds(15)));
    EXPECT_EQ(requests("/api/anilist/device-poll"), 1);
    const QByteArray state = await(root->api().request(QStringLiteral("/api/anilist/state"), "GET", {}, {}, {}));
    EXPECT_TRUE(state.contains("\"linked\":true")) << state.toStdString();
}
