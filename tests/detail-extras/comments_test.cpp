// The comments block's model against the stand-in: listing, posting and deleting, who may delete, what a
// failure keeps, and leaving in mid-request.

#include "tests/client/client_fixture.h"

#include "app/detail-extras/comments_model.h"

#include <QJsonDocument>

using namespace orvane;
using namespace orvane::test;

namespace {

class Comments : public ClientFixture
{
protected:
    // The base sets up the service and the client first, and the model needs a title id, so the
    // catalogue is loaded before it. Two titles are required because one test moves on to another
    // title. A failed assertion here keeps the test's body from running.
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
        await(catalog->load({}));
        ASSERT_GE(catalog->titles().size(), 2);
        animeId = catalog->titles().at(0).id;
        model = makeModel();
    }
    // The model was given the scope and the client, so it goes first, then the scope, and the base
    // takes down the client last.
    void TearDown() override
    {
        model.reset();
        outliving.reset();
        ClientFixture::TearDown();
    }

    std::unique_ptr<CommentsModel> makeModel()
    {
        auto made = std::make_unique<CommentsModel>(CommentsModel::Services{*api, *outliving});
        made->setAnimeId(animeId);
        return made;
    }

    QStringList texts() const
    {
        QStringList result;
        for (const CommentRow &row : model->comments()->items())
            result.append(row.comment.text);
        return result;
    }
    // Finds the first row whose text matches exactly and returns a copy, which stays usable after
    // a reload has replaced the rows.
    std::optional<CommentRow> rowWith(const QString &text) const
    {
        for (const CommentRow &row : model->comments()->items()) {
            if (row.comment.text == text)
                return row;
        }
        return std::nullopt;
    }
    // What the service holds for the title, read past the model.
    QStringList serviceTexts()
    {
        // The request goes straight through the client, so a comment the model merely added to its
        // own list would not turn up here.
        const QByteArray body = await(api->request(QStringLiteral("/api/comments"), "GET",
                                                   {{QStringLiteral("animeId"), QString::number(animeId)}}, {}, {}));
        QStringList result;
        for (const NativeComment &comment : parseCommentsReply(body))
            result.append(comment.text);
        return result;
    }
    // Waits until the send has finished, so the caller can check draft, error and list right after
    // it.
    void post(const QString &draft)
    {
        model->setDraft(draft);
        await(model->sendDraft({}));
    }

    std::unique_ptr<TaskScope> outliving = std::make_unique<TaskScope>();
    std::unique_ptr<CommentsModel> model;
    qint64 animeId = 0;
};

} // namespace

TEST_F(Comments, ShowingLoadsTheListSignedOutWithNothingOfTheViewersOwn)
{
    // Showing the block starts the load by itself and gives nothing to await, so the test polls
    // for the result.
    model->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return model->comments()->count() == 3; }));
    EXPECT_FALSE(model->signedIn());
    EXPECT_EQ(model->comments()->at(0).comment.author, QStringLiteral("kestrel_88"));
    // Markup arrives and stays as written.
    EXPECT_TRUE(rowWith(QStringLiteral("<b>Not bold</b> & not a link: <a href=\"https://example.invalid\">click</a>")));
    for (const CommentRow &row : model->comments()->items())
        EXPECT_FALSE(row.own);
    EXPECT_EQ(model->error(), QString());
    EXPECT_FALSE(model->empty());

    // Another title has its own list; one with none is empty.
    model->setAnimeId(catalog->titles().last().id);
    // Both conditions are polled together, as the rows of the first title have to be gone too.
    ASSERT_TRUE(waitUntil([&] { return model->empty() && !model->comments()->count(); }));
}

TEST_F(Comments, TheAuthorPostsAsTypedAndDeletesOnlyTheirOwn)
{
    signInDemo();
    await(model->load({}));
    EXPECT_TRUE(model->signedIn());
    // The service already holds comments for this title, so the later counts are taken relative to
    // this one.
    const qsizetype before = model->comments()->count();

    // The draft goes as typed, cut to 500 characters; the field empties once the service took it.
    post(QStringLiteral("  First <i>impressions</i>  "));
    EXPECT_EQ(model->draft(), QString());
    EXPECT_FALSE(model->busy());
    const auto mine = rowWith(QStringLiteral("  First <i>impressions</i>  "));
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->own);
    EXPECT_EQ(mine->comment.author, api->user()->username);
    // Of 600 letters the service must hold exactly 500.
    post(QString(600, u'z'));
    EXPECT_TRUE(serviceTexts().contains(QString(500, u'z')));
    EXPECT_EQ(model->comments()->count(), before + 2);

    // Someone else's comment is not offered, and the service refuses it anyway.
    const CommentRow other = model->comments()->at(0);
    EXPECT_FALSE(other.own);
    // The call is made although the row is not the viewer's own: the model passes it on, and the
    // refusal shown is the outcome. The list stays as it was.
    await(model->deleteComment(other.comment.id, {}));
    EXPECT_EQ(model->error(), QStringLiteral("You can only delete your own comments."));
    EXPECT_EQ(model->comments()->count(), before + 2);

    // The author's own goes, and the reload clears the error.
    await(model->deleteComment(mine->comment.id, {}));
    // The row was copied before the deletion, so its text can still be looked up.
    EXPECT_FALSE(rowWith(mine->comment.text));
    EXPECT_EQ(model->error(), QString());
    EXPECT_FALSE(serviceTexts().contains(mine->comment.text));
}

