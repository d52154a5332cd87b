// The gallery as the widget program opens it, against the stand-in: its previews show the empty entries
// without a single request, and its window carries the app's icon as the widgets' windows do.

#include "widgets/host/gallery_model.h"
#include "widgets/host/kind_registry.h"
#include "widgets/host/widget_host.h"

#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include "tests/support/standin_process.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Orvane_Widgets_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_HostPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_KitPlugin)

using namespace orvane::widgets;
using orvane::test::waitUntil;

namespace {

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
        context = std::make_unique<WidgetContext>(WidgetContext{*services, *images});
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

    orvane::test::StandinProcess standin;
    orvane::ManualClock clock{QDateTime::currentDateTimeUtc()};
    orvane::Settings settings{QString()};
    std::unique_ptr<ProviderServices> services;
    ArtworkImages *images = nullptr;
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

TEST_F(Gallery, ItsWindowAndAPlacedWidgetsCarryTheAppIcon)
{
    EXPECT_FALSE(window->icon().isNull());
    PlacedWidget *const placed = host->add(kinds::trending, Family::Small, QPoint(0, 0));
    ASSERT_TRUE(placed && placed->window());
    EXPECT_FALSE(placed->window()->icon().isNull());
}

} // namespace
