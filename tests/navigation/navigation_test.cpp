// The page stack: which page is shown, that hidden pages stop their work, and the rules of going back.

#include "test_support.h"

#include "app/navigation/file_picker.h"
#include "app/navigation/navigation_install.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "platform/clock.h"
#include "platform/file_chooser.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <optional>

Q_IMPORT_QML_PLUGIN(Orvane_NavigationPlugin)

using namespace orvane;
using namespace orvane::test;

namespace {

// A page whose work while shown is a load that waits on the test's clock.
class LoadingPage : public PageLifecycle
{
public:
    explicit LoadingPage(ManualClock &clock) : m_clock(clock) {}
    int started = 0;
    int finished = 0;

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override
    {
        ++started;
        co_await m_clock.sleep(std::chrono::seconds(1), stop);
        ++finished;
    }

private:
    ManualClock &m_clock;
};

class Stack : public testing::Test
{
protected:
    void SetUp() override
    {
        page.setData("import QtQuick\nItem { required property QtObject lifecycle; "
                     "required property QtObject navigation; property int indexWhenMade: -2; "
                     "Component.onCompleted: indexWhenMade = lifecycle.index }",
                     QUrl::fromLocalFile(QStringLiteral("/Page.qml")));
        ASSERT_TRUE(page.isReady()) << int(page.status()) << page.errorString().toStdString();
        stack.setHost(&host);
        stack.setRootPage(&page);
        stack.setActive(true);
    }

    // Every page is hidden, so every load is stopped; the stopped loads unwind on the next turns.
    void TearDown() override
    {
        stack.setActive(false);
        for (int round = 0; round < 4; ++round)
            settle();
    }

    LoadingPage *push()
    {
        auto *pushed = new LoadingPage(clock);
        EXPECT_EQ(stack.push(&page, pushed), pushed);
        return pushed;
    }

    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QQmlEngine engine;
    QQmlComponent page{&engine};
    QQuickItem host;
    ManualClock clock;
    NavigationStackModel stack;
};

} // namespace

TEST_F(Stack, OnlyTheTopPageOfAnActiveStackIsShown)
{
    ASSERT_EQ(stack.depth(), 1);
    PageLifecycle *root = stack.current();
    EXPECT_TRUE(root->isShown());
    EXPECT_FALSE(stack.canGoBack());

    QStringList events;
    QObject listener; // goes before the fixture hides the pages
    QObject::connect(root, &PageLifecycle::hidden, &listener, [&] { events << QStringLiteral("root hidden"); });
    LoadingPage *detail = new LoadingPage(clock);
    QObject::connect(detail, &PageLifecycle::shown, &listener, [&] { events << QStringLiteral("detail shown"); });
    stack.push(&page, detail);
    // The page that leaves is hidden before the one that arrives is shown.
    EXPECT_EQ(events, (QStringList{QStringLiteral("root hidden"), QStringLiteral("detail shown")}));
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(stack.current(), detail);
    EXPECT_EQ(root->depthFromTop(), 1);
    EXPECT_EQ(detail->index(), 1);
    EXPECT_EQ(host.childItems().last()->property("indexWhenMade").toInt(), 1); // it knew it would slide in

    // A stack that leaves the screen (its tab switched away) hides its top page, and shows it again.
    stack.setActive(false);
    EXPECT_FALSE(detail->isShown());
    EXPECT_FALSE(root->isShown());
    stack.setActive(true);
    EXPECT_TRUE(detail->isShown());
    EXPECT_EQ(detail->timesShown(), 2);

    EXPECT_TRUE(stack.back());
    EXPECT_TRUE(root->isShown());
    EXPECT_FALSE(stack.back()); // the root page stays
    EXPECT_EQ(stack.depth(), 1);
}

