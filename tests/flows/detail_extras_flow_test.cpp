// The blocks under a title in the real window, opened alone by their launch switch, against the stand-in:
// the trailer handed to the desktop, comments shown as written, a comment typed, sent by the keyboard and
// deleted by its author, and a related title opening its own page, whose credits expand.

#include "flow_support.h"
#include "test_support.h"

#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/detail-extras/extras_services.h"
#include "platform/app_info.h"

#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class ExtrasFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=DetailExtras");
    }

    void SetUp() override
    {
        // The desktop's opener is the test's own.
        DetailExtrasServices::openUrl = [this](const QUrl &url) {
            opened.append(url);
            return true;
        };
        Flow::SetUp();
    }

    // The item named `name` on the page at `index` of the stack, scrolled into view.
    QQuickItem *onPage(int index, const QString &name)
    {
        QQuickItem *item = nullptr;
        waitUntil([&] {
            QQuickItem *page = findShownItem(window->contentItem(), QStringLiteral("page.%1").arg(index));
            item = page ? findShownItem(page, name) : nullptr;
            return item && item->width() > 0;
        });
        if (item) {
            // Layouts settle on the next polish: let the page's height follow before scrolling.
            EXPECT_TRUE(waitForRest(item)) << name.toStdString();
            reveal(QStringLiteral("extras.page.%1").arg(index), name);
        }
        return item;
    }

    void click(QQuickItem *item, QPointF at = {})
    {
        ASSERT_TRUE(item);
        const QPointF point = at.isNull() ? QPointF(item->width() / 2, item->height() / 2) : at;
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(point).toPoint());
    }

    QList<QUrl> opened;
};

QQuickItem *childListView(QQuickItem *item)
{
    if (item->inherits("QQuickListView"))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = childListView(child))
            return found;
    }
    return nullptr;
}

} // namespace

TEST_F(ExtrasFlow, TrailerCommentsAndARelatedTitle)
{
    // The trailer goes to the desktop as the video site's watch page.
    click(onPage(0, QStringLiteral("extras.trailer")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].host(), QUrl(trailerSiteUrl()).host());
    EXPECT_EQ(opened[0].path(), QStringLiteral("/watch"));
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("v")).size(), 11);

    // The credits of the first title: studios, staff and cast, with nothing to expand.
    EXPECT_TRUE(onPage(0, QStringLiteral("credits.studios")));
    EXPECT_TRUE(onPage(0, QStringLiteral("credits.cast")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("credits.toggle")));

    // Signed out: the comments, their markup shown as written, and no compose row or Delete.
    QQuickItem *markup = onPage(0, QStringLiteral("comments.text.3"));
    ASSERT_TRUE(markup);
    EXPECT_EQ(markup->property("text").toString(),
              QStringLiteral("<b>Not bold</b> & not a link: <a href=\"https://example.invalid\">click</a>"));
    EXPECT_EQ(markup->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("comments.draft")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("comments.delete.1")));

    // Signed in, a comment is typed, sent from the keyboard, and offered for deletion to its author only.
    await(root->api().signIn(standin->demoEmail(), standin->demoPassword(), {}));
    QQuickItem *draft = onPage(0, QStringLiteral("comments.draft"));
    click(draft);
    ASSERT_TRUE(draft->hasActiveFocus());
    for (const char c : QByteArrayLiteral("Written in the flow"))
        QTest::keyClick(window, c);
    QTest::keyClick(window, Qt::Key_Tab);
    QQuickItem *send = onPage(0, QStringLiteral("comments.send"));
    ASSERT_TRUE(send->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Space);
    // The stand-in's first five comments are there from the start; this one is the sixth.
    QQuickItem *remove = onPage(0, QStringLiteral("comments.delete.6"));
    ASSERT_TRUE(remove);
    EXPECT_EQ(draft->property("text").toString(), QString());
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("comments.delete.1")));
    click(remove);
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("comments.row.6")); }));
    EXPECT_TRUE(findShownItem(window->contentItem(), QStringLiteral("comments.row.1")));

    // A related title opens its own page, whose longer credits expand and collapse.
    QQuickItem *shelf = childListView(onPage(0, QStringLiteral("extras.related")));
    ASSERT_TRUE(shelf);
    click(shelf, QPointF(60, 80));
    QQuickItem *toggle = onPage(1, QStringLiteral("credits.toggle"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->property("text").toString(), QStringLiteral("Show full credits"));
    click(toggle);
    EXPECT_EQ(toggle->property("text").toString(), QStringLiteral("Show less"));
}

// A thread of 10,000 comments: the page makes only the comments in sight, from the first ones to the last.
TEST_F(ExtrasFlow, ALongThreadMakesOnlyTheCommentsInSight)
{
    constexpr int seeded = 10000;
    // Most rows a page of the phone's height holds, with a view's worth ahead and behind.
    constexpr int mostMade = 60;
    ASSERT_TRUE(waitUntil([&] { return !root->catalog().titles().isEmpty(); }));
    standin->seedComments(qint64(root->catalog().titles().first().id), seeded);
    restart();
    QQuickItem *page = control(QStringLiteral("extras.page.0"));
    ASSERT_TRUE(page);
    QQuickItem *list = control(QStringLiteral("comments.list"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return list->property("count").toInt() > seeded; }));
    const auto madeRows = [&] {
        int made = 0;
        for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems())
            made += row->isVisible() && row->objectName().startsWith(u"comments.row.");
        return made;
    };
    reveal(page, QStringLiteral("comments.list"));
    EXPECT_GT(madeRows(), 0);
    EXPECT_LE(madeRows(), mostMade);

    // The page's end shows the thread's last comment.
    const double end = page->property("contentHeight").toDouble() - page->height();
    page->setProperty("contentY", end);
    QQuickItem *last = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, last),
                                  Q_ARG(int, list->property("count").toInt() - 1));
        return last && last->isVisible();
    }));
    ASSERT_TRUE(waitForRest(last));
    const QRectF shown = last->mapRectToItem(page, QRectF(0, 0, last->width(), last->height()));
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), page->height());
    EXPECT_LE(madeRows(), mostMade);
}
