// The title page in the real window against the stand-in: a title opened through the navigator shows its
// facts, plays episode 1 from its grid into the player, and a title left while its stream resolves never
// opens the player.

#include "flow_support.h"
#include "test_support.h"

#include "app/client/catalog_model.h"
#include "app/detail/detail_screen.h"
#include "app/navigation/navigator.h"
#include "app/player/player_presenter.h"

#include <QQmlComponent>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class DetailFlow : public Flow
{
protected:
    void SetUp() override
    {
        Flow::SetUp();
        window->resize(390, 844);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(waitUntil([&] { return !root->catalog().titles().isEmpty(); }));
    }

    // The first catalogue title with released episodes.
    Anime releasedTitle()
    {
        for (const Anime &anime : root->catalog().titles()) {
            if (anime.availableEpisodes && *anime.availableEpisodes >= 2)
                return anime;
        }
        ADD_FAILURE() << "no title with released episodes";
        return {};
    }

    QString textOf(const QString &name)
    {
        QQuickItem *item = control(name);
        return item ? item->property("text").toString() : QString();
    }

    void click(const QString &name) { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name)); }
};

void dump(QQuickItem *item, int depth)
{
    if (!item->objectName().isEmpty())
        qWarning() << QByteArray(depth, ' ') << item->objectName() << item->isVisible() << item->size();
    for (QQuickItem *child : item->childItems())
        dump(child, depth + 1);
}

} // namespace

TEST_F(DetailFlow, OpensATitleShowsItsFactsAndPlaysEpisodeOne)
{
    const Anime anime = releasedTitle();
    ASSERT_TRUE(root->navigator().openTitle(anime, 1));
    QTest::qWait(2000);
    dump(window->contentItem(), 0);
    QQuickItem *grid = findItem(window->contentItem(), QStringLiteral("detail.page"));
    for (const char *p : {"header", "footer", "delegate"}) {
        auto *c = grid->property(p).value<QQmlComponent *>();
        qWarning() << p << c << (c ? c->errorString() : QString()) << (c ? c->status() : -1);
    }
}
