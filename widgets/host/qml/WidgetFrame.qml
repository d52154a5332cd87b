import QtQuick
import Orvane.Widgets.Host

// The content of a widget's own window: the kind's view, filling it.
WidgetView {
    id: frame

    objectName: "widgetFrame"
    Accessible.role: Accessible.Grouping
    Accessible.name: frame.timeline ? frame.timeline.kind : ""
}
