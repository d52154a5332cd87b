// Every button of the kit answers the keyboard and an assistive tool alike: each is made alone in a window,
// focused from the keyboard, pressed with Space, Return and the keypad's Enter and by the accessible press
// action, and must report one click for each. Buttons made by hand elsewhere are held to the same keys.

#include "kit_services.h"
#include "test_support.h"

#include "app/kit/accessible_states.h"

#include <QAccessible>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)

using namespace orvane;
using namespace orvane::test;

namespace {

QString sourceOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The type a QML file's root object is made of ("ButtonBase", "T.AbstractButton").
QString rootType(const QString &source)
{
    static const QRegularExpression root(QStringLiteral(R"(^([A-Z][\w.]*|T\.\w+)\s*\{)"),
                                         QRegularExpression::MultilineOption);
    const auto match = root.match(source);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The QML files of a folder by component name, with their sources.
QMap<QString, QString> componentsUnder(const QString &folder)
{
    QMap<QString, QString> sources;
    QDirIterator files(folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        sources.insert(QFileInfo(path).completeBaseName(), sourceOf(path));
    }
    return sources;
}

// The components whose root is a button template, directly or through other components of the same set.
QStringList buttonComponents(const QMap<QString, QString> &sources)
{
    static const QSet<QString> templates{QStringLiteral("T.AbstractButton"), QStringLiteral("T.Button")};
    QSet<QString> buttons;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = sources.begin(); it != sources.end(); ++it) {
            const QString base = rootType(it.value());
            if (!buttons.contains(it.key()) && (templates.contains(base) || buttons.contains(base))) {
                buttons.insert(it.key());
                grew = true;
            }
        }
    }
    QStringList sorted(buttons.begin(), buttons.end());
    sorted.sort();
    return sorted;
}

// QML values for the required properties a component declares, so that it can be made alone.
QString requiredValues(const QString &source, QString *unknown)
{
    static const QRegularExpression required(QStringLiteral(R"(^\s*required property (\w+) (\w+))"),
                                             QRegularExpression::MultilineOption);
    static const QMap<QString, QString> samples{{QStringLiteral("string"), QStringLiteral("\"Sample\"")},
                                                {QStringLiteral("int"), QStringLiteral("1")},
                                                {QStringLiteral("real"), QStringLiteral("1")},
                                                {QStringLiteral("bool"), QStringLiteral("false")},
                                                {QStringLiteral("color"), QStringLiteral("\"red\"")},
                                                {QStringLiteral("url"), QStringLiteral("\"\"")}};
    QString values;
    for (auto it = required.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        if (!samples.contains(match.captured(1)))
            *unknown = match.captured(1) + u' ' + match.captured(2);
        values += QStringLiteral("%1: %2; ").arg(match.captured(2), samples.value(match.captured(1)));
    }
    return values;
}

class KitButtons : public testing::Test
{
protected:
    void SetUp() override
    {
        installAccessibleStates(); // as the app's composition root does
        engine.addImportPath(QStringLiteral("qrc:/"));
    }

    test::KitServices services;
    QQmlEngine engine;
};

} // namespace

