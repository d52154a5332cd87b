// Every form control in a real window: each answers the keyboard (Tab, arrows, Space, typing), the mouse,
// and tells assistive tools its name and role; and no QML warning is raised on the way.

#include "flow_support.h"
#include "test_support.h"

#include "app/kit/accessible_states.h"
#include "app/kit/kit_types.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace orvane;
using namespace orvane::test;

namespace {

// Every control bound to a property of the window, as a screen binds them to its model.
const char *const g_form = R"(
import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Orvane.Controls

Window {
    id: root

    property bool on: false
    property int picked: 1
    property int menu: 0
    property real level: 0.5
    property int count: 3
    property string secret: ""
    property color tint: "#ff3344"
    property string query: ""

    width: 400
    height: 760
    visible: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16

        FormSection {
            Layout.fillWidth: true
            title: "Controls"
            footer: "Every control by keyboard"

            FormRow {
                FormSwitch {
                    objectName: "toggle"
                    Layout.fillWidth: true
                    text: "Toggle"
                    checked: root.on
                    onToggled: root.on = checked
                }
            }
            FormRow {
                title: "Segments"
                stacked: true
                SegmentedPicker {
                    objectName: "segments"
                    Layout.fillWidth: true
                    title: "Segments"
                    labels: ["One", "Two", "Three"]
                    currentIndex: root.picked
                    onActivated: index => root.picked = index
                }
            }
            FormRow {
                title: "Menu"
                MenuPicker {
                    objectName: "menu"
                    title: "Menu"
                    model: ["Trending", "Score", "Popularity"]
                    currentIndex: root.menu
                    onActivated: index => root.menu = index
                }
            }
            FormRow {
                title: "Level"
                FormSlider {
                    objectName: "slider"
                    title: "Level"
                    stepSize: 0.1
                    value: root.level
                    onMoved: root.level = value
                }
            }
            FormRow {
                title: "Count"
                Stepper {
                    objectName: "stepper"
                    title: "Count"
                    from: 0
                    to: 5
                    value: root.count
                    onValueModified: root.count = value
                }
            }
            FormRow {
                FormTextField {
                    objectName: "secret"
                    Layout.fillWidth: true
                    title: "Password"
                    secure: true
                    text: root.secret
                    onTextEdited: root.secret = text
                }
            }
            FormRow {
                title: "Tint"
                ColorWell {
                    objectName: "tint"
                    title: "Tint"
                    showsOpacity: true
                    color: root.tint
                    onPicked: color => root.tint = color
                }
            }
        }
        NativeSearchField {
            Layout.fillWidth: true
            prompt: "Title or original name"
            text: root.query
            onEdited: text => root.query = text
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
)";

// Fixture that builds g_form in its own engine, shows it, and gives the tests tools to find
// controls, send real key and mouse events and read the outcome. A control's handler writes to a
// property of the root window, and the binding brings it back to the control, so the tests check
// the window's properties rather than the control's own state. SetUp must succeed before a test
// body runs; TearDown then judges the warnings gathered over the whole life of the window.
class ControlsWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        installAccessibleStates(); // as the app's composition root does
        // Recording starts before the form is created, so warnings raised while it loads count as
        // well.
        warnings = std::make_unique<QmlWarnings>();
        // The kit is installed before the component is created, so it is in place when the
        // controls' first bindings are evaluated.
        kit.emplace(palette, motion, boot);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The form's text comes from g_form; the URL only gives it a base address and a name for
        // error messages.
        component.setData(g_form, QUrl::fromLocalFile(testHome() + QStringLiteral("/Form.qml")));
        // The cast gives null both when creation fails and when the root is not a window. The
        // assertion below then ends SetUp, GoogleTest skips the test body and still calls
        // TearDown.
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Activation is only a request to the window system, so the wait below is needed: without
        // an active window no item can hold active focus and tabTo() would fail.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        // The window goes first, so that warnings raised while its items and bindings are torn
        // down are seen by the check below.
        window.reset();
        EXPECT_TRUE(warnings->seen().isEmpty()) << warnings->seen().join(u'\n').toStdString();
        warnings.reset();
    }

