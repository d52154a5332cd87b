// The Profile tab's model over a client that talks to the stand-in: the header's inputs signed in and out,
// the designer's choices, the decoration draft with its uploads (whole texts, one at a time, the latest
// last, "none" for everything taken off), and what the rows do.

#include "../client/client_fixture.h"

#include "app/credits/credit_store.h"
#include "app/profile-look/studio8.h"
#include "app/profile/profile_screen.h"
#include "app/theme/layout_preferences.h"
#include "app/theme/motion_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace orvane;
using namespace orvane::test;

namespace {

class Hub : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        store = std::make_unique<CreditStore>(settings, clock, *library);
        studio = std::make_unique<Studio8>(settings, nullptr);
        motion = std::make_unique<MotionSettings>(settings, nullptr);
        layout = std::make_unique<LayoutPreferences>(settings);
    }

    void TearDown() override
    {
        hub.reset();
        unwind();
        store.reset();
        ClientFixture::TearDown();
    }

    ProfileScreen &open()
    {
        HubNavigation navigation{
            [](const QString &name) { return name != QLatin1String("Designer"); },
            [this](const QString &name) { opened.append(name); },
            [this](const QString &name, const QString &subject) { opened.append(name + u':' + subject); },
            [this] { opened.append(QStringLiteral("movies")); },
            [this](const QUrl &url) { opened.append(url.toString()); },
            [this] { opened.append(QStringLiteral("whatsNew")); }};
        hub = std::make_unique<ProfileScreen>(ProfileScreen::Services{
            *api, *catalog, *library, *store, *studio, *motion, *layout, mode, nullptr, &settings, navigation,
            QStringLiteral("help@orvane.example"), QStringLiteral("3.1"), QStringLiteral("77")});
        return *hub;
    }

    // What the service took, oldest first.
    QStringList uploadsAtService()
    {
        Transfer control;
        TransferRequest request;
        QUrl url = standin->serviceUrl();
        url.setPath(QStringLiteral("/__standin/decorations"));
        request.url = url;
        request.cookies = false;
        const TransferReply reply = await(control.send(request, {}));
        QStringList values;
        for (const QJsonValue &upload : QJsonDocument::fromJson(reply.body).object().value(u"uploads").toArray())
            values.append(upload.toObject().value(u"decoration").toString());
        return values;
    }

    void waitForUploads()
    {
        ASSERT_TRUE(waitUntil([&] { return !hub->uploads().busy(); }));
    }

    std::unique_ptr<CreditStore> store;
    std::unique_ptr<Studio8> studio;
    std::unique_ptr<MotionSettings> motion;
    std::unique_ptr<LayoutPreferences> layout;
    ProfileLayoutMode mode;
    std::unique_ptr<ProfileScreen> hub;
    QStringList opened;
};

} // namespace

TEST_F(Hub, SignedOutTheHeaderIsTheDevicesAndDecorationsStayHere)
{
    waitForSettledAuth();
    ProfileScreen &screen = open();
    EXPECT_FALSE(screen.signedIn());
    EXPECT_EQ(screen.name(), QStringLiteral("Your Orvane Profile"));
    EXPECT_EQ(screen.avatar(), QString());
    EXPECT_EQ(screen.level(), 1);
    screen.signIn();
    EXPECT_TRUE(screen.signInSheet()->isPresented());
    EXPECT_EQ(screen.hoursText(), QStringLiteral("0.0 h"));

    screen.openDecorations();
    EXPECT_TRUE(screen.decorationSheet()->isPresented());
    EXPECT_EQ(screen.decorationDraft(), store->equipped());
    screen.setDecorationDraft(QStringLiteral("halo|ember"));
    EXPECT_EQ(store->equipped(), QStringLiteral("halo|ember"));
    EXPECT_FALSE(screen.uploads().busy());
    QTest::qWait(100); // an upload sent now would have reached the service within this stretch
    EXPECT_TRUE(uploadsAtService().isEmpty());
}

TEST_F(Hub, SignedInEveryEquippedChangeGoesUpWholeOneAtATimeLatestLast)
{
    signInDemo();
    store->setEquipped(QStringLiteral("none"));
    ProfileScreen &screen = open();
    EXPECT_EQ(screen.name(), api->user()->username);

    // Opening the sheet copies the equipped text into the draft and sends nothing.
    screen.openDecorations();
    EXPECT_FALSE(screen.uploads().busy());

    // The service is slow: the changes made meanwhile wait, and only the newest of them is sent after.
    standin->setFault({.path = QStringLiteral("/api/user/profile"), .delayMs = 400});
    screen.setDecorationDraft(QStringLiteral("f1|a1"));
    EXPECT_TRUE(screen.uploads().busy());
    screen.setDecorationDraft(QStringLiteral("f2|a2"));
    screen.setDecorationDraft(QStringLiteral("a3"));
    waitForUploads();
    EXPECT_EQ(uploadsAtService(), (QStringList{"f1|a1", "a3"}));
    standin->clearFaults();

    // The value already equipped changes nothing; taking everything off stores and sends "none".
    screen.setDecorationDraft(QStringLiteral("a3"));
    EXPECT_FALSE(screen.uploads().busy());
    screen.setDecorationDraft(QString());
    EXPECT_EQ(store->equipped(), QStringLiteral("none"));
    waitForUploads();
    // A change made elsewhere (the shop, the picker's own equip) is sent whole too.
    store->setEquipped(QStringLiteral("f9|a9"));
    waitForUploads();
    EXPECT_EQ(uploadsAtService(), (QStringList{"f1|a1", "a3", "none", "f9|a9"}));
    // The account record wears what the service took last, for the screens that start from it.
    EXPECT_EQ(api->user()->decoration, QStringLiteral("f9|a9"));
}