TEST_F(Stack, AHiddenPageStopsItsWorkAndStartsItAgainWhenShown)
{
    LoadingPage *under = push();
    ASSERT_EQ(under->started, 1);
    push(); // covers it in mid-load
    clock.advance(std::chrono::seconds(2));
    settle();
    EXPECT_EQ(under->finished, 0) << "a hidden page went on working";

    stack.back();
    EXPECT_EQ(under->started, 2);
    clock.advance(std::chrono::seconds(2));
    EXPECT_TRUE(waitUntil([&] { return under->finished == 1; }));

    // The same for a tab switched away.
    stack.setActive(false);
    stack.setActive(true);
    stack.setActive(false);
    clock.advance(std::chrono::seconds(2));
    settle();
    EXPECT_EQ(under->started, 3);
    EXPECT_EQ(under->finished, 1);
}

TEST_F(Stack, ClosingAPageInMidLoadIsSafe)
{
    QPointer<LoadingPage> closed = push();
    QPointer<QQuickItem> item = host.childItems().last();
    EXPECT_TRUE(stack.back());
    settle();
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(item.isNull());
    // Its load resumes into nothing: under the address sanitizer a touch of the freed page fails here.
    clock.advance(std::chrono::seconds(2));
    settle();
    EXPECT_EQ(clock.sleepers(), 0);

    push();
    push();
    stack.popToRoot();
    EXPECT_EQ(stack.depth(), 1);
    EXPECT_TRUE(stack.current()->isShown());
}

// A sheet's stack moves on from its loading page to what it loaded: every page goes as a popped one does,
// in mid-load too, and the new page is the first one, with nothing to go back to.
TEST_F(Stack, ReplacingEveryPageLeavesTheNewOneAlone)
{
    QPointer<PageLifecycle> root = stack.current();
    QPointer<LoadingPage> loading = push();
    auto *loaded = new LoadingPage(clock);
    EXPECT_EQ(stack.replaceAll(&page, loaded), loaded);
    EXPECT_EQ(stack.depth(), 1);
    EXPECT_FALSE(stack.canGoBack());
    EXPECT_EQ(loaded->index(), 0);
    EXPECT_TRUE(loaded->isShown());
    EXPECT_FALSE(loading->isShown());
    settle();
    EXPECT_TRUE(loading.isNull());
    EXPECT_TRUE(root.isNull());
    clock.advance(std::chrono::seconds(2)); // the stopped load resumes into nothing
    settle();
    EXPECT_EQ(loaded->finished, 1);

    // Without a component the stack's own first page comes back.
    stack.replaceAll(nullptr, nullptr);
    EXPECT_EQ(stack.depth(), 1);
    settle();
    EXPECT_EQ(host.childItems().size(), 1);
}

// A page pushed to load something gives way to what it loaded: the new page takes its place, and going back
// leads to the page under it. Only the top page can be replaced; a refused page is not kept.
TEST_F(Stack, ReplacingTheTopPageKeepsThePagesUnderIt)
{
    PageLifecycle *root = stack.current();
    QPointer<LoadingPage> loading = push();
    QPointer<LoadingPage> loaded = new LoadingPage(clock);
    EXPECT_EQ(stack.replaceTop(loading, &page, loaded), loaded.data());
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(stack.current(), loaded.data());
    EXPECT_TRUE(loaded->isShown());
    EXPECT_EQ(loaded->index(), 1);
    EXPECT_FALSE(root->isShown());
    settle();
    EXPECT_TRUE(loading.isNull());

    QPointer<LoadingPage> refused = new LoadingPage(clock);
    EXPECT_EQ(stack.replaceTop(root, &page, refused), nullptr);
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(stack.current(), loaded.data());
    EXPECT_TRUE(refused.isNull());

    EXPECT_TRUE(stack.back());
    EXPECT_EQ(stack.current(), root);
    EXPECT_TRUE(root->isShown());
}

TEST_F(Stack, KeysGoBackOnlyWhenThereIsSomewhereToGo)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool goesBack;
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, true},     {Qt::Key_Left, Qt::AltModifier, true},
        {Qt::Key_Back, Qt::NoModifier, true},       {Qt::Key_Left, Qt::NoModifier, false},
        {Qt::Key_Escape, Qt::ShiftModifier, false}, {Qt::Key_Return, Qt::NoModifier, false},
    };
    for (const Case &c : cases) {
        push();
        EXPECT_EQ(stack.handleKey(c.key, int(c.modifiers)), c.goesBack) << c.key;
        EXPECT_EQ(stack.depth(), c.goesBack ? 1 : 2) << c.key;
        stack.popToRoot();
    }
    EXPECT_FALSE(stack.handleKey(Qt::Key_Escape, Qt::NoModifier)); // passed on at the root
}

