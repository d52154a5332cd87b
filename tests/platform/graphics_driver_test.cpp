// The GL driver's preload maps the plugins it is given before the driver and holds them loaded while it
// lasts, so that the QML engine's own loaders, asking for them meanwhile, find them loaded and map nothing.

#include "test_support.h"

#include "platform/graphics_driver.h"

#include <QDir>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

using namespace orvane;

TEST(GraphicsDriverPreload, HoldsThePluginsItIsGivenLoadedWhileItLasts)
{
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        GTEST_SKIP() << "the scene graph does not draw with OpenGL here";
    const QDir folder(QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QStringLiteral("/QtQuick/Templates"));
    const QStringList files = folder.entryList({QStringLiteral("lib*plugin.so")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << folder.path().toStdString();
    const QString plugin = folder.filePath(files.constFirst());
    ASSERT_FALSE(QPluginLoader(plugin).isLoaded());

    GraphicsDriverPreload preload({plugin, QString()});
    ASSERT_TRUE(test::waitUntil([&] { return !preload.loading(); }));
    QPluginLoader engines(plugin);
    EXPECT_TRUE(engines.isLoaded());
    EXPECT_TRUE(engines.load());
    EXPECT_NE(engines.instance(), nullptr);
}