TEST_F(KitButtons, EveryButtonAnswersSpaceReturnEnterAndTheAccessiblePress)
{
    const QMap<QString, QString> sources = componentsUnder(QStringLiteral(ORVANE_SOURCE_DIR "/app/kit/qml"));
    const QStringList buttons = buttonComponents(sources);
    // The kit's own buttons are found, so an empty walk cannot pass.
    for (const char *known : {"ButtonBase", "Chip", "KitButton", "PrimaryButton", "TextButton"})
        EXPECT_TRUE(buttons.contains(QLatin1String(known))) << known;

    for (const QString &name : buttons) {
        SCOPED_TRACE(name.toStdString());
        QString unknown;
        const QString values = requiredValues(sources.value(name), &unknown);
        ASSERT_TRUE(unknown.isEmpty()) << "give the walk a sample for " << unknown.toStdString();
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport Orvane.Kit\n"
                                         "Window {\n    width: 400; height: 300; visible: true\n"
                                         "    %1 { objectName: \"probe\"; x: 20; y: 20; width: 200; height: 120; "
                                         "text: \"Probe\"; %2}\n}\n")
                              .arg(name, values)
                              .toUtf8(),
                          QUrl::fromLocalFile(testHome() + u"/Probe.qml"_qs));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QQuickItem *button = window->findChild<QQuickItem *>(u"probe"_qs);
        ASSERT_TRUE(button);
        QSignalSpy clicks(button, SIGNAL(clicked()));
        ASSERT_TRUE(clicks.isValid());

        button->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasActiveFocus());
        EXPECT_TRUE(button->property("visualFocus").toBool());
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            const qsizetype before = clicks.count();
            QTest::keyClick(window.get(), key);
            EXPECT_EQ(clicks.count(), before + 1) << QKeySequence(key).toString().toStdString();
        }

        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(face);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
        ASSERT_TRUE(face->actionInterface());
        EXPECT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const qsizetype before = clicks.count();
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(waitUntil([&] { return clicks.count() == before + 1; }));

        // A disabled button takes no press, from the keys or from an assistive tool.
        button->setEnabled(false);
        const qsizetype whileDisabled = clicks.count();
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(window.get(), key);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks.count(), whileDisabled);
    }
}

// A component anywhere in the app that tells assistive tools it is a button but is not built on a button
// answers the same keys and the press by itself.
TEST(HandMadeButtons, AnswerSpaceReturnEnterAndTheAccessiblePress)
{
    const QMap<QString, QString> sources = componentsUnder(QStringLiteral(ORVANE_SOURCE_DIR "/app"));
    const QStringList buttons = buttonComponents(sources);
    static const QRegularExpression saysButton(QStringLiteral(R"(^    Accessible\.role: Accessible\.(Button|Link)\b)"),
                                               QRegularExpression::MultilineOption);
    int handMade = 0;
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        if (buttons.contains(it.key()) || !saysButton.match(it.value()).hasMatch())
            continue;
        ++handMade;
        for (const char *handler :
             {"Keys.onSpacePressed", "Keys.onReturnPressed", "Keys.onEnterPressed", "Accessible.onPressAction"})
            EXPECT_TRUE(it.value().contains(QLatin1String(handler))) << it.key().toStdString() << " lacks " << handler;
    }
    EXPECT_GT(handMade, 0); // the walk sees the app's sources
}

// The liquid press settles small and bright while held and back at rest, where it draws through no layer.
TEST_F(KitButtons, TheLiquidPressSettlesPressedAndAtRest)
{
    QQmlComponent component(&engine);
    component.setData(
        QByteArrayLiteral("import QtQuick\nimport QtQuick.Window\nimport Orvane.Kit\n"
                          "Window {\n    width: 200; height: 200; visible: true\n"
                          "    LiquidPress { objectName: \"press\"; width: 100; height: 100; pressed: false\n"
                          "        Rectangle { anchors.fill: parent; radius: 50; color: \"steelblue\" } }\n}\n"),
        QUrl::fromLocalFile(testHome() + u"/Press.qml"_qs));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *press = window->findChild<QQuickItem *>(u"press"_qs);
    ASSERT_TRUE(press);
    const auto layered = [&] { return press->property("layer").value<QObject *>()->property("enabled").toBool(); };
    EXPECT_DOUBLE_EQ(press->scale(), 1);
    EXPECT_FALSE(layered());

    press->setProperty("pressed", true);
    EXPECT_TRUE(waitUntil([&] { return std::abs(press->scale() - 0.955) < 0.001 && layered(); }));
    EXPECT_TRUE(waitUntil([&] { return std::abs(press->property("glow").toDouble() - 0.035) < 0.001; }));
    press->setProperty("pressed", false);
    EXPECT_TRUE(waitUntil([&] { return std::abs(press->scale() - 1) < 0.001 && !layered(); }));
}
