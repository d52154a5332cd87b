// The remote artworks (covers and round avatars) in a window of their own against the stand-in: a picture
// that came empty is asked for again when the artwork shows again, as a card back in sight or a page shown
// again does.

#include "kit_services.h"
#include "standin_process.h"
#include "test_support.h"

#include "app/kit/remote_images.h"
#include "platform/clock.h"
#include "platform/transfer.h"

#include <QBuffer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)

using namespace orvane;
using namespace orvane::test;

// The artworks that show a remote picture, by their QML type.
class RemoteArtwork : public ::testing::TestWithParam<const char *>
{
};

INSTANTIATE_TEST_SUITE_P(Kit, RemoteArtwork, ::testing::Values("AnimeArtwork", "RoundArtwork"),
                         [](const auto &info) { return std::string(info.param); });

TEST_P(RemoteArtwork, AnEmptyPictureIsAskedForAgainWhenTheArtworkShowsAgain)
{
    test::KitServices services;
    StandinProcess standin;
    Transfer transfer;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QLatin1String(RemoteImageProvider::providerId),
                            new RemoteImageProvider(transfer, services.clock));

    // The cover fails once, then is there.
    QUrl cover = standin.mediaUrl();
    cover.setPath(QStringLiteral("/pictures/flaky.png"));
    QImage art(120, 180, QImage::Format_RGB32);
    art.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    art.save(&buffer, "PNG");
    standin.setFault({.host = QStringLiteral("media"),
                      .path = cover.path(),
                      .status = 200,
                      .body = png,
                      .contentType = QStringLiteral("image/png")});
    standin.setFault({.host = QStringLiteral("media"), .path = cover.path(), .status = 503, .times = 1});
    const auto asked = [&] { return standin.requests(QStringLiteral("media"), cover.path()).size(); };

    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport Orvane.Kit\n"
                                     "Window {\n    width: 200; height: 300; visible: true\n"
                                     "    %1 { objectName: \"art\"; width: 120; height: 180; "
                                     "source: \"%2\" }\n}\n")
                          .arg(QLatin1String(GetParam()), cover.toString(QUrl::FullyEncoded))
                          .toUtf8(),
                      QUrl::fromLocalFile(testHome() + u"/Probe.qml"_qs));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *artwork = window->findChild<QQuickItem *>(u"art"_qs);
    ASSERT_TRUE(artwork);
    QQuickItem *picture = nullptr;
    for (QQuickItem *child : artwork->childItems())
        picture = child->inherits("QQuickImage") ? child : picture;
    ASSERT_TRUE(picture);
    QQuickItem *placeholder = nullptr;
    for (QQuickItem *child : artwork->childItems())
        placeholder = child != picture ? child : placeholder;
    ASSERT_TRUE(placeholder);
    const auto settled = [&] { return picture->property("status").toInt() == 1; }; // Image.Ready
    const auto drawn = [&] { return settled() && picture->property("implicitWidth").toReal() > 0; };

    ASSERT_TRUE(waitUntil([&] { return asked() == 1 && settled(); }));
    EXPECT_FALSE(drawn());
    EXPECT_TRUE(placeholder->isVisible()) << "an empty picture shows the placeholder";
    // Showing it again asks once more, and draws it.
    artwork->setVisible(false);
    artwork->setVisible(true);
    ASSERT_TRUE(waitUntil(drawn));
    EXPECT_EQ(asked(), 2);
    EXPECT_FALSE(placeholder->isVisible());
    // A drawn cover is not asked for again.
    artwork->setVisible(false);
    artwork->setVisible(true);
    unwind();
    EXPECT_TRUE(drawn());
    EXPECT_EQ(asked(), 2);
}
