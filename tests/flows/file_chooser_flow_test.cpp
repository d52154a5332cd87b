// The edit profile screen's "Choose avatar" and "Choose banner" in the real window: with the desktop's
// chooser (a stand-in portal on the test's session bus, which the app is launched to ask) a picked picture
// becomes the field's photo; once nobody answers under the portal's name, Qt's dialog opens in the pictures
// folder and picks one there. No QML warning.

#include "flow_support.h"
#include "portal_standin.h"
#include "test_support.h"

#include "app/profile-edit/edit_profile_screen.h"
#include "platform/file_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr auto photoPrefix = "data:image/jpeg;base64,";

class FileChooserFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=EditProfile")
                                       << QStringLiteral("--file-chooser-portal=") + portal->service();
    }

    // The pictures folder lies in the test's own home, named as the desktop names it, and the portal is on
    // the bus, before the app starts.
    void SetUp() override
    {
        portal = std::make_unique<PortalStandin>(QUrl());
        ASSERT_TRUE(portal->registered());
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString pictures = QFileInfo(config).dir().filePath(QStringLiteral("pictures"));
        QDir().mkpath(config);
        QDir().mkpath(pictures);
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + pictures.toUtf8() + "\"\n");
        dirs.close();
        ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), pictures);
        Flow::SetUp();
    }

    // A picture in the viewer's pictures folder.
    QString picture()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(QColor(40, 120, 200));
        const QString path = folder + QStringLiteral("/evening.png");
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The portal the app asks; it answers as a viewer who cancels until given a file.
    std::unique_ptr<PortalStandin> portal;

    EditProfileScreen *screen()
    {
        for (QQuickItem *item = control(QStringLiteral("profile.edit.form")); item; item = item->parentItem()) {
            if (auto *found = item->property("screen").value<EditProfileScreen *>())
                return found;
        }
        return nullptr;
    }

    void click(const QString &name)
    {
        reveal(QStringLiteral("profile.edit.form"), name);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name));
    }

    // Items of Qt's file dialog, which lies in the window's overlay.
    QList<QQuickItem *> dialogItems(const char *className)
    {
        QList<QQuickItem *> found;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->inherits(className))
                found.append(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem());
        return found;
    }
};

} // namespace

TEST_F(FileChooserFlow, TheDesktopsChooserGivesTheAvatarAndTheBannerTheirPictures)
{
    portal->setAnswer(QUrl::fromLocalFile(picture()));
    EditProfileScreen *edit = screen();
    ASSERT_TRUE(edit);

    struct Field
    {
        const char *button;
        const char *title;
        bool banner;
    };
    for (const Field &field : {Field{"profile.edit.chooseAvatar", "Choose avatar", false},
                               Field{"profile.edit.chooseBanner", "Choose banner", true}}) {
        SCOPED_TRACE(field.button);
        const qsizetype asked = portal->questions().size();
        click(QString::fromLatin1(field.button));
        ASSERT_TRUE(waitUntil(
            [&] { return (field.banner ? edit->banner() : edit->avatar()).startsWith(QLatin1String(photoPrefix)); }));
        ASSERT_EQ(portal->questions().size(), asked + 1);
        const PortalStandin::Question &question = portal->questions().back();
        EXPECT_EQ(question.title, QString::fromLatin1(field.title));
        EXPECT_TRUE(question.patterns.contains(QStringLiteral("*.png"))) << question.patterns.join(u' ').toStdString();
        EXPECT_TRUE(question.parentWindow.startsWith(u"x11:")) << question.parentWindow.toStdString();
    }
    // The photo shows as no address in its field.
    EXPECT_EQ(edit->avatarField(), QString());
}

TEST_F(FileChooserFlow, ACancelledChoiceChangesNothing)
{
    EditProfileScreen *edit = screen();
    ASSERT_TRUE(edit);
    const QString before = edit->avatar();
    click(QStringLiteral("profile.edit.chooseAvatar"));
    ASSERT_TRUE(waitUntil([&] { return portal->questions().size() == 1 && !root->fileChooser().asking(); }));
    EXPECT_EQ(edit->avatar(), before);
    EXPECT_TRUE(dialogItems("QQuickFileDialogDelegate").isEmpty()); // no second dialog after a cancel
}

TEST_F(FileChooserFlow, WithoutADesktopChooserQtsDialogPicksThePicture)
{
    const QString path = picture();
    // The desktop's chooser has gone: nobody answers under its name.
    portal.reset();
    EditProfileScreen *edit = screen();
    ASSERT_TRUE(edit);
    click(QStringLiteral("profile.edit.chooseAvatar"));
    // The dialog opens in the pictures folder, where the picture is one of its rows.
    QQuickItem *row = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem *item : dialogItems("QQuickFileDialogDelegate")) {
            if (item->property("file").toUrl() == QUrl::fromLocalFile(path))
                row = item;
        }
        return row && row->width() > 0;
    }));
    const QPoint centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
    QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(waitUntil([&] { return edit->avatar().startsWith(QLatin1String(photoPrefix)); }));
    EXPECT_TRUE(waitUntil([&] { return dialogItems("QQuickFileDialogDelegate").isEmpty(); }));
}
