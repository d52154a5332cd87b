// The Reading Comfort room through the real window: opened from the lab hub, its first-use preview; a
// preset and the reset moving every control; the spoiler veil, whose tap turns the switch off and is
// stored; the speed stepper's ends; and a real synopsis read through the picker and the reader, where a
// passage can be selected and copied and whose Copy puts the synopsis as stored on the clipboard. All
// without a QML warning.

#include "lab_room_flow.h"

#include "app/client/catalog_model.h"
#include "app/detail/detail_rules.h"
#include "app/lab/lab_stores.h"
#include "app/lab/reading_store.h"
#include "platform/settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class ReadingFlow : public LabRoomFlow
{
protected:
    QVariant valueOf(const QString &name, const char *property)
    {
        QQuickItem *item = control(name);
        return item ? item->property(property) : QVariant();
    }
    QString textOf(const QString &name) { return valueOf(name, "text").toString(); }

    void show(const QString &name) { reveal(QStringLiteral("reading.form"), name); }
};

} // namespace

TEST_F(ReadingFlow, PresetsTheResetAndTheVeilMoveEveryControl)
{
    NavigationStackModel *stack = openRoom(QStringLiteral("reading"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Reading Comfort"));
    ASSERT_TRUE(waitForRest(QStringLiteral("reading.sampleBody")));

    // First use: 17-point serif on the palette's page, at most 300 wide, 74 words under a minute.
    EXPECT_EQ(textOf(QStringLiteral("reading.sampleTime")), QStringLiteral("74 words · under a minute"));
    QQuickItem *body = control(QStringLiteral("reading.sampleBody"));
    EXPECT_EQ(body->property("font").value<QFont>().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(body->property("font").value<QFont>().pixelSize(), 17);
    EXPECT_LE(body->width(), 300.5);
    EXPECT_FALSE(control(QStringLiteral("reading.veil")));

    // "Large print": the sliders, the rounded and sepia chips and the switches follow; the page turns light.
    show(QStringLiteral("reading.preset.2"));
    click(QStringLiteral("reading.preset.2"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("reading.sizeText")) == u"Size 23 pt"; }));
    EXPECT_EQ(textOf(QStringLiteral("reading.spacingText")), QStringLiteral("Line spacing 11 pt"));
    EXPECT_EQ(valueOf(QStringLiteral("reading.size"), "value").toDouble(), 23);
    EXPECT_EQ(valueOf(QStringLiteral("reading.spacing"), "value").toDouble(), 11);
    EXPECT_TRUE(valueOf(QStringLiteral("reading.design.2"), "selected").toBool());
    EXPECT_FALSE(valueOf(QStringLiteral("reading.design.1"), "selected").toBool());
    EXPECT_TRUE(valueOf(QStringLiteral("reading.canvas.2"), "selected").toBool());
    EXPECT_TRUE(valueOf(QStringLiteral("reading.narrow"), "checked").toBool());
    EXPECT_TRUE(valueOf(QStringLiteral("reading.bold"), "checked").toBool());
    EXPECT_FALSE(valueOf(QStringLiteral("reading.dim"), "checked").toBool());
    EXPECT_EQ(body->property("font").value<QFont>().family(), QStringLiteral("Dosis"));
    const QColor page = valueOf(QStringLiteral("reading.preview"), "color").value<QColor>();
    EXPECT_GT(page.lightnessF(), 0.8);
    EXPECT_EQ(root->settings().text(QStringLiteral("lab15.read.canvas")), QStringLiteral("sepia"));

    // The veil: the switch blurs the preview; a tap on the veil turns it off, switch and stored key too.
    show(QStringLiteral("reading.blur"));
    click(QStringLiteral("reading.blur"));
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("reading.veil")) != nullptr; }));
    EXPECT_EQ(root->settings().flag(QStringLiteral("lab15.read.blur")), true);
    show(QStringLiteral("reading.veil"));
    click(QStringLiteral("reading.veil"));
    EXPECT_TRUE(waitUntil([&] { return !control(QStringLiteral("reading.veil")); }));
    EXPECT_FALSE(valueOf(QStringLiteral("reading.blur"), "checked").toBool());
    EXPECT_EQ(root->settings().flag(QStringLiteral("lab15.read.blur")), false);

    // The speed stepper stops at 400 and the detail follows.
    show(QStringLiteral("reading.speedStepper"));
    QQuickItem *stepper = control(QStringLiteral("reading.speedStepper"));
    for (int step = 0; step < 20; ++step)
        QMetaObject::invokeMethod(stepper, "increase");
    QMetaObject::invokeMethod(stepper, "valueModified");
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("reading.speed.detail")) == u"400 words per minute"; }));
    EXPECT_EQ(root->settings().integer(QStringLiteral("lab15.read.wpm")), 400);

    // The reset brings every control back to its first-use state.
    show(QStringLiteral("reading.reset"));
    click(QStringLiteral("reading.reset"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("reading.sizeText")) == u"Size 17 pt"; }));
    EXPECT_EQ(textOf(QStringLiteral("reading.speed.detail")), QStringLiteral("220 words per minute"));
    EXPECT_TRUE(valueOf(QStringLiteral("reading.design.1"), "selected").toBool());
    EXPECT_TRUE(valueOf(QStringLiteral("reading.canvas.0"), "selected").toBool());
    EXPECT_FALSE(valueOf(QStringLiteral("reading.bold"), "checked").toBool());
    EXPECT_EQ(body->property("font").value<QFont>().family(), QStringLiteral("DejaVu Serif"));
}

