// The gallery as the widget program opens it, against the stand-in: its previews show the empty entries
// without a single request, its window carries the app's icon as the widgets' windows do, and scrolling it
// up and down for as long as the viewer likes holds no more memory than the first round did.

#include "widgets/core/load_runner.h"
#include "widgets/host/gallery_model.h"
#include "widgets/host/kind_registry.h"
#include "widgets/host/widget_host.h"

#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include "tests/support/standin_process.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

Q_IMPORT_QML_PLUGIN(Orvane_Widgets_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_HostPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_KitPlugin)

using namespace orvane::widgets;
using orvane::test::waitUntil;

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_HOLDS_FREED_MEMORY
#endif
#endif
#ifdef ORVANE_HOLDS_FREED_MEMORY
constexpr bool memoryComparable = false;
#else
constexpr bool memoryComparable = true;
#endif

class Gallery : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Drawn as the widget program draws its windows.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    void SetUp() override
    {
        standin.exportEnvironment();
        orvane::Transfer::trustConfiguredAuthority();
        const QString caches = orvane::test::testHome() + QStringLiteral("/gallery-caches");
        QDir(caches).removeRecursively();
        QDir().mkpath(caches);
        services = std::make_unique<ProviderServices>(
            ProviderServices{clock, WidgetCache(caches), WidgetEndpoints::configured(), {}});
        images = new ArtworkImages; // the engine owns it
        loads = std::make_unique<InProcessLoads>(*services, registeredKinds());
        context = std::make_unique<WidgetContext>(WidgetContext{*services, *images, *loads});
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.addImageProvider(QLatin1String(ArtworkImages::providerId), images);
        host = std::make_unique<WidgetHost>(registeredKinds(), engine, *context, settings);
        host->openGallery();
        window = host->galleryWindow();
        ASSERT_TRUE(window);
        ASSERT_TRUE(waitUntil([&] { return window->isExposed(); }));
        list = window->findChild<QQuickItem *>(QStringLiteral("galleryList"));
        ASSERT_TRUE(list);
    }

    void TearDown() override
    {
        // The window goes before the host and its model, as when the gallery is closed.
        delete window;
        host.reset();
    }

    // One notch of the mouse wheel over the list, down or up, as the viewer turns it; returns once the view
    // has moved for it or stands at the end it was turned towards.
    bool turnWheel(bool down)
    {
        const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        const qreal before = list->property("contentY").toReal();
        QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.setTimestamp(wheelTime += 40);
        QCoreApplication::sendEvent(window, &wheel);
        return waitUntil([&] {
            return list->property("contentY").toReal() != before
                || list->property(down ? "atYEnd" : "atYBeginning").toBool();
        });
    }
    // A round of scrolling: 60 notches down and 60 up, each way until the view comes to rest. Returns how
    // far down the view went, or a negative figure when a step waited in vain.
    qreal scrollRound()
    {
        qreal deepest = 0;
        for (const bool down : {true, false}) {
            for (int notch = 0; notch < notchesPerWay; ++notch) {
                if (!turnWheel(down))
                    return -1;
            }
            if (!waitUntil([&] { return !list->property("moving").toBool(); }, std::chrono::seconds(30)))
                return -1;
            if (down)
                deepest = list->property("contentY").toReal();
        }
        return deepest;
    }

    static constexpr int notchesPerWay = 60;
    static constexpr int laterRounds = 6;
    static constexpr long long allowedGrowthKiB = 16 * 1024;
    // Far above what the gallery holds (about 70 MiB; the sanitizer's build holds several times more).
    static constexpr long long runawayKiB = (memoryComparable ? 1 : 4) * 1024 * 1024;
    quint64 wheelTime = 1000;
    orvane::test::StandinProcess standin;
    orvane::ManualClock clock{QDateTime::currentDateTimeUtc()};
    orvane::Settings settings{QString()};
    std::unique_ptr<ProviderServices> services;
    ArtworkImages *images = nullptr;
    std::unique_ptr<InProcessLoads> loads;
    std::unique_ptr<WidgetContext> context;
    QQmlEngine engine;
    std::unique_ptr<WidgetHost> host;
    QQuickWindow *window = nullptr;
    QQuickItem *list = nullptr;
};

TEST_F(Gallery, PreviewsShowTheEmptyEntriesWithoutARequest)
{
    // A preview that loaded would have its feed answered well within this; none may come.
    EXPECT_FALSE(waitUntil([&] { return !standin.requests().isEmpty(); }, std::chrono::seconds(3)))
        << standin.requests().size() << " requests";
    const auto *model = qobject_cast<GalleryModel *>(list->property("model").value<QObject *>());
    ASSERT_TRUE(model);
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto *timeline = model->index(row).data(GalleryModel::TimelineRole).value<WidgetTimeline *>();
        ASSERT_TRUE(timeline);
        EXPECT_EQ(timeline->loads(), 1) << row; // the empty entry, and nothing after it
        EXPECT_FALSE(timeline->saved()) << row;
    }
    EXPECT_EQ(images->published(), 0);
}

