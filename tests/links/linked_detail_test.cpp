// The linked-detail sheet's model against the stand-in: loading, errors with retry, and stops.

#include "tests/client/client_fixture.h"

#include "app/links/linked_detail_model.h"

#include <QSignalSpy>

using namespace orvane;
using namespace orvane::test;

namespace {

const QString graphql = QStringLiteral("/graphql");

class LinkedDetail : public ClientFixture
{
protected:
    qint64 knownId()
    {
        await(catalog->load({}));
        return catalog->titles().first().id;
    }
};

} // namespace

TEST_F(LinkedDetail, LoadsEachTimeItIsShownAndKeepsTheTitleMeanwhile)
{
    const qint64 id = knownId();
    LinkedDetailModel model(*catalog);
    model.setAnimeId(id);
    EXPECT_FALSE(model.loaded()); // nothing starts before the view is shown
    model.shown();
    EXPECT_TRUE(model.error().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return model.loaded(); }));
    EXPECT_EQ(model.anime()->id, id);

    // A second showing loads again; the title stays while that load is under way.
    standin->setFault({.host = QStringLiteral("anilist"), .path = graphql, .delayMs = 300, .times = 1});
    QSignalSpy changes(&model, &LinkedDetailModel::animeChanged);
    model.shown();
    EXPECT_TRUE(model.loaded());
    ASSERT_TRUE(waitUntil([&] { return changes.count() == 1; }));
    EXPECT_EQ(model.anime()->id, id);
}

TEST_F(LinkedDetail, AFailureOffersRetryWhichReplacesIt)
{
    const qint64 id = knownId();
    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = graphql,
                       .status = 200,
                       .body = R"({"data":{"Media":null}})",
                       .times = 1});
    LinkedDetailModel model(*catalog);
    model.setAnimeId(id);
    model.shown();
    ASSERT_TRUE(waitUntil([&] { return !model.error().isEmpty(); }));
    EXPECT_EQ(model.error(), QStringLiteral("Anime metadata unavailable."));
    EXPECT_FALSE(model.loaded());

    model.retry();
    EXPECT_TRUE(model.error().isEmpty()); // the progress shows again while the retry runs
    ASSERT_TRUE(waitUntil([&] { return model.loaded(); }));
    EXPECT_EQ(model.anime()->id, id);
    EXPECT_TRUE(model.error().isEmpty());
}

TEST_F(LinkedDetail, ALoadStoppedByHidingOrClosingShowsNothing)
{
    const qint64 id = knownId();
    // A reply that would be an error, late enough to arrive after the view has left the screen.
    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = graphql,
                       .status = 200,
                       .body = R"({"data":{"Media":null}})",
                       .delayMs = 200,
                       .times = 1});
    {
        LinkedDetailModel model(*catalog);
        model.setAnimeId(id);
        model.shown();
        QTest::qWait(50); // the query is on its way, and answered only after the hiding
        model.hidden();
        QTest::qWait(400); // past the stand-in's delay: the late answer shows nothing
        EXPECT_TRUE(model.error().isEmpty());
        EXPECT_FALSE(model.loaded());

        // Closed while it still waits for its reply.
        standin->setFault({.host = QStringLiteral("anilist"), .path = graphql, .hang = true});
        const auto asked = standin->requests(QStringLiteral("anilist"), graphql).size();
        model.shown();
        ASSERT_TRUE(waitUntil([&] { return standin->requests(QStringLiteral("anilist"), graphql).size() > asked; }));
    }
    unwind();
}

TEST_F(LinkedDetail, ANewIdWhileShownReplacesTheLoad)
{
    const qint64 first = knownId();
    const qint64 second = catalog->titles().at(1).id;
    LinkedDetailModel model(*catalog);
    model.setAnimeId(first);
    standin->setFault({.host = QStringLiteral("anilist"), .path = graphql, .delayMs = 400, .times = 1});
    model.shown();
    model.setAnimeId(second);
    ASSERT_TRUE(waitUntil([&] { return model.loaded(); }));
    EXPECT_EQ(model.anime()->id, second);
    QTest::qWait(500); // past the stand-in's delay: the first, slower reply arrives and is dropped
    EXPECT_EQ(model.anime()->id, second);
}
