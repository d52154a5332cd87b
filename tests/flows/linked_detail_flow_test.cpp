// A title link in every root: the sheet over the root loads the title and shows its page, a second link
// replaces it, Escape dismisses it and ends the link, an unknown title shows its failure with a Retry
// that asks again, and a link that comes while the player is open waits under it until the player closes.

#include "layout_flow.h"

#include "app/client/catalog_model.h"
#include "app/links/link_grammar.h"
#include "app/links/link_router.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/player/player_presenter.h"
#include "app/shell/linked_detail_sheet.h"
#include "platform/app_info.h"
#include "platform/single_instance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>

#include <numeric>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class LinkedDetailFlow : public LayoutFlow
{
protected:
    void SetUp() override
    {
        LayoutFlow::SetUp();
        if (!HasFatalFailure())
            ASSERT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 2; }));
    }

    bool openLink(qint64 animeId)
    {
        return root->links().open(QUrl(urlScheme() + QStringLiteral("://anime/%1").arg(animeId)));
    }

    // The title shown on the first page of the sheet, once its page is there.
    bool sheetShows(const Anime &anime)
    {
        return waitUntil([&] {
            QQuickItem *stack = findShownItem(window->contentItem(), QStringLiteral("linkedDetail.stack"));
            QQuickItem *title = stack ? findShownItem(stack, QStringLiteral("detail.title")) : nullptr;
            return title && title->property("text").toString() == anime.title;
        });
    }

    NavigationStackModel *sheetStack() { return root->linkedDetail().stack(); }

    qsizetype metadataQueries() const
    {
        return standin->requests(QStringLiteral("anilist"), QStringLiteral("/graphql")).size();
    }
};

} // namespace

TEST_P(LinkedDetailFlow, ALinkShowsItsTitleInASheetThatANewerLinkReplaces)
{
    const Anime first = root->catalog().titles().first();
    const Anime second = root->catalog().titles().last();
    ASSERT_TRUE(openLink(first.id));
    ASSERT_TRUE(sheetShows(first));
    EXPECT_TRUE(root->linkedDetail().sheet()->isPresented());
    // The title is the sheet's first page: nothing to go back to.
    ASSERT_TRUE(sheetStack());
    EXPECT_EQ(sheetStack()->depth(), 1);
    EXPECT_FALSE(findShownItem(control(QStringLiteral("linkedDetail.stack")), QStringLiteral("navigation.back")));

    ASSERT_TRUE(openLink(second.id));
    ASSERT_TRUE(sheetShows(second));
    EXPECT_EQ(sheetStack()->depth(), 1);

    // Escape dismisses the sheet and answers the link.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !root->linkedDetail().sheet()->isPresented(); }));
    EXPECT_FALSE(root->links().link().has_value());
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("linkedDetail.stack")); }));

    // A title the service does not know: its failure with a Retry that asks once more.
    ASSERT_TRUE(openLink(987654321));
    QQuickItem *error = control(QStringLiteral("linkedDetail.error"));
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->property("text").toString().isEmpty());
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("linkedDetail.loading")));
    const qsizetype asked = metadataQueries();
    // The sheet's own Retry: the pages under the sheet may show a failure with a Retry of theirs too.
    // It is clicked once the sheet has slid in and the button has rested inside the window for a while:
    // on a loaded machine two looks a frame apart can find a moving sheet in the same place.
    QQuickItem *retry = findShownItem(error, QStringLiteral("error.retry"));
    ASSERT_TRUE(retry);
    QQuickItem *panel = retry;
    while (panel && panel->objectName() != QStringLiteral("sheet.panel"))
        panel = panel->parentItem();
    ASSERT_TRUE(panel);
    QPointF last(-1, -1);
    QElapsedTimer still;
    still.start();
    ASSERT_TRUE(waitUntil([&] {
        const QPointF at = retry->mapToScene(retry->boundingRect().center());
        if (at != last || panel->property("slide").toReal() != 0 || !window->contentItem()->contains(at))
            still.restart();
        last = at;
        return still.elapsed() > 200;
    }));
    QTest::mouseClick(window, Qt::LeftButton, {}, last.toPoint());
    EXPECT_TRUE(waitUntil([&] { return metadataQueries() > asked; }));
    EXPECT_TRUE(control(QStringLiteral("linkedDetail.error")));

    // A known title after it replaces the failure with its page.
    ASSERT_TRUE(openLink(first.id));
    EXPECT_TRUE(sheetShows(first));
}

