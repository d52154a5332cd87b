// The decoration picker, the credit shop and the statistics in the real window, each opened alone by its
// launch switch: wearing a free decoration and offering a dear one, redeeming a code with the stand-in,
// and showing the statistics, all without a QML warning.

#include "flow_support.h"
#include "test_support.h"

#include "app/client/api_client.h"
#include "app/credits/credit_store.h"
#include "app/decoration-screens/shop_model.h"
#include "app/kit/kit_types.h"
#include "app/navigation/presentation.h"
#include "app/theme/palette_store.h"

#include <QAccessible>
#include <QCursor>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class DecorationFlow : public Flow
{
protected:
    QStringList launchArguments() const override { return Flow::launchArguments() << screenSwitch(); }
    virtual QString screenSwitch() const = 0;

    void click(const QString &name) { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name)); }
    // Enter on a control, as a keyboard user does, wherever the sheet has laid it out.
    void press(const QString &name)
    {
        control(name)->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return);
    }
    // Types as the viewer does, a key at a time.
    void type(const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window, *c);
    }
    // What the window shows at the right edge of the page, `y` from its top, where no card reaches.
    QColor edgeAt(int y) { return window->grabWindow().pixelColor(window->width() - 3, y); }
    // The shop's and the statistics' own backdrop, whatever the palette.
    static bool isBackdrop(const QColor &colour)
    {
        const QColor backdrop = QColor::fromRgbF(0.043f, 0.059f, 0.102f);
        return std::abs(colour.red() - backdrop.red()) <= 3 && std::abs(colour.green() - backdrop.green()) <= 3
            && std::abs(colour.blue() - backdrop.blue()) <= 3;
    }
    // Large title (y 56 to 104), the bar above it and the page below show the backdrop; once the page
    // has scrolled, the bar is the backdrop's too, and where the large title was shows the page again.
    void expectBackdropUnderTheBar(const QString &scroller)
    {
        for (const int y : {30, 80, 240})
            EXPECT_TRUE(isBackdrop(edgeAt(y))) << y << " " << edgeAt(y).name().toStdString();
        QQuickItem *view = control(scroller);
        ASSERT_TRUE(view);
        view->setProperty("contentY", 400); // past the shop's header, which lies above its origin
        ASSERT_TRUE(control(QStringLiteral("navigation.title")));
        EXPECT_LT(edgeAt(30).lightness(), 60) << edgeAt(30).name().toStdString();
        for (const int y : {80, 240})
            EXPECT_TRUE(isBackdrop(edgeAt(y))) << y << " " << edgeAt(y).name().toStdString();
    }
};

class PickerFlow : public DecorationFlow
{
protected:
    QString screenSwitch() const override { return QStringLiteral("--screen=Decorations"); }
};

class ShopFlow : public DecorationFlow
{
protected:
    QString screenSwitch() const override { return QStringLiteral("--screen=CreditShop"); }
    void redeemByMouse();
};

// The same shop in a wide window, where its sheets are centred cards.
class PadShopFlow : public ShopFlow
{
protected:
    QByteArray idiom() const override { return QByteArrayLiteral("pad"); }
};

class StatisticsFlow : public DecorationFlow
{
protected:
    QString screenSwitch() const override { return QStringLiteral("--screen=Statistics"); }
};

} // namespace