// The visible texts at or below `item`, with where they lie in the window.
void collectShownTexts(QQuickItem *item, QList<std::pair<QString, QRectF>> &into)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        into.append(
            {item->property("text").toString(), item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))});
    for (QQuickItem *child : item->childItems())
        collectShownTexts(child, into);
}

// Each home-screen family's empty entry, as its preview shows it: the wordmark once (the empty state leaves
// it to a layout that heads the widget with it), and every text inside the widget.
TEST_F(Gallery, EachEmptyHomeScreenWidgetShowsTheWordmarkOnceAndKeepsItsTextsInside)
{
    for (const WidgetKind &kind : registeredKinds()) {
        for (const Family family : {Family::Small, Family::Medium, Family::Large, Family::ExtraLarge}) {
            if (!kind.families.contains(family))
                continue;
            SCOPED_TRACE((kind.kind + u' ' + familyName(family)).toStdString());
            std::unique_ptr<WidgetTimeline> timeline(kind.makeTimeline(*context, family, nullptr));
            timeline->showEmpty();
            QQmlComponent component(&engine, kind.view);
            auto *view = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
                {{QStringLiteral("timeline"), QVariant::fromValue(timeline.get())},
                 {QStringLiteral("family"), familyName(family)}}));
            ASSERT_TRUE(view) << component.errorString().toStdString();
            QQuickWindow shown;
            const QSize size = familySize(family);
            shown.resize(size);
            view->setParentItem(shown.contentItem());
            view->setParent(shown.contentItem());
            view->setSize(size);
            shown.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
            QList<std::pair<QString, QRectF>> texts;
            ASSERT_TRUE(waitUntil([&] {
                texts.clear();
                collectShownTexts(view, texts);
                return !texts.isEmpty();
            }));
            EXPECT_EQ(
                std::count_if(texts.cbegin(), texts.cend(), [](const auto &text) { return text.first == u"ORVANE"; }),
                1);
            const QRectF inside = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(-0.5, -0.5, 0.5, 0.5);
            for (const auto &[text, place] : std::as_const(texts))
                EXPECT_TRUE(inside.contains(place)) << text.toStdString() << " lies at " << place.x() << ", "
                                                    << place.y() << " to " << place.right() << ", " << place.bottom();
        }
    }
}

TEST_F(Gallery, ItsWindowAndAPlacedWidgetsCarryTheAppIcon)
{
    EXPECT_FALSE(window->icon().isNull());
    PlacedWidget *const placed = host->add(kinds::trending, Family::Small, QPoint(0, 0));
    ASSERT_TRUE(placed && placed->window());
    EXPECT_FALSE(placed->window()->icon().isNull());
}

TEST_F(Gallery, ScrollingUpAndDownForManyRoundsHoldsNoMoreMemory)
{
    // Scrolling that runs away does so inside one layout pass of the list, which never returns to this
    // test: a guard beside it ends the run, and the stand-in with it, before it takes the machine's memory.
    const auto standinId = pid_t(standin.processId());
    const std::jthread guard([standinId](std::stop_token stop) {
        while (!stop.stop_requested()) {
            if (orvane::residentMemoryKiB() > runawayKiB) {
                std::fprintf(stderr, "the gallery's scrolling ran away past %lld MiB\n", runawayKiB / 1024);
                ::kill(standinId, SIGKILL);
                std::abort();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // The first round makes every kind of row and preview once: the compiled views, the glyphs, the
    // engine's heap and the allocator's arenas settle there. Every later round makes and drops the same
    // rows again, so what it holds must come back.
    ASSERT_GT(scrollRound(), 0);
    const long long settled = orvane::residentMemoryKiB();
    ASSERT_GT(settled, 0);
    std::string figures;
    long long last = settled;
    for (int round = 0; round < (memoryComparable ? laterRounds : 1); ++round) {
        // Each round takes the view well past the first screens of rows and back, so rows are made and
        // dropped.
        ASSERT_GT(scrollRound(), 2 * list->height()) << "round " << round;
        last = orvane::residentMemoryKiB();
        figures += ' ' + std::to_string(last / 1024);
    }
    if (!memoryComparable)
        GTEST_SKIP() << "the sanitizer holds on to what is freed, so memory is not compared here";
    // Rounds after the first have been seen to end within 2 MiB of it: what is left is the allocator's and
    // the engine's slack, which does not grow with the rounds. A leak of a row's preview for each row made
    // adds megabytes a round (the runaway added a gigabyte), so six rounds of it would pass this bound.
    EXPECT_LT(last - settled, allowedGrowthKiB)
        << "after the first round " << settled / 1024 << " MiB; after each later one (MiB):" << figures;
}

} // namespace
