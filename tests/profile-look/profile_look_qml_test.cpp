// QML reads the look through the module's two singletons: the swatches as records, colours of accent texts,
// and the designer's choices by their raw values.

#include "test_support.h"

#include "app/profile-look/profile_look_types.h"
#include "app/theme/palette_store.h"
#include "platform/settings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_ProfileLookPlugin)

using namespace orvane;

TEST(ProfileLookQml, TheSingletonsReadAndWriteTheSharedLook)
{
    Settings settings{QString()};
    OrvanePaletteStore palette(settings, nullptr);
    Studio8 studio(settings, &palette);
    {
        ProfileLookInstall install(studio, palette);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_qs);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Orvane.ProfileLook\nQtObject {\n"
                          "  property int count: Accent.swatches.length\n"
                          "  property string last: Accent.swatches[7].name + ' ' + Accent.swatches[7].hex\n"
                          "  property color purple: Accent.colorFromHex('#ae61fa')\n"
                          "  property string ring: Studio8.ring\n"
                          "  Component.onCompleted: { Studio8.ring = 'orbit'; Studio8.toggleGenre('Drama') }\n}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        EXPECT_EQ(object->property("count").toInt(), 8);
        EXPECT_EQ(object->property("last").toString(), u"Coral #FF8A6A"_qs);
        EXPECT_EQ(object->property("purple").value<QColor>(), QColor(0xAE, 0x61, 0xFA));
        EXPECT_EQ(object->property("ring").toString(), u"orbit"_qs); // the binding follows the change
    }
    EXPECT_EQ(settings.text(Studio8::ringKey), u"orbit"_qs);
    EXPECT_EQ(studio.genres(), QStringList{u"Drama"_qs});
}

// A module's install puts its services in place only while it stands. Asked for after it has gone, the
// singleton is an error in QML that names what is missing, and a read from C++ ends the process with that
// name, in place of a crash on a null pointer; a second install while one stands is refused the same way.
TEST(ProfileLookQml, TheSingletonNeedsItsInstall)
{
    Settings settings{QString()};
    OrvanePaletteStore palette(settings, nullptr);
    Studio8 studio(settings, &palette);
    {
        ProfileLookInstall install(studio, palette);
        EXPECT_TRUE(ProfileLookInstall::installed());
        EXPECT_EQ(ProfileLookServices::studio.get(), &studio);
        EXPECT_EQ(ProfileLookServices::palette.get(), &palette);
    }
    EXPECT_FALSE(ProfileLookInstall::installed());
    EXPECT_EQ(ProfileLookServices::studio.get(), nullptr);
    EXPECT_EQ(ProfileLookServices::palette.get(), nullptr);

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_qs);
    QStringList warnings;
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings.append(error.toString());
    });
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Orvane.ProfileLook\nQtObject {\n"
                      "  property string ring: Studio8.ring\n}\n",
                      QUrl(u"file:///Look.qml"_qs));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_TRUE(object->property("ring").toString().isEmpty());
    EXPECT_TRUE(warnings.join(u'\n').contains(u"ProfileLookServices::studio is asked for with no install"_qs))
        << warnings.join(u'\n').toStdString();

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)ProfileLookServices::studio->ring(), "ProfileLookServices::studio is read with no install");
    EXPECT_DEATH(
        {
            ProfileLookInstall first(studio, palette);
            ProfileLookInstall second(studio, palette);
        },
        "ProfileLookInstall is made while another one is in place");
}