TEST_F(PickerFlow, AFreeTileIsWornAndADearOneOffered)
{
    ASSERT_TRUE(control(QStringLiteral("decoration.frame_ocean")));
    EXPECT_EQ(textOf(QStringLiteral("decoration.status")), QStringLiteral("Nothing worn"));
    click(QStringLiteral("decoration.frame_ocean"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("decoration.status")) == QStringLiteral("1 layer on"); }));
    EXPECT_EQ(root->credits().equipped(), QStringLiteral("frame_ocean"));
    EXPECT_EQ(textOf(QStringLiteral("decoration.title")), QStringLiteral("Ocean Frame"));
    // The worn tile's check is drawn in two colours: the mark in the text colour on an accent disc.
    QQuickItem *check
        = findItem(control(QStringLiteral("decoration.frame_ocean")), QStringLiteral("decoration.tile.check"));
    ASSERT_TRUE(check);
    EXPECT_TRUE(waitUntil([&] { return check->isVisible(); }));
    const auto hex = [](QObject *item) { return item->property("color").value<QColor>().name(QColor::HexArgb); };
    EXPECT_EQ(hex(check), KitServices::palette->accent().name(QColor::HexArgb));
    ASSERT_EQ(check->childItems().size(), 1);
    EXPECT_EQ(hex(check->childItems().first()), KitServices::palette->text().name(QColor::HexArgb));

    click(QStringLiteral("decoration.frame_royal"));
    EXPECT_TRUE(waitUntil(
        [&] { return textOf(QStringLiteral("decoration.message")) == QStringLiteral("Royal Frame · 300 credits."); }));
    QQuickItem *buy = control(QStringLiteral("decoration.buy"));
    ASSERT_TRUE(buy);
    EXPECT_FALSE(buy->isEnabled()); // a fresh ledger holds no credits
    click(QStringLiteral("decoration.takeOff"));
    EXPECT_TRUE(
        waitUntil([&] { return textOf(QStringLiteral("decoration.status")) == QStringLiteral("Nothing worn"); }));
}

// The grid makes no tile between frames that a search may take away: a search that empties the grid while
// the engine holds back what it makes a little at a time leaves no tile asked for and none logged as lost.
// On a narrow phone the pair chips keep their whole labels and the owned counter moves under them; on a
// wide window the three share one row.
TEST_F(PickerFlow, ThePairChipsKeepTheirLabelsWholeOnANarrowPhone)
{
    for (const int width : {330, 390, 1280}) {
        SCOPED_TRACE(width);
        window->resize(width, 844);
        QQuickItem *surprise = control(QStringLiteral("decoration.randomize"));
        QQuickItem *match = control(QStringLiteral("decoration.match"));
        QQuickItem *count = control(QStringLiteral("decoration.ownedCount"));
        ASSERT_TRUE(surprise && match && count);
        ASSERT_TRUE(waitUntil([&] { return qAbs(window->contentItem()->width() - width) < 1; }));
        EXPECT_GE(surprise->width(), surprise->implicitWidth());
        EXPECT_GE(match->width(), match->implicitWidth());
        const auto box
            = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        EXPECT_FALSE(box(count).intersects(box(match)));
        EXPECT_FALSE(box(count).intersects(box(surprise)));
        EXPECT_LE(box(count).right(), width);
        EXPECT_EQ(box(count).top() < box(match).bottom(), width > 330);
    }
}

TEST_F(PickerFlow, ASearchThatEmptiesTheGridLeavesNoTileHalfMade)
{
    window->resize(390, 844); // a phone's screen, where the tiles run on below the view
    QQuickItem *grid = control(QStringLiteral("decoration.grid"));
    ASSERT_TRUE(grid && control(QStringLiteral("decoration.frame_ocean")));
    const int tiles = grid->property("count").toInt();
    ASSERT_TRUE(waitUntil([&] { return grid->property("contentHeight").toReal() > 2 * grid->height(); }));
    ASSERT_TRUE(waitForRest(grid));
    QQuickItem *search = control(QStringLiteral("decoration.search"));
    ASSERT_TRUE(search);
    QMetaObject::invokeMethod(search, "takeFocus");
    ASSERT_TRUE(emptyWhileRowsAreDue(grid, grid->property("cellHeight").toReal(), [&] { type("zzq"); }));
    EXPECT_TRUE(warnings->seen().isEmpty()) << warnings->seen().join(u'\n').toStdString();
    EXPECT_TRUE(control(QStringLiteral("decoration.empty")));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_TRUE(waitUntil([&] { return grid->property("count").toInt() == tiles; }));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("decoration.empty")));
}

