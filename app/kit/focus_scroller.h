#pragma once
// Keeps the item with the keyboard focus in view inside a scrolling page: when Tab moves the focus to an
// item above or below the part shown, the page scrolls just far enough to show it with a margin. Pointer
// and touch scrolling are left alone, and so is a control that a mouse press focuses. Every navigation
// page has one for its `flickable`.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The scroll offset that shows the span `top` to `bottom` (content coordinates) with `margin` around it in
// a view of `viewHeight` now scrolled to `offset`, over content `contentHeight` tall. A span already in
// view keeps the offset; one taller than the view shows its top. A span past the content's end (a list
// that guessed its length short) is still brought in.
double revealOffset(double offset, double viewHeight, double contentHeight, double top, double bottom, double margin);

class FocusScroller : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The page: a Flickable.
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged FINAL)

public:
    static constexpr double margin = 24;

    using QObject::QObject;

    QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);

signals:
    void flickableChanged();

private:
    void watchWindow();
    void follow();

    QPointer<QQuickItem> m_flickable;
    QMetaObject::Connection m_focusWatch;
};

} // namespace orvane