TEST_F(Comments, AnotherAccountSeesTheCommentAsSomeoneElses)
{
    signInDemo();
    post(QStringLiteral("by the demo account"));
    const CommentRow demos = *rowWith(QStringLiteral("by the demo account"));
    ASSERT_TRUE(demos.own);

    await(api->signOut({}));
    EXPECT_FALSE(model->signedIn());
    // No load is asked for after signing out, yet the row is no longer own: ownership follows the
    // account, not the moment the list was read.
    EXPECT_FALSE(rowWith(demos.comment.text)->own);
    await(api->registerAccount(QStringLiteral("second"), QStringLiteral("second@instant.test"),
                               QStringLiteral("long enough pass"), {}));
    // Registering also signs the new account in, which the checks below rely on.
    ASSERT_TRUE(api->user());
    EXPECT_FALSE(rowWith(demos.comment.text)->own);
    await(model->deleteComment(demos.comment.id, {}));
    EXPECT_EQ(model->error(), QStringLiteral("You can only delete your own comments."));
    // The refused deletion must not have removed anything on the service's side.
    EXPECT_TRUE(serviceTexts().contains(demos.comment.text));
}

TEST_F(Comments, AFailedSendKeepsTheDraftAndTheList)
{
    signInDemo();
    await(model->load({}));
    const QStringList before = texts();
    // The three replies fail in different ways: an error status whose own sentence is shown, valid
    // JSON that is not an object, and a body that is not JSON. The last two come with status 200,
    // so the status alone does not decide.
    const struct
    {
        Fault fault;
        QString error;
    } cases[] = {
        {{.path = QStringLiteral("/api/comments"),
          .status = 503,
          .body = QByteArray(R"({"error":"Comments are resting."})")},
         QStringLiteral("Comments are resting.")},
        {{.path = QStringLiteral("/api/comments"), .status = 200, .body = QByteArray("[]")},
         QStringLiteral("Unsupported server response.")},
        {{.path = QStringLiteral("/api/comments"), .status = 200, .body = QByteArray("<html>")},
         QStringLiteral("The server's reply could not be read.")},
    };
    for (const auto &c : cases) {
        standin->setFault(c.fault);
        post(QStringLiteral("Worth keeping"));
        EXPECT_EQ(model->error(), c.error);
        EXPECT_EQ(model->draft(), QStringLiteral("Worth keeping"));
        EXPECT_FALSE(model->busy());
        // The kept draft can be sent again at once, as neither the error nor a stuck busy state
        // blocks it.
        EXPECT_TRUE(model->canSend());
        EXPECT_EQ(texts(), before);
        // Cleared inside the loop, so that one case's reply cannot answer the next.
        standin->clearFaults();
    }
    // A draft of white space cannot be sent; one letter can.
    model->setDraft(QStringLiteral(" \n "));
    EXPECT_FALSE(model->canSend());
    model->setDraft(QStringLiteral("k"));
    EXPECT_TRUE(model->canSend());
    // A good load clears the error.
    await(model->load({}));
    EXPECT_EQ(model->error(), QString());
}

TEST_F(Comments, LeavingWhileLoadingShowsNoErrorAndTheNextShowingLoadsAfresh)
{
    // The fault is used up by the first request, so the second showing gets a normal reply.
    standin->setFault({.path = QStringLiteral("/api/comments"), .hang = true, .times = 1});
    model->setShown(true);
    QTest::qWait(150); // the load is on its way to the hanging stand-in
    model->setShown(false);
    QTest::qWait(100); // an error of the stopped load would show within this stretch
    EXPECT_EQ(model->error(), QString());
    // A stopped load counts as neither loading nor failed; the block simply has nothing.
    EXPECT_TRUE(model->empty());
    model->setShown(true);
    EXPECT_TRUE(waitUntil([&] { return model->comments()->count() == 3; }));
    EXPECT_EQ(model->error(), QString());
}

TEST_F(Comments, ASendOutlivesItsBlockAndThenChangesNothing)
{
    signInDemo();
    // The delay keeps the request on its way while the model is destroyed below.
    standin->setFault({.path = QStringLiteral("/api/comments"), .delayMs = 300});
    model->setDraft(QStringLiteral("sent while leaving"));
    // Started without waiting, unlike post(), so that the model can go in mid-request.
    model->send();
    EXPECT_TRUE(model->busy());
    EXPECT_FALSE(model->canSend());
    model.reset(); // the viewer left the title
    unwind();
    standin->clearFaults();
    model = makeModel();
    // The comment reaches the service although the model that sent it is gone, because the send
    // runs in the fixture's scope.
    EXPECT_TRUE(waitUntil([&] { return serviceTexts().contains(QStringLiteral("sent while leaving")); }));
}