    // Searches afresh from the content item at each call; a null result means the name was not
    // found, so callers check it before use.
    QQuickItem *item(const QString &name) { return findItem(window->contentItem(), name); }
    // Reads a property of the root window. A misspelt name gives an invalid QVariant, which
    // converts to 0, false or an empty string rather than failing.
    QVariant value(const char *name) const { return window->property(name); }

    // Tab until the named control has the focus.
    bool tabTo(const QString &name)
    {
        // A control that already has the focus gets no Tab. The limit of 20 presses ends the loop
        // when the focus never arrives, and a missing control gives false at once.
        QQuickItem *target = item(name);
        for (int i = 0; target && i < 20 && !target->hasActiveFocus(); ++i)
            QTest::keyClick(window.get(), Qt::Key_Tab);
        return target && target->hasActiveFocus();
    }

    // Types the text key by key (QTest has no whole-text helper for windows).
    void type(const char *text)
    {
        // Stops at the terminating zero, so an empty text sends nothing. Each char goes out as its
        // own key click, which suits plain ASCII text.
        for (const char *key = text; *key; ++key)
            QTest::keyClick(window.get(), *key);
    }

    QPoint centreOf(const QString &name)
    {
        // Mouse events take window coordinates, hence the mapping from the item to the scene. A
        // missing item yields the default point (0, 0), not a failure.
        QQuickItem *target = item(name);
        return target ? target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint() : QPoint();
    }

    std::unique_ptr<QmlWarnings> warnings;
    // Declared before the palette and motion objects, which are constructed from it and so are
    // destroyed before it.
    Settings settings{QString()};
    OrvanePaletteStore palette{settings, nullptr};
    MotionSettings motion{settings, nullptr};
    BootAnimation boot{false, SystemClock::instance()};
    // Optional because it is filled in SetUp, after warning recording has begun. Its place in the
    // list matters: members are destroyed in reverse, so the engine goes before the kit, and the
    // kit before the palette, motion and boot objects it was given.
    std::optional<KitInstall> kit;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace

// Looks up each control by object name and asks Qt's accessibility layer about it, as a screen
// reader would. Names such as "segments.2" and "search.field" belong to parts inside the controls,
// not to the form's own text.
TEST_F(ControlsWindow, EveryControlNamesItselfWithItsRole)
{
    const std::pair<const char *, QAccessible::Role> controls[] = {
        {"toggle", QAccessible::CheckBox},
        {"segments", QAccessible::Grouping},
        {"segments.2", QAccessible::RadioButton},
        {"menu", QAccessible::ComboBox},
        {"slider", QAccessible::Slider},
        {"stepper", QAccessible::SpinBox},
        {"secret", QAccessible::EditableText},
        {"tint", QAccessible::Button},
        {"search.field", QAccessible::EditableText},
    };
    for (const auto &[name, role] : controls) {
        QQuickItem *control = item(QString::fromLatin1(name));
        ASSERT_TRUE(control) << name;
        // Qt keeps ownership of the interface, so it must not be deleted here.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        ASSERT_TRUE(face) << name;
        EXPECT_EQ(face->role(), role) << name;
        // A secret field is protected, and still says what it is for, in its name as in its description.
        const bool secret = face->state().passwordEdit;
        // Holds in both directions: the password field must report itself protected and the others
        // must not, the search field included although it has the same role. The string_view
        // compares the characters, where two plain pointers would compare addresses.
        EXPECT_EQ(secret, std::string_view(name) == "secret") << name;
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << name;
        if (secret)
            EXPECT_FALSE(face->text(QAccessible::Description).isEmpty()) << name;
    }
}

// Works through one window in the form's order, so tabTo() mostly moves forward and each step
// starts from what the earlier ones left.
TEST_F(ControlsWindow, KeyboardReachesAndChangesEveryControl)
{
    ASSERT_TRUE(tabTo(u"toggle"_qs));
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_TRUE(value("on").toBool());

    ASSERT_TRUE(tabTo(u"segments"_qs));
    // The form starts at index 1, so the first Right gives 2, the last of three segments.
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Right); // already the last: stays
    EXPECT_EQ(value("picked").toInt(), 2);
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(value("picked").toInt(), 1);

