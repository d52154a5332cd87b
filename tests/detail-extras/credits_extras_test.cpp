// The credits and extras models against the stand-in's AniList: what a title's blocks load, one request
// at a time, what a failure keeps and shows, and the trailer handed to the desktop.

#include "tests/client/client_fixture.h"

#include "app/detail-extras/credits_model.h"
#include "app/detail-extras/extras_model.h"

using namespace orvane;
using namespace orvane::test;

namespace {

class Blocks : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
        await(catalog->load({}));
        ASSERT_FALSE(catalog->titles().isEmpty());
    }

    // A title of the stand-in whose credits run past the collapsed rows, and one whose do not.
    qint64 titleWhere(const std::function<bool(qint64)> &wanted)
    {
        for (const Anime &anime : catalog->titles()) {
            if (wanted(anime.id))
                return anime.id;
        }
        ADD_FAILURE() << "no such title";
        return 0;
    }

    qsizetype anilistRequests() const
    {
        return standin->requests(QStringLiteral("anilist"), QStringLiteral("/graphql")).size();
    }

    // AniList and the proxy both fail with `message` as a GraphQL error.
    void failMetadata(const QByteArray &message)
    {
        const QByteArray body = R"({"errors":[{"message":")" + message + R"("}]})";
        standin->setFault(
            {.host = QStringLiteral("anilist"), .path = QStringLiteral("/graphql"), .status = 200, .body = body});
        standin->setFault({.path = QStringLiteral("/api/metadata/graphql"), .status = 200, .body = body});
    }
};

} // namespace

TEST_F(Blocks, CreditsLoadOnceAndCollapseToTheFirstDozen)
{
    CreditsModel model(*api);
    // The stand-in gives a title 8 + (id % 3) * 5 staff: 18 when the id leaves 2.
    model.setMediaId(titleWhere([](qint64 id) { return id % 3 == 2; }));
    EXPECT_EQ(model.phase(), CreditsModel::Phase::Empty);
    model.setShown(true);
    EXPECT_EQ(model.phase(), CreditsModel::Phase::Loading);
    // A second load while one runs sends nothing.
    await(model.load(model.mediaId(), {}));
    ASSERT_TRUE(waitUntil([&] { return !model.loading(); }));
    EXPECT_EQ(anilistRequests(), 1);
    EXPECT_EQ(model.phase(), CreditsModel::Phase::Filled);
    EXPECT_EQ(model.credits().staff.size(), 18);
    EXPECT_EQ(model.staffModel()->count(), 12);
    EXPECT_FALSE(model.credits().studios.isEmpty());
    EXPECT_EQ(model.studios()->count(), model.credits().studios.size());
    EXPECT_TRUE(model.canExpand());
    EXPECT_EQ(model.toggleLabel(), QStringLiteral("Show full credits"));
    model.toggleExpanded();
    EXPECT_EQ(model.staffModel()->count(), 18);
    EXPECT_EQ(model.castModel()->count(), model.credits().cast.size());
    EXPECT_EQ(model.toggleLabel(), QStringLiteral("Show less"));

    // Shown again with its staff there, the block does not ask again; Retry does.
    model.setShown(false);
    model.setShown(true);
    QTest::qWait(100); // a second query would have reached the stand-in within this stretch
    EXPECT_EQ(anilistRequests(), 1);
    model.retry();
    EXPECT_TRUE(waitUntil([&] { return anilistRequests() == 2 && !model.loading(); }));
}

