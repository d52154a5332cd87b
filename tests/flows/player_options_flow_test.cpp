// The caption style studio and the player's options sheet in the real window: a caption setting changed
// in the studio by mouse and by keyboard shows at once in the sheet's preview, which binds the same keys.

#include "flow_support.h"
#include "test_support.h"

#include "app/navigation/navigator.h"
#include "app/playback/caption_style.h"
#include "app/player-options/player_options_types.h"
#include "platform/settings.h"

#include <QQmlApplicationEngine>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class PlayerOptionsFlow : public Flow
{
protected:
    // The options sheet alone, on its Subtitles tab; the studio opens over it, as it opens by its name.
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=PlayerOptions")
                                       << QStringLiteral("--player-options-tab=1");
    }

    void SetUp() override
    {
        Flow::SetUp();
        ASSERT_TRUE(Navigator::instance()->openScreen(QStringLiteral("CaptionStudio")));
        window->resize(390, 844);
        ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("caption8.page"))->width() == 390; }));
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void reveal(const QString &name) { Flow::reveal(QStringLiteral("caption8.page"), name); }

    // Opens the options sheet by its name in a second window, over the stand-in's first title, and returns
    // its caption sample.
    QQuickItem *sheetSample()
    {
        if (!waitUntil([] { return PlayerOptionsServices::preview->playback() != nullptr; }, std::chrono::seconds(20)))
            return nullptr;
        engine->setInitialProperties({{QStringLiteral("screen"), QStringLiteral("PlayerOptions")}});
        engine->load(QUrl(QStringLiteral("qrc:/Orvane/Shell/qml/ScreenWindow.qml")));
        engine->setInitialProperties({});
        auto *sheet = qobject_cast<QQuickWindow *>(engine->rootObjects().last());
        if (!sheet)
            return nullptr;
        sheet->resize(390, 844);
        QQuickItem *sample = nullptr;
        waitUntil([&] { return (sample = findShownItem(sheet->contentItem(), "player.captionPreviewSample")); });
        return sample;
    }
};

} // namespace

TEST_F(PlayerOptionsFlow, CaptionStyleChosenInTheStudioShowsInTheSheetPreview)
{
    Settings &settings = root->settings();

    // By mouse: the outline background, which takes the plate slider away.
    reveal(QStringLiteral("caption8.background.1"));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("caption8.background.1")));
    EXPECT_TRUE(waitUntil([&] { return settings.text(caption_style::backgroundKey) == u"outline"; }));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("caption8.plate")));

    // By keyboard: the position one step up, from standard to high.
    ASSERT_TRUE(tabTo(QStringLiteral("caption8.position")));
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_TRUE(waitUntil([&] { return settings.text(caption_style::positionKey) == u"high"; }));

    QQuickItem *sample = sheetSample();
    ASSERT_TRUE(sample);
    EXPECT_FALSE(sample->property("box").toBool());
    EXPECT_EQ(sample->property("anchors").value<QObject *>()->property("bottomMargin").toReal(), 56);

    // The sheet follows a change made while it is open.
    reveal(QStringLiteral("caption8.background.0"));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("caption8.background.0")));
    EXPECT_TRUE(waitUntil([&] { return sample->property("box").toBool(); }));
    EXPECT_TRUE(control(QStringLiteral("caption8.plate")));
}

namespace {

// The caption style studio and the playback extras, each opened alone: the page's large title names it,
// and the screen under it does not name it again.
struct NamedScreen
{
    const char *screen;
    const char *title;
    const char *page;
};

class PlayerSettingsScreenFlow : public Flow, public testing::WithParamInterface<NamedScreen>
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=%1").arg(QLatin1String(GetParam().screen));
    }
};

int shownWithText(QQuickItem *item, const QString &text)
{
    if (!item->isVisible() || item->opacity() == 0)
        return 0;
    int count = item->property("text").toString() == text ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        count += shownWithText(child, text);
    return count;
}

} // namespace

TEST_P(PlayerSettingsScreenFlow, TheTitleShowsOnce)
{
    ASSERT_TRUE(control(QString::fromLatin1(GetParam().page)));
    const QString title = QString::fromLatin1(GetParam().title);
    QQuickItem *bar = control(QStringLiteral("navigation.largeTitle"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->property("text").toString(), title);
    EXPECT_EQ(shownWithText(window->contentItem(), title), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayerSettingsScreenFlow,
                         testing::Values(NamedScreen{"CaptionStudio", "Subtitles", "caption8.page"},
                                         NamedScreen{"PlaybackExtras", "Playback", "playback8.page"}),
                         [](const testing::TestParamInfo<NamedScreen> &info) { return info.param.screen; });