TEST_P(LinkedDetailFlow, ALinkWhileThePlayerIsOpenWaitsUnderItUntilItCloses)
{
    const Anime playing = root->catalog().titles().first();
    const Anime linked = root->catalog().titles().last();
    ASSERT_TRUE(root->navigator().openTitle(playing, 1));
    ASSERT_TRUE(waitForRest(QStringLiteral("detail.watch")));
    reveal(QStringLiteral("detail.page"), QStringLiteral("detail.watch"));
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("detail.watch"));
    ASSERT_TRUE(waitUntil([&] { return root->player().isPresenting(); }, 20s));

    ASSERT_TRUE(openLink(linked.id));
    // The player stays on top and keeps its episode; the sheet takes the link, loads its title, and waits.
    ASSERT_TRUE(waitUntil([&] { return !root->linkedDetail().linkId().isEmpty(); }));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_TRUE(root->player().isPresenting());
    EXPECT_FALSE(root->linkedDetail().sheet()->isPresented());
    EXPECT_EQ(root->player().route()->anime->id, playing.id);

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !root->player().isPresenting(); }));
    EXPECT_TRUE(sheetShows(linked));
    EXPECT_TRUE(root->linkedDetail().sheet()->isPresented());
}

// The topmost item drawn at `scenePoint`, however deep: shown, not fully transparent, covering it, and
// drawing something there itself (an empty loader or a plain container over the window draws nothing);
// null when nothing below `item` does.
QQuickItem *topItemAt(QQuickItem *item, QPointF scenePoint)
{
    // Children are drawn by z, then in their order: the last of the highest z is on top.
    const QList<QQuickItem *> children = item->childItems();
    QList<qsizetype> order(children.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return children[a]->z() != children[b]->z() ? children[a]->z() < children[b]->z() : a < b;
    });
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        QQuickItem *child = children[*it];
        if (!child->isVisible() || child->opacity() <= 0 || !child->contains(child->mapFromScene(scenePoint)))
            continue;
        if (QQuickItem *drawn = topItemAt(child, scenePoint))
            return drawn;
    }
    return item->flags().testFlag(QQuickItem::ItemHasContents) ? item : nullptr;
}

bool isWithin(QQuickItem *item, const QString &name)
{
    for (; item; item = item->parentItem()) {
        if (item->objectName() == name)
            return true;
    }
    return false;
}

// A tap on the downloads activity reaches a running app as the desktop hands it the link: Open on the app's
// bus name. Whichever root is shown, the library then lies in front, also over a title sheet.
TEST_P(LinkedDetailFlow, ADownloadsLinkFromTheDesktopShowsTheLibraryInFrontInEveryRoot)
{
    const Anime first = root->catalog().titles().first();
    ASSERT_TRUE(openLink(first.id));
    ASSERT_TRUE(sheetShows(first));

    QDBusConnection desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
    QDBusMessage open
        = QDBusMessage::createMethodCall(appIdentifier(), SingleInstance::objectPath(appIdentifier()),
                                         QStringLiteral("org.freedesktop.Application"), QStringLiteral("Open"));
    open << QStringList{urlScheme() + QStringLiteral("://downloads")} << QVariantMap{};
    QDBusPendingCall pending = desktop.asyncCall(open);
    ASSERT_TRUE(waitUntil([&] { return pending.isFinished(); }));
    EXPECT_FALSE(pending.isError());
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));

    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *library = findShownItem(window->contentItem(), QStringLiteral("downloads.empty"));
        return library
            && isWithin(topItemAt(window->contentItem(), library->mapToScene(library->boundingRect().center())),
                        QStringLiteral("downloads.empty"));
    })) << "the library is not in front";
    EXPECT_FALSE(root->links().downloadsRequested());
}

INSTANTIATE_TEST_SUITE_P(Layouts, LinkedDetailFlow, testing::ValuesIn(flowLayouts), flowLayoutName);