// The mouse over a tile: the hand, and the buttons' wash over the tile's box, in its corners, not over
// the name under it; pressing shrinks the tile and takes the wash away.
TEST_F(PickerFlow, ATileShowsTheMouseTheButtonsWashOverItsBox)
{
    const QString name = QStringLiteral("decoration.frame_royal");
    QQuickItem *tile = control(name);
    ASSERT_TRUE(tile);
    QQuickItem *box = tile->property("washTarget").value<QQuickItem *>();
    ASSERT_TRUE(box);
    QQuickItem *wash = findItem(box, QStringLiteral("hover.wash"));
    ASSERT_TRUE(wash);
    EXPECT_FALSE(wash->isVisible());
    ASSERT_TRUE(waitForRest(tile));
    const QPoint centre = centreOf(name);
    QTest::mouseMove(window, centre);
    EXPECT_TRUE(waitUntil([&] { return tile->property("hovered").toBool() && wash->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return window->cursor().shape() == Qt::PointingHandCursor; }));
    EXPECT_EQ(wash->width(), tile->width());
    EXPECT_EQ(wash->height(), 74);
    EXPECT_EQ(wash->property("radius").toReal(), 16);
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(waitUntil([&] { return !wash->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return tile->scale() < 1; }));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(waitUntil([&] { return wash->isVisible(); }));
}

// The layer segments show their symbols; the filters stand in one row with "Surprise me" at its trailing
// edge where a phone's width holds them all, and "Surprise me" goes under them, still inside, where not.
TEST_F(PickerFlow, TheLayerSegmentsShowTheirSymbolsAndSurpriseMeEndsTheFilterRow)
{
    for (const auto &[segment, symbol] :
         {std::pair{"decoration.slot.0", "circle.dashed"}, {"decoration.slot.1", "sparkles"}}) {
        QQuickItem *item = control(QString::fromLatin1(segment));
        ASSERT_TRUE(item) << segment;
        QStringList shown;
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *at) {
            for (QQuickItem *child : at->childItems()) {
                if (child->isVisible() && child->property("name").isValid())
                    shown << child->property("name").toString();
                collect(child);
            }
        };
        collect(item);
        EXPECT_EQ(shown, QStringList{QString::fromLatin1(symbol)}) << segment;
    }
    const auto sceneRect = [&](const char *name) {
        QQuickItem *item = control(QString::fromLatin1(name));
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    for (const int width : {390, 330}) {
        SCOPED_TRACE(width);
        window->resize(width, 844);
        const auto laidOut = [&] {
            const QRectF field = sceneRect("decoration.search");
            const QRectF free = sceneRect("decoration.filter.free");
            const QRectF favourites = sceneRect("decoration.filter.favourites");
            const QRectF surprise = sceneRect("decoration.surprise");
            if (field.right() > width || favourites.top() != free.top() || surprise.right() > field.right() + 0.5)
                return false;
            if (width == 390)
                return surprise.top() == free.top() && std::abs(surprise.right() - field.right()) < 1;
            return surprise.top() > free.bottom() && surprise.left() == free.left();
        };
        EXPECT_TRUE(waitUntil(laidOut)) << "surprise " << sceneRect("decoration.surprise").x() << ","
                                        << sceneRect("decoration.surprise").y() << " to "
                                        << sceneRect("decoration.surprise").right() << ", free at "
                                        << sceneRect("decoration.filter.free").y() << ", favourites at "
                                        << sceneRect("decoration.filter.favourites").y() << ", field ends at "
                                        << sceneRect("decoration.search").right();
    }
}

TEST_F(PickerFlow, EveryRouteToATilesMenuStarsAndUnstarsIt)
{
    const QString name = QStringLiteral("decoration.frame_ocean");
    ASSERT_TRUE(control(name));
    const auto favourite = [&] { return control(name)->property("favourite").toBool(); };
    const auto keys = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        control(name)->forceActiveFocus();
        QTest::keyClick(window, key, modifiers);
    };
    struct Route
    {
        const char *name;
        std::function<void()> open;
    };
    const Route routes[] = {
        {"right click", [&] { QTest::mouseClick(window, Qt::RightButton, {}, centreOf(name)); }},
        {"long press",
         [&] {
             QTest::mousePress(window, Qt::LeftButton, {}, centreOf(name));
             waitUntil([&] { return findShownItem(window->contentItem(), QStringLiteral("menu.panel")) != nullptr; });
             QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(name));
         }},
        {"Menu key", [&] { keys(Qt::Key_Menu, {}); }},
        {"Shift+F10", [&] { keys(Qt::Key_F10, Qt::ShiftModifier); }},
    };
    for (const Route &route : routes) {
        SCOPED_TRACE(route.name);
        const bool before = favourite();
        route.open();
        ASSERT_TRUE(control(QStringLiteral("menu.favourite")));
        EXPECT_EQ(textOf(QStringLiteral("menu.favourite")), before ? u"Remove favourite" : u"Favourite");
        click(QStringLiteral("menu.favourite"));
        EXPECT_TRUE(waitUntil([&] { return favourite() != before; }));
        EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("menu.panel")); }));
    }
}

