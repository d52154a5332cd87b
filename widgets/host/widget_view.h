#pragma once
// Draws one widget kind's view for a timeline inside any QML item: the gallery's previews and the widget
// windows both show a widget through it. The view is made from the kind's component with its required
// `timeline` and `family`.

#include "widgets/core/widget_timeline.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane::widgets {

class WidgetView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(orvane::widgets::WidgetTimeline *timeline READ timeline WRITE setTimeline NOTIFY timelineChanged FINAL)
    Q_PROPERTY(QUrl view READ view WRITE setView NOTIFY viewChanged FINAL)
    QML_ELEMENT
public:
    explicit WidgetView(QQuickItem *parent = nullptr);
    ~WidgetView() override;

    WidgetTimeline *timeline() const { return m_timeline; }
    void setTimeline(WidgetTimeline *timeline);
    QUrl view() const { return m_view; }
    void setView(const QUrl &view);

signals:
    void timelineChanged();
    void viewChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &next, const QRectF &previous) override;

private:
    void rebuild();

    QPointer<WidgetTimeline> m_timeline;
    QUrl m_view;
    QQuickItem *m_content = nullptr;
};

} // namespace orvane::widgets
