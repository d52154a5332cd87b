// The banner gallery in the real window, opened by its launch switch: every preset drawn, the eight
// animated ones on the one shared clock, and the stand-in's picture shown both by its path and inline,
// all without a QML warning.

#include "flow_support.h"
#include "test_support.h"

#include "app/banners/banner_item.h"
#include "app/decorations/view/decoration_clock.h"
#include "app/kit/kit_types.h"
#include "app/theme/palette_store.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class BannersFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--gallery=Banners");
    }
    // The looks that move are seen moving.
    bool reducedMotion() const override { return false; }

    BannerItem *painterOf(const QString &label)
    {
        QQuickItem *banner = control(QStringLiteral("banners.banner.") + label);
        if (!banner)
            return nullptr;
        for (QQuickItem *child : banner->childItems())
            if (auto *painter = qobject_cast<BannerItem *>(child))
                return painter;
        return nullptr;
    }
};

} // namespace

TEST_F(BannersFlow, EveryLookIsDrawnAndTheServicePictureArrivesBothWays)
{
    int moving = 0;
    for (const char *name : {"Cosmic", "Noir", "Starfield", "Aurora Flow", "Sakura Drift", "Tide", "Ember Wave",
                             "Neon Grid", "Comet", "Frost"}) {
        BannerItem *painter = painterOf(QLatin1String(name));
        ASSERT_TRUE(painter) << name;
        moving += painter->moving() ? 1 : 0;
    }
    EXPECT_EQ(moving, 8);
    EXPECT_TRUE(DecorationClockServices::clock->isRunning());
    EXPECT_EQ(painterOf(QStringLiteral("Fallback"))->kind(), BannerLook::Kind::Fallback);

    // The first title's cover as a path on the service, then the same bytes inline once they arrive.
    BannerItem *address = painterOf(QStringLiteral("Address"));
    BannerItem *inlined = painterOf(QStringLiteral("Inline picture"));
    ASSERT_TRUE(address && inlined);
    EXPECT_TRUE(waitUntil([&] { return address->kind() == BannerLook::Kind::Remote; }));
    EXPECT_TRUE(address->remote().startsWith(QStringLiteral("https://"))) << address->remote().toStdString();
    EXPECT_TRUE(address->remote().contains(QStringLiteral("/covers/")));
    EXPECT_TRUE(waitUntil([&] { return inlined->kind() == BannerLook::Kind::Picture; }));
    EXPECT_TRUE(inlined->raw().startsWith(QStringLiteral("data:image/jpeg;base64,")));
}

TEST_F(BannersFlow, TheCardShowsOnlyTheLinesItHas)
{
    QQuickItem *full = control(QStringLiteral("banners.card.full"));
    QQuickItem *bare = control(QStringLiteral("banners.card.bare"));
    ASSERT_TRUE(full && bare);
    const auto shown = [](QQuickItem *card, const char *part) {
        QQuickItem *item = findItem(card, QLatin1String(part));
        return item && item->isVisible();
    };
    EXPECT_TRUE(shown(full, "profileCard.friends"));
    EXPECT_EQ(findItem(full, QStringLiteral("profileCard.friends"))->property("text").toString(),
              QStringLiteral("12 friends"));
    EXPECT_TRUE(shown(full, "profileCard.status"));
    EXPECT_TRUE(shown(full, "profileCard.bio"));
    // The about text is in the secondary text style, dimmed text, in either palette; the palette's
    // secondary role is a tint (a pink of the default theme), not a text style.
    for (const char *mode : {"dark", "light"}) {
        KitServices::palette->setMode(QString::fromLatin1(mode));
        ASSERT_TRUE(waitUntil([&] { return KitServices::palette->light() == (qstrcmp(mode, "light") == 0); }));
        QColor expected = KitServices::palette->text();
        expected.setAlphaF(0.6f);
        const auto bio = [&] {
            return findItem(full, QStringLiteral("profileCard.bio"))
                ->property("color")
                .value<QColor>()
                .name(QColor::HexArgb);
        };
        EXPECT_TRUE(waitUntil([&] { return bio() == expected.name(QColor::HexArgb); }))
            << mode << " " << bio().toStdString() << " for " << expected.name(QColor::HexArgb).toStdString();
    }
    // Empty status and about texts, and no friend count: the name row alone.
    EXPECT_FALSE(shown(bare, "profileCard.friends"));
    EXPECT_FALSE(shown(bare, "profileCard.status"));
    EXPECT_FALSE(shown(bare, "profileCard.bio"));
    // The card is as tall as its banner, the name row and its padding.
    EXPECT_LT(bare->height(), full->height());
    EXPECT_GT(bare->height(), 108 + 42 + 14);
}