// Once the title has moved into the bar, the shop's cards scroll on up to it.
TEST_F(ShopFlow, TheCardsScrollUpToTheCollapsedBar)
{
    expectContentUpToTheCollapsedBar(QStringLiteral("shop.list"), 400);
}

TEST_F(ShopFlow, ACodeRedeemedWithTheServiceRaisesTheBalance)
{
    await(root->api().signIn(standin->demoEmail(), standin->demoPassword(), {}));
    EXPECT_TRUE(waitUntil(
        [&] { return textOf(QStringLiteral("shop.balance")) == QString::number(root->credits().balance()); }));
    const qint64 before = root->credits().balance();
    click(QStringLiteral("shop.redeem"));
    QQuickItem *field = control(QStringLiteral("shop.redeem.code"));
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    type(" welcome100 ");
    EXPECT_TRUE(waitUntil([&] { return control(QStringLiteral("shop.redeem.button"))->isEnabled(); }));
    press(QStringLiteral("shop.redeem.button"));
    EXPECT_TRUE(
        waitUntil([&] { return textOf(QStringLiteral("shop.redeem.message")).startsWith(u"+100 credits added"); }));
    EXPECT_EQ(root->credits().balance(), before + 100);
    EXPECT_TRUE(textOf(QStringLiteral("shop.redeem.code")).isEmpty());
    // The same code again: the service refuses it and the ledger stays.
    field->forceActiveFocus();
    type("WELCOME100");
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("shop.redeem.code")) == QStringLiteral("WELCOME100"); }));
    EXPECT_TRUE(waitUntil([&] { return control(QStringLiteral("shop.redeem.button"))->isEnabled(); }));
    press(QStringLiteral("shop.redeem.button"));
    EXPECT_TRUE(waitUntil([&] {
        const QString message = textOf(QStringLiteral("shop.redeem.message"));
        return !message.isEmpty() && !message.startsWith(u'+');
    })) << textOf(QStringLiteral("shop.redeem.message")).toStdString();
    EXPECT_EQ(root->credits().balance(), before + 100);
    EXPECT_EQ(textOf(QStringLiteral("shop.redeem.code")), QStringLiteral("WELCOME100"));
}

