#pragma once
// The fixture of the tests that draw the widget program's views in real windows: the widget fonts and the
// engine the views load in, the window a view is shown in, the links its taps open, and every QML warning
// logged meanwhile, any of which fails the test at its end.

#include "widgets/core/links.h"
#include "widgets/kit/widget_kit.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test {

class WidgetViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        widgets::loadWidgetFonts();
        engine.addImportPath(QStringLiteral("qrc:/"));
        warnings().clear();
        m_previous = qInstallMessageHandler(collect);
        widgets::setLinkOpener([this](const QUrl &link) { opened.append(link.toString()); });
    }
    // A fixture with more to take down does that first, then calls this.
    void TearDown() override
    {
        window.reset();
        widgets::setLinkOpener({});
        qInstallMessageHandler(m_previous);
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
    }

    // Shows `item` alone in a new window of `size`, which it fills and goes with; on black, as the widgets
    // stand on the desktop's dark ground.
    QQuickItem *showInWindow(QQuickItem *item, QSize size)
    {
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        window->setColor(Qt::black);
        item->setParentItem(window->contentItem());
        item->setParent(window->contentItem());
        item->setSize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return item;
    }

    // The shown item of that name at or below `item`, searched through the visual tree (views and loaders
    // make theirs there); a hidden item hides what is below it.
    static QQuickItem *findShown(QQuickItem *item, const QString &name)
    {
        if (!item || !item->isVisible())
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findShown(child, name))
                return found;
        }
        return nullptr;
    }

    // A click in the middle of `item`.
    void tap(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QStringList opened;

private:
    static QStringList &warnings()
    {
        static QStringList logged;
        return logged;
    }
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings().append(message);
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace orvane::test
