// The desktop's search over a real session bus: a second connection plays the desktop shell and asks the
// provider what the indexer wrote; a chosen result reaches the link router.

#include "test_support.h"

#include "app/links/link_router.h"
#include "app/links/search_routing.h"
#include "app/links/spotlight_indexer.h"
#include "platform/clock.h"
#include "platform/search_provider.h"
#include "platform/settings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

constexpr auto providerInterface = "org.gnome.Shell.SearchProvider2";

Anime anime(qint64 id, const char *title, QStringList genres = {})
{
    Anime a;
    a.id = id;
    a.title = QString::fromUtf8(title);
    a.synopsis = QStringLiteral("About ") + a.title + u'.';
    a.genres = std::move(genres);
    return a;
}

class SearchOverTheBus : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no D-Bus session bus; scripts/test runs these tests inside one";
        ASSERT_TRUE(
            indexer.index({anime(154587, "Sousou no Frieren", {QStringLiteral("Adventure")}),
                           anime(170068, "Frieren Specials"), anime(30, "Kőszívű ember", {QStringLiteral("Drama")}),
                           anime(42, "Ordinary Days", {QStringLiteral("Slice of Life")})},
                          true));
        ASSERT_TRUE(provider.exportOn(QDBusConnection::sessionBus(), path));
        routeSearchResults(provider, router);
        shell = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop-shell")));
        ASSERT_TRUE(shell->isConnected());
        // The calls go through the bus daemon, from one connection to the other.
        ASSERT_NE(shell->baseService(), QDBusConnection::sessionBus().baseService());
    }

    void TearDown() override
    {
        QDBusConnection::sessionBus().unregisterObject(path);
        shell.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop-shell"));
    }

    QDBusMessage call(const char *method, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QDBusConnection::sessionBus().baseService(), path,
                                                              QLatin1String(providerInterface), QLatin1String(method));
        message.setArguments(arguments);
        QDBusPendingCall pending = shell->asyncCall(message, 10000);
        EXPECT_TRUE(test::waitUntil([&] { return pending.isFinished(); })) << method;
        const QDBusMessage reply = pending.reply();
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << method << ": " << reply.errorMessage().toStdString();
        return reply;
    }

    QStringList results(const QStringList &terms)
    {
        const QDBusMessage reply = call("GetInitialResultSet", {terms});
        return reply.arguments().value(0).toStringList();
    }

    QString indexPath = test::testHome() + QStringLiteral("/cache/orvane/search-index.json");
    QString path = SearchProvider::objectPath(QStringLiteral("app.orvane"));
    Settings settings{QString()};
    ManualClock clock;
    SpotlightIndexer indexer{settings, clock, indexPath, QStringLiteral("https://orvane.example")};
    SearchProvider provider{indexPath, QStringLiteral("app.orvane")};
    LinkRouter router{LinkHosts{QStringLiteral("zodozurovov-irizod-adav"), QStringLiteral("orvane.example")}};
    std::unique_ptr<QDBusConnection> shell;
};

} // namespace

TEST_F(SearchOverTheBus, FindsIndexedTitlesByNameGenreAndFixedWords)
{
    EXPECT_EQ(path, QStringLiteral("/app/orvane/SearchProvider"));
    // Titles that begin with the term come first, then those that contain it.
    EXPECT_EQ(results({QStringLiteral("frieren")}),
              (QStringList{QStringLiteral("anime-170068"), QStringLiteral("anime-154587")}));
    EXPECT_EQ(results({QStringLiteral("FRIEREN"), QStringLiteral("sousou")}),
              QStringList{QStringLiteral("anime-154587")});
    // Without case or accents, as people type on a keyboard without Hungarian letters.
    EXPECT_EQ(results({QStringLiteral("koszivu")}), QStringList{QStringLiteral("anime-30")});
    EXPECT_EQ(results({QStringLiteral("drama")}), QStringList{QStringLiteral("anime-30")});
    EXPECT_EQ(results({QStringLiteral("magyar")}).size(), 4);
    EXPECT_EQ(results({QStringLiteral("frieren"), QStringLiteral("nothing")}), QStringList{});
    EXPECT_EQ(results({QStringLiteral("  ")}), QStringList{});
}

TEST_F(SearchOverTheBus, ANarrowerSearchKeepsToThePreviousResults)
{
    const QDBusMessage reply = call("GetSubsearchResultSet",
                                    {QStringList{QStringLiteral("anime-170068"), QStringLiteral("anime-42")},
                                     QStringList{QStringLiteral("frieren")}});
    EXPECT_EQ(reply.arguments().value(0).toStringList(), QStringList{QStringLiteral("anime-170068")});
}

TEST_F(SearchOverTheBus, DescribesTheResultsItIsAskedAbout)
{
    const QDBusMessage reply
        = call("GetResultMetas", {QStringList{QStringLiteral("anime-154587"), QStringLiteral("anime-999")}});
    ASSERT_EQ(reply.arguments().size(), 1);
    const auto metas = qdbus_cast<QList<QVariantMap>>(reply.arguments().front().value<QDBusArgument>());
    ASSERT_EQ(metas.size(), 1) << "an unknown identifier is left out";
    EXPECT_EQ(metas[0].value(QStringLiteral("id")).toString(), QStringLiteral("anime-154587"));
    EXPECT_EQ(metas[0].value(QStringLiteral("name")).toString(), QStringLiteral("Sousou no Frieren"));
    EXPECT_EQ(metas[0].value(QStringLiteral("description")).toString(), QStringLiteral("About Sousou no Frieren."));
    EXPECT_EQ(metas[0].value(QStringLiteral("gicon")).toString(), QStringLiteral("app.orvane"));
}

TEST_F(SearchOverTheBus, AChosenResultOpensItsTitle)
{
    QSignalSpy routed(&router, &LinkRouter::routed);
    call("ActivateResult", {QStringLiteral("anime-154587"), QStringList{QStringLiteral("frieren")}, 0u});
    ASSERT_TRUE(test::waitUntil([&] { return routed.count() == 1; }));
    ASSERT_TRUE(router.link());
    EXPECT_EQ(router.link()->animeId, 154587);

    call("ActivateResult", {QStringLiteral("series-1"), QStringList{}, 0u});
    test::waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(routed.count(), 1);
    EXPECT_EQ(router.link()->animeId, 154587);
}

TEST_F(SearchOverTheBus, AskingForMoreHandsTheTermsToTheApp)
{
    QSignalSpy launched(&provider, &SearchProvider::searchLaunched);
    call("LaunchSearch", {QStringList{QStringLiteral("frieren"), QStringLiteral("2")}, 7u});
    ASSERT_TRUE(test::waitUntil([&] { return launched.count() == 1; }));
    EXPECT_EQ(launched.front().front().toStringList(), (QStringList{QStringLiteral("frieren"), QStringLiteral("2")}));
}

TEST_F(SearchOverTheBus, ANewIndexIsAnsweredAtOnce)
{
    ASSERT_EQ(results({QStringLiteral("ordinary")}), QStringList{QStringLiteral("anime-42")});
    ASSERT_TRUE(indexer.index({anime(7, "Ordinary Nights")}, true));
    EXPECT_EQ(results({QStringLiteral("ordinary")}), QStringList{QStringLiteral("anime-7")});
}