// The redeem sheet by the mouse: clicks inside it keep it open, a failed code stays in the field, and the
// field, "Close", the button and the result stay inside the sheet after every result.
void ShopFlow::redeemByMouse()
{
    // A phone's window, where the sheet rises from the bottom; the pad's fills the screen, and there the
    // sheet is a centred card.
    if (idiom() == "phone") {
        window->resize(390, 844);
        ASSERT_TRUE(waitUntil([&] { return window->width() == 390 && window->contentItem()->width() == 390; }));
    }
    await(root->api().signIn(standin->demoEmail(), standin->demoPassword(), {}));
    click(QStringLiteral("shop.redeem"));
    QQuickItem *panel = control(QStringLiteral("sheet.panel"));
    ASSERT_TRUE(panel);
    CreditShopModel *shop = nullptr;
    for (QQuickItem *item = control(QStringLiteral("shop.list")); item && !shop; item = item->parentItem())
        shop = item->property("shop").value<CreditShopModel *>();
    ASSERT_TRUE(shop);
    // Clicks land where they aim once the sheet has risen and taken its height and place.
    const qreal windowHeight = window->contentItem()->height();
    const qreal height = shop->redeemSheet()->sheetHeight(window->contentItem()->width(), windowHeight);
    const qreal top = PresentationModel::isCardWindow(window->contentItem()->width()) ? (windowHeight - height) / 2
                                                                                      : windowHeight - height;
    ASSERT_TRUE(waitUntil([&] {
        return panel->property("slide").toReal() == 0 && std::abs(panel->height() - height) < 0.5
            && std::abs(panel->y() - top) < 0.5;
    }));
    const auto inside = [&](const QString &name) {
        QQuickItem *item = control(name);
        const QRectF box = item->mapRectToItem(panel, QRectF(0, 0, item->width(), item->height()));
        return box.left() >= 0 && box.right() <= panel->width() && box.top() >= 0 && box.bottom() <= panel->height();
    };
    // One short height, in a phone's window and in the card alike, the shop showing above it.
    EXPECT_EQ(height, 320);
    // Nothing typed, or blanks only: the button is disabled, and says so to assistive tools.
    QQuickItem *button = control(QStringLiteral("shop.redeem.button"));
    ASSERT_TRUE(button);
    const auto reportedDisabled = [&] { return QAccessible::queryAccessibleInterface(button)->state().disabled; };
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(reportedDisabled());
    click(QStringLiteral("shop.redeem.code"));
    type("   ");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(reportedDisabled());
    // Halfway between the button and the sheet's foot, where no control lies.
    const auto clickBelowTheButton = [&] {
        QQuickItem *button = control(QStringLiteral("shop.redeem.button"));
        const auto below = [&] { return button->mapToItem(panel, QPointF(0, button->height())).y(); };
        // The sheet grows to what its content needs once the content has laid itself out.
        ASSERT_TRUE(waitUntil([&] { return below() + 8 < panel->height(); }))
            << below() << " against a sheet of " << panel->height();
        QTest::mouseClick(window, Qt::LeftButton, {},
                          panel->mapToScene(QPointF(panel->width() / 2, (below() + panel->height()) / 2)).toPoint());
    };
    clickBelowTheButton();
    EXPECT_TRUE(shop->redeemOpen());

    struct Attempt
    {
        const char *code;
        const char *message; // how the result begins
        const char *kept;    // what the field holds after it
    };
    for (const Attempt &attempt : {Attempt{"nosuchcode", "This code is not valid.", "nosuchcode"},
                                   Attempt{"welcome100", "+100 credits added", ""}}) {
        SCOPED_TRACE(attempt.code);
        click(QStringLiteral("shop.redeem.code"));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        type(attempt.code);
        EXPECT_TRUE(waitUntil([&] { return button->isEnabled() && !reportedDisabled(); }));
        click(QStringLiteral("shop.redeem.button"));
        ASSERT_TRUE(waitUntil([&] {
            return textOf(QStringLiteral("shop.redeem.message")).startsWith(QString::fromUtf8(attempt.message));
        })) << textOf(QStringLiteral("shop.redeem.message")).toStdString();
        EXPECT_TRUE(shop->redeemOpen());
        EXPECT_EQ(textOf(QStringLiteral("shop.redeem.code")), QString::fromUtf8(attempt.kept));
        for (const char *name : {"shop.redeem.code", "shop.redeem.close", "shop.redeem.button", "shop.redeem.message"})
            EXPECT_TRUE(inside(QString::fromLatin1(name))) << name;
        clickBelowTheButton();
        EXPECT_TRUE(shop->redeemOpen());
    }
}

TEST_F(ShopFlow, TheRedeemSheetTakesTheMouseAndKeepsItsControlsInside)
{
    redeemByMouse();
}

TEST_F(PadShopFlow, TheRedeemCardTakesTheMouseAndKeepsItsControlsInside)
{
    redeemByMouse();
}

// The redeem card lies on the shop's backdrop to its edges in either palette: its top strip too, and its
// lower corners are round like the upper ones.
TEST_F(PadShopFlow, TheRedeemCardLiesOnTheBackdropToItsRoundCorners)
{
    for (const char *mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        usePalette(mode);
        click(QStringLiteral("shop.redeem"));
        QQuickItem *panel = control(QStringLiteral("sheet.panel"));
        ASSERT_TRUE(panel);
        ASSERT_TRUE(waitUntil([&] { return panel->property("slide").toReal() == 0 && waitForRest(panel); }));
        const QRectF card = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        const QImage shown = window->grabWindow();
        const auto at = [&](qreal x, qreal y) { return shown.pixelColor(QPointF(x, y).toPoint()); };
        EXPECT_TRUE(isBackdrop(at(card.center().x(), card.top() + 3)))
            << at(card.center().x(), card.top() + 3).name().toStdString();
        EXPECT_TRUE(isBackdrop(at(card.left() + 30, card.bottom() - 3)));
        for (const QPointF corner :
             {QPointF(card.left() + 2, card.bottom() - 2), QPointF(card.right() - 2, card.bottom() - 2)})
            EXPECT_FALSE(isBackdrop(at(corner.x(), corner.y()))) << corner.x() << "," << corner.y();
        click(QStringLiteral("shop.redeem.close"));
        ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("sheet.panel")); }));
    }
}

