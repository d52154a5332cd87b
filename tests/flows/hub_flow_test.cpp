// The Profile tab in each of the three layouts: it shows its header, its rows open their screens on the
// section's stack and come back, and the decoration sheet equips a decoration that reaches the service
// whole, all without a QML warning.

#include "flow_support.h"
#include "test_support.h"

#include "app/client/api_client.h"
#include "app/credits/credit_store.h"
#include "app/decorations/decoration.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/navigation/presentation.h"
#include "app/profile/profile_screen.h"
#include "app/shell/qml_services.h"
#include "app/shell/shell_model.h"
#include "platform/transfer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

struct Layout
{
    const char *name;
    const char *idiom;
    bool widePhone;
    const char *profileControl; // what selects the Profile section
};

class HubFlow : public Flow, public testing::WithParamInterface<Layout>
{
protected:
    QStringList launchArguments() const override
    {
        QStringList arguments = Flow::launchArguments();
        if (GetParam().widePhone)
            arguments << QStringLiteral("--wide-phone-qa");
        return arguments;
    }
    QByteArray idiom() const override { return GetParam().idiom; }

    // Clicks the control once it rests where a sheet or a page brings it.
    // The hub's decoration sheet, from the page that shows the header.
    PresentationModel *decorationSheet()
    {
        for (QQuickItem *item = control(QStringLiteral("profile.header")); item; item = item->parentItem()) {
            if (auto *hub = item->property("hub").value<ProfileScreen *>())
                return hub->decorationSheet();
        }
        return nullptr;
    }

    QStringList uploadsAtService()
    {
        Transfer transfer;
        TransferRequest request;
        QUrl url = standin->serviceUrl();
        url.setPath(QStringLiteral("/__standin/decorations"));
        request.url = url;
        request.cookies = false;
        const TransferReply reply = await(transfer.send(request, {}));
        QStringList values;
        for (const QJsonValue &upload : QJsonDocument::fromJson(reply.body).object().value(u"uploads").toArray())
            values.append(upload.toObject().value(u"decoration").toString());
        return values;
    }
};

} // namespace

TEST_P(HubFlow, TheHubLeadsToItsScreensAndEquipsThroughItsSheet)
{
    // The wide phone's rail reaches below a window this low, so its section is chosen as the rail would.
    if (GetParam().widePhone)
        QmlServices::shell->select(QStringLiteral("Profile"));
    else
        click(QString::fromLatin1(GetParam().profileControl));
    ASSERT_TRUE(control(QStringLiteral("profile.header")));
    EXPECT_EQ(textOf(QStringLiteral("header.name")), QStringLiteral("Your Orvane Profile"));
    Navigator &navigator = root->navigator();
    NavigationStackModel *stack = navigator.currentStack();
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->depth(), 1);

    // Signed out, the header's button brings up the sign-in sheet, and its "Close" takes it away.
    click(QStringLiteral("header.signIn"));
    ASSERT_TRUE(control(QStringLiteral("auth.page")));
    click(QStringLiteral("auth.close"));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("auth.page")); }));

    for (const char *row : {"profile.stats", "profile.studio8", "profile.watchlist", "profile.downloads",
                            "profile.captions", "profile.schedule", "profile.settings"}) {
        SCOPED_TRACE(row);
        reveal(QStringLiteral("profile.list"), QString::fromLatin1(row));
        click(QString::fromLatin1(row));
        ASSERT_TRUE(waitUntil([&] { return stack->depth() == 2 && stack->current()->isShown(); }));
        ASSERT_TRUE(waitForAnswers()); // the page's first load answers, so a warning of it is seen here
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
    }

    // Signed in, the sheet's picker equips a free frame and the service gets the whole equipped text.
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("header.name")) == api.user()->username; }));
    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.decorations"));
    click(QStringLiteral("profile.decorations"));
    // By the keyboard, wherever the sheet's grid has laid the tile out; the grid makes tiles as they come
    // into view, and in a wide window the sheet's first screen ends above this one.
    ASSERT_TRUE(control(QStringLiteral("decoration.grid")));
    reveal(QStringLiteral("decoration.grid"), QStringLiteral("decoration.frame_ocean"));
    ASSERT_TRUE(control(QStringLiteral("decoration.frame_ocean")));
    control(QStringLiteral("decoration.frame_ocean"))->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return root->credits().equipped() == QStringLiteral("frame_ocean"); }));
    EXPECT_TRUE(waitUntil([&] { return uploadsAtService() == QStringList{QStringLiteral("frame_ocean")}; }));
    // And by the mouse: a chip, a tile and a spot without a control are clicks inside the sheet, which
    // stays open through them.
    const auto clickInSheet = [&](const QString &name) {
        reveal(QStringLiteral("decoration.grid"), name);
        click(name);
    };
    PresentationModel *sheet = decorationSheet();
    ASSERT_TRUE(sheet);
    clickInSheet(QStringLiteral("decoration.category.Frames"));
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *chip = control(QStringLiteral("decoration.category.Frames"));
        return chip && chip->property("selected").toBool();
    }));
    EXPECT_TRUE(sheet->isPresented());
    clickInSheet(QStringLiteral("decoration.title"));
    EXPECT_TRUE(sheet->isPresented());
    clickInSheet(QStringLiteral("decoration.frame_cosmic"));
    EXPECT_TRUE(waitUntil([&] { return root->credits().equipped() == QStringLiteral("frame_cosmic"); }));
    EXPECT_TRUE(sheet->isPresented());
    // A right click on the tile opens its menu over the sheet, whose entry stars it.
    QTest::mouseClick(window, Qt::RightButton, {}, centreOf(QStringLiteral("decoration.frame_cosmic")));
    click(QStringLiteral("menu.favourite"));
    EXPECT_TRUE(
        waitUntil([&] { return control(QStringLiteral("decoration.frame_cosmic"))->property("favourite").toBool(); }));
    EXPECT_TRUE(sheet->isPresented());
    click(QStringLiteral("decoration.keep"));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("decoration.grid")); }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stack->depth(), 1);

    // The edit form starts from the account, which wears what the sheet put on once the service has it.
    ASSERT_TRUE(waitUntil([&] { return api.user() && api.user()->decoration == QStringLiteral("frame_cosmic"); }));
    navigator.openScreen(QStringLiteral("EditProfile"));
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 2 && stack->current()->isShown(); }));
    EXPECT_EQ(textOf(QStringLiteral("profile.edit.decorationSummary")),
              OrvaneDecoration::catalogueEntry(u"frame_cosmic")->name);
}

INSTANTIATE_TEST_SUITE_P(Layouts, HubFlow,
                         testing::Values(Layout{"Phone", "phone", false, "tab.4"},
                                         Layout{"WidePhone", "phone", true, ""},
                                         Layout{"Pad", "pad", false, "sidebar.Profile"}),
                         caseName);