    ASSERT_TRUE(tabTo(u"menu"_qs));
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(value("menu").toInt(), 1);

    ASSERT_TRUE(tabTo(u"slider"_qs));
    QTest::keyClick(window.get(), Qt::Key_Right);
    // One step of 0.1 from 0.5; the tolerance absorbs floating-point rounding.
    EXPECT_NEAR(value("level").toDouble(), 0.6, 1e-9);

    ASSERT_TRUE(tabTo(u"stepper"_qs));
    // Starting from 3, the presses give 4, then 5, and the third is held at the form's upper
    // limit.
    QTest::keyClick(window.get(), Qt::Key_Up);
    QTest::keyClick(window.get(), Qt::Key_Up);
    QTest::keyClick(window.get(), Qt::Key_Up); // 5 is the top
    EXPECT_EQ(value("count").toInt(), 5);

    ASSERT_TRUE(tabTo(u"secret"_qs));
    type("abc");
    EXPECT_EQ(value("secret").toString(), u"abc");
    // The model holds the plain text while the field must display something else.
    EXPECT_NE(item(u"secret"_qs)->property("displayText").toString(), u"abc");

    // The colour well opens its chooser; the arrows move the colour, every step comes back at once.
    ASSERT_TRUE(tabTo(u"tint"_qs));
    QTest::keyClick(window.get(), Qt::Key_Space);
    // Looked up once without waiting, so the chooser's items must exist as soon as the key has
    // been handled.
    QQuickItem *plane = item(u"tint.chooser.plane"_qs);
    ASSERT_TRUE(plane);
    // Arrow keys go to whichever item has the focus, so they must wait until the plane has taken
    // it.
    ASSERT_TRUE(waitUntil([&] { return plane->hasActiveFocus(); }));
    const QColor before = value("tint").value<QColor>();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(window.get(), Qt::Key_Left);
    // The starting tint #ff3344 has a saturation of (255 - 51) / 255 = 0.8, so ten steps must
    // bring it below about 0.65.
    EXPECT_LT(value("tint").value<QColor>().hsvSaturationF(), before.hsvSaturationF() - 0.15);
    QTest::keyClick(window.get(), Qt::Key_Tab); // the hue strip
    QTest::keyClick(window.get(), Qt::Key_Tab); // the opacity strip
    QTest::keyClick(window.get(), Qt::Key_Left);
    // The form's tint has no alpha part and so starts fully opaque; a single step left must
    // already show.
    EXPECT_LT(value("tint").value<QColor>().alphaF(), 1.0);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    // The plane is read again after closing, so the chooser has to hide it, not destroy it.
    EXPECT_TRUE(waitUntil([&] { return !plane->isVisible(); }));
}

TEST_F(ControlsWindow, TheSearchFieldClearsByMouseAndEndsEditingOnReturn)
{
    // The button is found even while hidden, so one pointer serves for all the visibility checks
    // below.
    QQuickItem *clear = item(u"search.clear"_qs);
    ASSERT_TRUE(clear);
    EXPECT_FALSE(clear->isVisible());
    // The click gives the field the focus, which the typed keys below depend on.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centreOf(u"search.field"_qs));
    type(" ");
    EXPECT_EQ(value("query").toString(), u" ");
    EXPECT_TRUE(clear->isVisible()); // a lone blank is something to clear
    type("frieren");
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_FALSE(item(u"search.field"_qs)->hasActiveFocus());
    // The earlier blank is still in front: the query is passed on untrimmed, and Return ends
    // editing without changing it.
    EXPECT_EQ(value("query").toString(), u" frieren");

    // Return has already taken the focus away, so this also shows that clearing works when the
    // field is not being edited.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centreOf(u"search.clear"_qs));
    EXPECT_EQ(value("query").toString(), u"");
    EXPECT_FALSE(clear->isVisible());

    // The segments answer the mouse as well.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centreOf(u"segments.0"_qs));
    // The form starts at 1, so 0 shows that the click itself made the choice.
    EXPECT_EQ(value("picked").toInt(), 0);
}