// On a phone the redeem sheet's grabber stands out from the dark backdrop in the light palette too.
TEST_F(ShopFlow, TheRedeemSheetsGrabberShowsOnTheBackdropInEitherPalette)
{
    window->resize(390, 844);
    ASSERT_TRUE(waitUntil([&] { return window->contentItem()->width() == 390; }));
    for (const char *mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        usePalette(mode);
        click(QStringLiteral("shop.redeem"));
        QQuickItem *panel = control(QStringLiteral("sheet.panel"));
        QQuickItem *grabber = control(QStringLiteral("sheet.grabber"));
        ASSERT_TRUE(panel && grabber);
        ASSERT_TRUE(waitUntil([&] { return panel->property("slide").toReal() == 0 && waitForRest(panel); }));
        const QImage shown = window->grabWindow();
        const QColor bar
            = shown.pixelColor(grabber->mapToScene(QPointF(grabber->width() / 2, grabber->height() / 2)).toPoint());
        const QColor beside = shown.pixelColor(
            grabber->mapToScene(QPointF(grabber->width() / 2 - 40, grabber->height() / 2)).toPoint());
        EXPECT_TRUE(isBackdrop(beside)) << beside.name().toStdString();
        EXPECT_GT(bar.lightness() - beside.lightness(), 30) << bar.name().toStdString();
        click(QStringLiteral("shop.redeem.close"));
        ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("sheet.panel")); }));
    }
}

TEST_F(ShopFlow, TheBackdropLiesUnderTheTitleBarInEitherPalette)
{
    for (const char *mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        usePalette(mode);
        control(QStringLiteral("shop.list"))
            ->setProperty("contentY", -control(QStringLiteral("shop.list"))->property("topMargin").toReal());
        ASSERT_TRUE(control(QStringLiteral("navigation.largeTitle")));
        expectBackdropUnderTheBar(QStringLiteral("shop.list"));
    }
}

TEST_F(StatisticsFlow, TheBackdropLiesUnderTheTitleBarInEitherPalette)
{
    for (const char *mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        usePalette(mode);
        control(QStringLiteral("stats.scroll"))->setProperty("contentY", 0);
        ASSERT_TRUE(control(QStringLiteral("navigation.largeTitle")));
        expectBackdropUnderTheBar(QStringLiteral("stats.scroll"));
    }
}

// Once the title has moved into the bar, the cards scroll on up to the bar: the strip where the large
// title stood shows them, not an empty band of the backdrop.
TEST_F(StatisticsFlow, TheCardsScrollUpToTheCollapsedBar)
{
    expectContentUpToTheCollapsedBar(QStringLiteral("stats.scroll"), 400);
}

TEST_F(StatisticsFlow, ShowsTheLevelOfAFreshLedger)
{
    EXPECT_EQ(textOf(QStringLiteral("stats.levelText")), QStringLiteral("Level 1 · 0% to the next level"));
}

TEST_F(StatisticsFlow, TheWeekTheTopSeriesAndSharingStandBetweenTheTilesAndTheLevel)
{
    qreal above = -1;
    for (const char *name :
         {"stats.tiles", "profile.weeklyRecap", "stats.topSeries", "profile.shareStats", "stats.levelText"}) {
        SCOPED_TRACE(name);
        QQuickItem *item = control(QString::fromLatin1(name));
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->isVisible());
        const qreal top = item->mapToScene({0, 0}).y();
        EXPECT_GT(top, above);
        above = top;
    }
}

TEST_F(StatisticsFlow, TheTopSeriesLineStaysLightOnTheFixedBackdropInEitherPalette)
{
    for (const char *mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        usePalette(mode);
        QQuickItem *empty = control(QStringLiteral("topSeries.empty"));
        ASSERT_TRUE(empty);
        EXPECT_GT(empty->property("color").value<QColor>().lightnessF(), 0.5);
    }
}
