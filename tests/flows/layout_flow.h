#pragma once
// A flow that runs once in each of the three roots: the phone's tabs, the wide phone's rail and the pad's
// sidebar, each in the window size of its device.

#include "flow_support.h"
#include "test_support.h"

#include "app/shell/layout_chooser.h"
#include "app/shell/qml_services.h"
#include "app/shell/sections.h"

#include <QSize>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace orvane::test {

struct FlowLayout
{
    const char *name;
    QByteArray idiom;
    bool widePhoneSwitch;
    QSize size;
    OrvaneLayoutMode mode;

    friend std::ostream &operator<<(std::ostream &out, const FlowLayout &layout) { return out << layout.name; }
};

inline const FlowLayout flowLayouts[] = {
    {"Phone", "phone", false, {390, 844}, OrvaneLayoutMode::Phone},
    {"WidePhone", "phone", true, {844, 390}, OrvaneLayoutMode::WidePhone},
    {"Pad", "pad", false, {1280, 800}, OrvaneLayoutMode::Pad},
};

inline std::string flowLayoutName(const testing::TestParamInfo<FlowLayout> &info)
{
    return info.param.name;
}

class LayoutFlow : public Flow, public testing::WithParamInterface<FlowLayout>
{
protected:
    QByteArray idiom() const override { return GetParam().idiom; }
    QStringList launchArguments() const override
    {
        QStringList arguments = Flow::launchArguments();
        if (GetParam().widePhoneSwitch)
            arguments << QStringLiteral("--wide-phone-qa");
        return arguments;
    }

    void SetUp() override
    {
        Flow::SetUp();
        if (!HasFatalFailure())
            showWindow();
    }

    // Sizes the window as its device would and gives it the keyboard; a restarted app calls it again.
    void showWindow()
    {
        window->resize(GetParam().size);
        // There is no window manager to give the window the keyboard: ask for it, as a click would.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(waitUntil([&] { return QmlServices::layout->mode() == GetParam().mode; }));
    }

    void click(const QString &name) { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name)); }

    // Chooses a section as the viewer would: its tab on the phone, its rail entry or its sidebar row.
    void openSection(const QString &rawValue)
    {
        QString name;
        if (GetParam().mode == OrvaneLayoutMode::Phone) {
            for (const PhoneTab &tab : phoneTabs()) {
                if (QLatin1String(tab.title) == rawValue)
                    name = QStringLiteral("tab.%1").arg(tab.index);
            }
        } else {
            name = (GetParam().mode == OrvaneLayoutMode::Pad ? QStringLiteral("sidebar.") : QStringLiteral("rail."))
                + rawValue;
        }
        ASSERT_FALSE(name.isEmpty()) << rawValue.toStdString();
        click(name);
        ASSERT_TRUE(control(QStringLiteral("section.") + rawValue)) << rawValue.toStdString();
    }
};

} // namespace orvane::test
