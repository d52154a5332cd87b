// The kit's views drawn in a window of their own: a cover fills its artwork and a picture that cannot be
// had leaves the placeholder, the hero and the row read as one element, and a tap opens the card's link
// (and nothing without one). No view may log a QML warning.

#include "test_support.h"

#include "tests/widgets/widget_view_test.h"
#include "widgets/kit/card.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_Widgets_KitPlugin)

using namespace orvane::widgets;

namespace {

// These tests draw in real windows, on a display of their own.
[[maybe_unused]] const bool g_usesDisplay = qputenv("ORVANE_TEST_DISPLAY", "1");

class WidgetViews : public orvane::test::WidgetViewTest
{
protected:
    // Shows `type` of the kit alone at `size`, made with `properties`.
    QQuickItem *show(const QString &type, const QVariantMap &properties, QSize size)
    {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Orvane.Widgets.Kit\n%1 {}\n").arg(type).toUtf8(),
                          QUrl(QStringLiteral("qrc:/view.qml")));
        if (component.isError()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
        if (!item) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        return showInWindow(item, size);
    }
    QImage frame()
    {
        orvane::test::waitUntil([] { return false; }, std::chrono::milliseconds(100));
        return window->grabWindow();
    }
};

QString coverFile(QColor colour)
{
    QImage image(60, 84, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(orvane::test::testHome()).filePath(QStringLiteral("cover.png"));
    EXPECT_TRUE(image.save(path));
    return QUrl::fromLocalFile(path).toString();
}

bool near(QColor a, QColor b, int tolerance = 8)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST_F(WidgetViews, ACoverFillsItsArtworkAndWithoutOneThePlaceholderTakesTheAccent)
{
    show(QStringLiteral("OvArtwork"), {{QStringLiteral("picture"), coverFile(QColor(240, 40, 40))}}, {90, 120});
    EXPECT_TRUE(near(frame().pixelColor(45, 60), QColor(240, 40, 40)));

    // No picture: the gradient from the item's accent.
    show(QStringLiteral("OvArtwork"), {{QStringLiteral("rgb"), 0x20c040}}, {90, 120});
    const QImage drawn = frame();
    // Near the top-leading corner the accent shows; the bottom-trailing corner runs to black.
    EXPECT_GT(drawn.pixelColor(3, 3).green(), 150);
    EXPECT_LT(drawn.pixelColor(86, 116).lightness(), 60);
}

TEST_F(WidgetViews, AHeroWithALinkIsOneNamedLinkThatOpensIt)
{
    OvCard card;
    card.key = QStringLiteral("21:5");
    card.title = QStringLiteral("Frieren");
    card.episode = 5;
    card.caption = QStringLiteral("2h ago");
    card.badge = QStringLiteral("new");
    card.link = QStringLiteral("zodozurovov-irizod-adav://anime/21");
    card.showsAction = true;
    QQuickItem *hero
        = show(QStringLiteral("OvHeroBanner"), {{QStringLiteral("card"), QVariant::fromValue(card)}}, {170, 170});
    frame();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(hero);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::Link);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Frieren, episode 5, 2h ago"));
    // Its texts are read only as the card's label, never one by one.
    EXPECT_EQ(face->childCount(), 0);

    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(85, 60));
    EXPECT_EQ(opened, QStringList{card.link});
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(WidgetViews, ARowWithoutALinkIsPlainTextAndATapOpensNothing)
{
    OvCard card;
    card.key = QStringLiteral("9:1");
    card.title = QStringLiteral("Dandadan");
    card.episode = 1;
    card.caption = QStringLiteral("1m ago");
    QQuickItem *row
        = show(QStringLiteral("OvMiniRow"), {{QStringLiteral("card"), QVariant::fromValue(card)}}, {220, 42});
    frame();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(row);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Dandadan, episode 1, 1m ago"));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(WidgetViews, TheEmptyStateOpensItsLinkAndReadsAsOne)
{
    QQuickItem *empty = show(QStringLiteral("OvEmptyState"),
                             {{QStringLiteral("headline"), QStringLiteral("Subtitle radar")},
                              {QStringLiteral("detail"), QStringLiteral("No subtitle published yet.")},
                              {QStringLiteral("link"), QStringLiteral("zodozurovov-irizod-adav://home")}},
                             {170, 170});
    frame();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(empty);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Subtitle radar, No subtitle published yet."));
    EXPECT_EQ(face->childCount(), 0);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(85, 85));
    EXPECT_EQ(opened, QStringList{QStringLiteral("zodozurovov-irizod-adav://home")});
}

} // namespace