TEST_F(Stack, ABackSwipeGoesBackWhenFarOrFastEnough)
{
    host.setWidth(400);
    struct Case
    {
        qreal offset;
        qreal velocity;
        bool goesBack;
    };
    const Case cases[] = {{100, 0, false}, {150, 0, true}, {30, 900, true}, {30, 500, false}, {0, 2000, false}};
    for (const Case &c : cases) {
        push();
        stack.setDragOffset(c.offset);
        EXPECT_EQ(stack.swiping(), c.offset > 0);
        stack.releaseBackSwipe(c.velocity);
        EXPECT_EQ(stack.depth(), c.goesBack ? 1 : 2) << c.offset << " " << c.velocity;
        EXPECT_EQ(stack.dragOffset(), 0);
        EXPECT_FALSE(stack.swiping());
        stack.popToRoot();
    }
    // The root page does not move.
    stack.setDragOffset(120);
    EXPECT_EQ(stack.dragOffset(), 0);
}

TEST_F(Stack, APageThatPushesWhileBeingMadeStaysUnderThePageItPushed)
{
    QQmlComponent eager(&engine);
    eager.setData("import QtQuick\nItem { required property QtObject lifecycle; required property QtObject navigation\n"
                  "  property Component next: Component { Item { required property QtObject lifecycle;"
                  " required property QtObject navigation } }\n"
                  "  Component.onCompleted: navigation.push(next) }",
                  QUrl::fromLocalFile(QStringLiteral("/Eager.qml")));
    ASSERT_TRUE(eager.isReady()) << eager.errorString().toStdString();
    PageLifecycle *pushing = stack.push(&eager);
    ASSERT_EQ(stack.depth(), 3);
    EXPECT_EQ(pushing->index(), 1);
    EXPECT_FALSE(pushing->isShown());
    EXPECT_EQ(stack.current()->index(), 2);
    EXPECT_TRUE(stack.current()->isShown());
    QList<qreal> order;
    for (QQuickItem *item : host.childItems())
        order << item->z();
    EXPECT_EQ(order, (QList<qreal>{0, 2, 1})); // made in this order, drawn by place
}