TEST_F(Hub, AFailedUploadIsSilentAndTheNextStillGoes)
{
    signInDemo();
    ProfileScreen &screen = open();
    standin->setFault({.path = QStringLiteral("/api/user/profile"), .status = 500, .times = 1});
    screen.setDecorationDraft(QStringLiteral("lost"));
    waitForUploads();
    screen.setDecorationDraft(QStringLiteral("kept"));
    waitForUploads();
    EXPECT_EQ(store->equipped(), QStringLiteral("kept"));
    EXPECT_EQ(uploadsAtService(), (QStringList{"kept"}));
}

TEST_F(Hub, TheDesignerAndTheLedgerShapeTheHeader)
{
    waitForSettledAuth();
    ProfileScreen &screen = open();
    studio->setAccentHex(QStringLiteral("#FF0000"));
    EXPECT_EQ(screen.accent(), QColor(255, 0, 0));
    EXPECT_TRUE(screen.statsShown());
    studio->setHideStats(true);
    studio->setHideCollection(true);
    EXPECT_FALSE(screen.statsShown());
    EXPECT_FALSE(screen.showcaseShown());

    QSignalSpy badges(&screen, &ProfileScreen::badgesChanged);
    store->addXP(1234);
    EXPECT_EQ(screen.level(), 3);
    EXPECT_DOUBLE_EQ(screen.progress(), 0.468);
    // Showing the header awards what is due: level 5 earns "level5".
    store->addXP(2000 - 1234 + 10);
    screen.setShown(true);
    EXPECT_TRUE(store->badgesEarned().contains(QStringLiteral("level5")));
    EXPECT_GE(badges.count(), 1);
    ASSERT_FALSE(screen.badges().isEmpty());
    EXPECT_EQ(screen.badges().first().id, QStringLiteral("level5"));
    EXPECT_EQ(screen.badgeIds(), (QStringList{"level5"}));

    mode.setMode(OrvaneLayoutMode::WidePhone);
    EXPECT_EQ(screen.layoutText(), QStringLiteral("Current layout: Wide phone"));
    EXPECT_TRUE(screen.footerText().startsWith(QStringLiteral("OrvaneAnime 3.1 (77) \u00b7 Wide phone layout")));
}

TEST_F(Hub, RowsLeadWhereTheySayAndSigningOutRemovesTheAccountRows)
{
    signInDemo();
    ProfileScreen &screen = open();
    auto ids = [](const QList<HubRow> &rows) {
        QStringList result;
        for (const HubRow &row : rows)
            result.append(row.id);
        return result;
    };
    // No designer yet: its row is left out.
    EXPECT_FALSE(ids(screen.creditsRows()).contains(QStringLiteral("profile.studio8")));
    EXPECT_TRUE(ids(screen.creditsRows()).contains(QStringLiteral("profile.studio")));
    screen.activate(QStringLiteral("profile.shop"));
    screen.activate(QStringLiteral("profile.movies"));
    screen.activate(QStringLiteral("profile.contact"));
    screen.activate(QStringLiteral("profile.studio8"));
    screen.activate(QStringLiteral("profile.privacy"));
    screen.activate(QStringLiteral("profile.lab15"));
    screen.activate(QStringLiteral("profile.whatsNew"));
    screen.activate(QStringLiteral("widgets.setup"));
    EXPECT_EQ(opened,
              (QStringList{"CreditShop", "movies", "mailto:help@orvane.example", "Information:privacy", "Lab",
                           "whatsNew", "WidgetSetup"}));
    // The public profile is the viewer's own; the other community rows open their screens by name.
    opened.clear();
    screen.activate(QStringLiteral("profile.publicProfile"));
    screen.activate(QStringLiteral("profile.messages"));
    screen.activate(QStringLiteral("profile.friends"));
    EXPECT_EQ(opened, (QStringList{"PublicProfile:" + QString::number(api->user()->id), "Messages", "Friends"}));
    screen.activate(QStringLiteral("profile.decorations"));
    EXPECT_TRUE(screen.decorationSheet()->isPresented());

    QSignalSpy rows(&screen, &ProfileScreen::rowsChanged);
    screen.activate(QStringLiteral("profile.signOut"));
    ASSERT_TRUE(waitUntil([&] { return !screen.signedIn(); }));
    EXPECT_GE(rows.count(), 1);
    EXPECT_EQ(ids(screen.communityRows()), (QStringList{"profile.friends", "profile.messages"}));
    EXPECT_FALSE(ids(screen.appRows()).contains(QStringLiteral("profile.signOut")));
    EXPECT_FALSE(ids(screen.creditsRows()).contains(QStringLiteral("profile.editProfile")));
    EXPECT_EQ(screen.name(), QStringLiteral("Your Orvane Profile"));
    // A row that is gone does nothing.
    opened.clear();
    screen.activate(QStringLiteral("profile.studio"));
    EXPECT_TRUE(opened.isEmpty());
}