TEST_F(ReadingFlow, ARealSynopsisOpensInTheReaderAfterThePicker)
{
    NavigationStackModel *stack = openRoom(QStringLiteral("reading"));
    ASSERT_TRUE(stack);
    ASSERT_TRUE(waitUntil([&] { return !root->catalog().titles().isEmpty(); }));
    const Anime first = root->catalog().titles().first();

    show(QStringLiteral("reading.pick"));
    click(QStringLiteral("reading.pick"));
    const QString row = QStringLiteral("reading.picker.row.") + QString::number(first.id);
    ASSERT_TRUE(waitForRest(row));
    const qsizetype shown = std::min<qsizetype>(root->catalog().titles().size(), 50);
    EXPECT_EQ(valueOf(QStringLiteral("reading.picker.list"), "count").toInt(), shown);

    // A tapped row waits for the reader until the picker is closed.
    click(row);
    QCoreApplication::processEvents();
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("reader.copy")));
    click(QStringLiteral("reading.picker.close"));
    ASSERT_TRUE(waitForRest(QStringLiteral("reader.copy")));
    EXPECT_EQ(textOf(QStringLiteral("reader.title")), first.title);
    const QString expectedBody = first.synopsis.isEmpty()
        ? QStringLiteral("No synopsis in the catalogue for this title yet.")
        : cleanSynopsis(first.synopsis);
    EXPECT_EQ(textOf(QStringLiteral("reader.body")), expectedBody);
    EXPECT_EQ(valueOf(QStringLiteral("reader.body"), "textFormat").toInt(), int(Qt::PlainText));
    EXPECT_TRUE(
        textOf(QStringLiteral("reader.meta")).endsWith(QString::number(first.episodes) + QStringLiteral(" ep")));
    EXPECT_LE(control(QStringLiteral("reader.column"))->width(), 560.5);

    // The synopsis is selectable: a mouse drag along its first line selects the start of it, which Ctrl+C
    // copies.
    QQuickItem *body = control(QStringLiteral("reader.body"));
    ASSERT_TRUE(body);
    const QRectF box = body->mapRectToScene(QRectF(0, 0, body->width(), body->height()));
    const int line = int(box.top()) + 8;
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(int(box.left()) + 1, line));
    for (int x = int(box.left()) + 10; x <= int(box.left()) + 120; x += 10)
        QTest::mouseMove(window, QPoint(x, line), 16);
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(int(box.left()) + 120, line), 16);
    const QString selected = body->property("selectedText").toString();
    EXPECT_FALSE(selected.isEmpty());
    EXPECT_TRUE(expectedBody.startsWith(selected)) << selected.toStdString();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == selected; }));

    // The stored line spacing stands between its lines: more of it makes the same text taller.
    const qreal lines = body->height();
    root->labStores().reading().setSpacing(16);
    EXPECT_TRUE(waitUntil([&] { return body->height() > lines + 8; })) << lines << " " << body->height();

    // Copy puts the synopsis as stored on the clipboard and turns into "Copied".
    click(QStringLiteral("reader.copy"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("reader.copy")) == u"Copied"; }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), first.synopsis);
    click(QStringLiteral("reader.done"));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("reader.copy")); }));
}
