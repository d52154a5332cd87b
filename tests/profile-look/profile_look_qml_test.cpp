// QML reads the look through the module's two singletons: the swatches as records, colours of accent texts,
// and the designer's choices by their raw values.

#include "test_support.h"

#include "app/profile-look/profile_look_types.h"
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
    Studio8 studio(settings, nullptr);
    ProfileLookServices::studio = &studio;
    {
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
    ProfileLookServices::studio = nullptr;
}