// The navigator puts a page on the stack the viewer looks at: the one that became active last and still is.
TEST_F(Stack, TheNavigatorOpensOnTheLastActiveStack)
{
    QTemporaryDir modules;
    ASSERT_TRUE(modules.isValid());
    QDir(modules.path()).mkpath(QStringLiteral("TestPages"));
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile file(modules.path() + QStringLiteral("/TestPages/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("qmldir"), "module TestPages\nTitlePage 1.0 TitlePage.qml\n");
    write(QStringLiteral("TitlePage.qml"),
          "import QtQuick\nItem { required property QtObject lifecycle; required property QtObject navigation }\n");
    engine.addImportPath(modules.path());

    Navigator navigator(nullptr);
    PortalFileChooser chooser;
    NavigationInstall install(navigator, chooser);
    navigator.setEngine(&engine);
    std::vector<Navigator::Request> requests;
    navigator.define(Navigator::Kind::Title, QStringLiteral("TestPages"), QStringLiteral("TitlePage"),
                     [&](const Navigator::Request &request) -> PageLifecycle * {
                         requests.push_back(request);
                         return new PageLifecycle;
                     });
    Anime seed;
    seed.id = 7;
    // This stack became active before the navigator existed: it is unknown, so nothing opens.
    EXPECT_FALSE(navigator.openTitle(seed, 3));

    QQuickItem otherHost;
    NavigationStackModel other;
    other.setHost(&otherHost);
    other.setRootPage(&page);
    other.setActive(true);
    stack.setActive(false);
    stack.setActive(true); // now the last one activated
    ASSERT_TRUE(navigator.openTitle(seed, 3));
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(other.depth(), 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].anime.id, 7);
    EXPECT_EQ(requests[0].episode, 3);

    // Hidden, it hands over to the stack still on screen; an episode below 1 opens at 1.
    stack.setActive(false);
    ASSERT_TRUE(navigator.openTitle(seed, 0));
    EXPECT_EQ(other.depth(), 2);
    EXPECT_EQ(requests.back().episode, 1);
    other.setActive(false);
    EXPECT_FALSE(navigator.openTitle(seed, 1));
    // A kind nobody defined opens nothing.
    other.setActive(true);
    EXPECT_FALSE(navigator.openBrowse(1, QStringLiteral("Drama")));
    // A section with no screen gets an empty page, the same component each time.
    QQmlComponent *empty = navigator.sectionPage(QStringLiteral("Profile"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(navigator.sectionPage(QStringLiteral("Profile")), empty);

    // A named screen opens by its name, with a plain lifecycle unless it has a maker; an unknown name opens
    // nothing and is not offered.
    navigator.defineScreen(QStringLiteral("Settings"), QStringLiteral("TestPages"), QStringLiteral("TitlePage"));
    navigator.defineScreen(QStringLiteral("Made"), QStringLiteral("TestPages"), QStringLiteral("TitlePage"),
                           [&](const Navigator::Request &request) -> PageLifecycle * {
                               requests.push_back(request);
                               return new PageLifecycle;
                           });
    EXPECT_TRUE(navigator.hasScreen(QStringLiteral("Settings")));
    EXPECT_FALSE(navigator.hasScreen(QStringLiteral("Friends")));
    EXPECT_FALSE(navigator.openScreen(QStringLiteral("Friends")));
    const int before = other.depth();
    ASSERT_TRUE(navigator.openScreen(QStringLiteral("Settings")));
    EXPECT_EQ(other.depth(), before + 1);
    ASSERT_NE(other.current(), nullptr);
    const size_t made = requests.size();
    ASSERT_TRUE(navigator.openScreen(QStringLiteral("Made")));
    ASSERT_EQ(requests.size(), made + 1);
    EXPECT_EQ(requests.back().screen, QStringLiteral("Made"));
    EXPECT_EQ(other.depth(), before + 2);
}

// QML's navigator and the file pickers' chooser are the installed ones, and only while the install stands:
// without it QML is told what is missing, rather than handed a navigator of its own with no destinations.
TEST(NavigationInstall, QmlReachesTheNavigatorAndTheChooserOnlyWhileInstalled)
{
    class CountingChooser : public FileChooser
    {
    public:
        int asked = 0;
        void open(const Question &, Reply reply) override
        {
            ++asked;
            reply({Outcome::Cancelled, {}});
        }
    };
    Navigator navigator(nullptr);
    navigator.defineScreen(QStringLiteral("Settings"), {}, {});
    CountingChooser chooser;
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "installed" : "not installed");
        std::optional<NavigationInstall> install;
        if (installed)
            install.emplace(navigator, chooser);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QStringList warnings;
        QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings.append(error.toString());
        });
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Orvane.Navigation\nItem {\n"
                          "  property bool settings: Navigator.hasScreen(\"Settings\")\n"
                          "  property FilePickerModel picker: FilePickerModel {}\n"
                          "  function choose() { picker.open(this) }\n}\n",
                          QUrl(QStringLiteral("file:///Picker.qml")));
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        const int asked = chooser.asked;
        QMetaObject::invokeMethod(object.get(), "choose");
        const QString seen = warnings.join(u'\n');
        EXPECT_EQ(object->property("settings").toBool(), installed);
        EXPECT_EQ(chooser.asked, asked + (installed ? 1 : 0));
        EXPECT_EQ(seen.contains(QStringLiteral("NavigationServices::navigator is asked for with no install")),
                  !installed)
            << seen.toStdString();
        EXPECT_EQ(seen.contains(QStringLiteral("NavigationServices::fileChooser is asked for with no install")),
                  !installed)
            << seen.toStdString();
    }
}