TEST_F(Blocks, AFailedCreditsLoadKeepsTheListsAndShowsItsSentence)
{
    CreditsModel model(*api);
    model.setMediaId(titleWhere([](qint64 id) { return id % 3 == 0; })); // 8 staff: no toggle
    await(model.load(model.mediaId(), {}));
    EXPECT_FALSE(model.canExpand());
    const CreditsData good = model.credits();

    failMetadata("Field 'staff' is unknown");
    await(model.load(model.mediaId(), {}));
    EXPECT_EQ(model.error(), QStringLiteral("AniList did not return the credits for this title just now. Tap Retry."));
    EXPECT_EQ(model.credits(), good);
    EXPECT_EQ(model.phase(), CreditsModel::Phase::Filled); // the old lists still show

    // Without a list to show, the failure is the block's state; another title starts empty.
    model.setMediaId(titleWhere([&](qint64 id) { return id != model.mediaId(); }));
    EXPECT_EQ(model.phase(), CreditsModel::Phase::Empty);
    await(model.load(model.mediaId(), {}));
    EXPECT_EQ(model.phase(), CreditsModel::Phase::Failed);
    standin->clearFaults();
}

TEST_F(Blocks, ExtrasFillTheShelvesAndTheTrailerOpensOnTheDesktop)
{
    QList<QUrl> opened;
    ExtrasModel model({*api, clock, QUrl(QStringLiteral("https://video.example")), [&](const QUrl &url) {
                           opened.append(url);
                           return true;
                       }});
    EXPECT_FALSE(model.openTrailer()); // nothing to open yet
    // The stand-in relates id % 4 titles, lists the first twice, and gives a trailer unless id % 7 is 3.
    model.setMediaId(titleWhere([](qint64 id) { return id % 4 == 3 && id % 7 != 3; }));
    model.setShown(true);
    ASSERT_TRUE(waitUntil([&] { return model.recommended()->count() > 0; }));
    EXPECT_EQ(model.related()->count(), 3);
    EXPECT_EQ(model.errorLine(), QString());
    ASSERT_TRUE(model.trailer().isValid());
    EXPECT_EQ(model.trailer().host(), QStringLiteral("video.example"));
    EXPECT_EQ(model.trailer().path(), QStringLiteral("/watch"));
    EXPECT_TRUE(model.openTrailer());
    EXPECT_EQ(opened, QList<QUrl>{model.trailer()});

    // A failed reload keeps the shelves and the trailer and says why under them.
    const qsizetype related = model.related()->count();
    const QUrl trailer = model.trailer();
    failMetadata("Not Found.");
    await(model.load(model.mediaId(), {}));
    EXPECT_EQ(model.errorLine(), QStringLiteral("Related metadata: AniList: Not Found."));
    EXPECT_EQ(model.related()->count(), related);
    EXPECT_EQ(model.trailer(), trailer);

    // A reply without a title leaves even the error; a good one clears it.
    standin->clearFaults();
    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = QStringLiteral("/graphql"),
                       .status = 200,
                       .body = QByteArray(R"({"data":{"Media":null}})"),
                       .times = 1});
    await(model.load(model.mediaId(), {}));
    EXPECT_EQ(model.errorLine(), QStringLiteral("Related metadata: AniList: Not Found."));
    await(model.load(model.mediaId(), {}));
    EXPECT_EQ(model.errorLine(), QString());
}

TEST_F(Blocks, LeavingInMidLoadLeavesNothingBehind)
{
    standin->setFault({.host = QStringLiteral("anilist"), .path = QStringLiteral("/graphql"), .hang = true});
    auto credits = std::make_unique<CreditsModel>(*api);
    auto extras = std::make_unique<ExtrasModel>(ExtrasModel::Services{*api, clock, {}, {}});
    credits->setMediaId(catalog->titles().at(0).id);
    extras->setMediaId(catalog->titles().at(0).id);
    credits->setShown(true);
    extras->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return anilistRequests() == 2; }));
    // Hidden: the load stops without an error.
    credits->setShown(false);
    EXPECT_FALSE(credits->loading());
    QTest::qWait(50); // an error of the stopped load would show within this stretch
    EXPECT_EQ(credits->error(), QString());
    // Gone: the stopped loads unwind without touching their owners.
    credits.reset();
    extras.reset();
    unwind();
    standin->clearFaults();
}
