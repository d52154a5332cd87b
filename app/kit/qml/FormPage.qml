import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Orvane.Kit

// The scrolling body of a form or settings page: its content in one column, centred in the page, no wider
// than `maximumWidth` and kept `sideMargin` from the edges, `columnTop` below the top, with `endSpace`
// under the column's top edge and its end together. Children lay themselves out as in a ColumnLayout.
Flickable {
    id: form

    default property alias content: column.data
    property real maximumWidth: 720
    property real sideMargin: 16
    property real columnTop: 24
    property real endSpace: 48
    property real spacing: 28

    contentWidth: width
    contentHeight: column.implicitHeight + form.endSpace
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollMark {}

    ColumnLayout {
        id: column

        x: (form.width - width) / 2
        y: form.columnTop
        width: Math.min(form.width - 2 * form.sideMargin, form.maximumWidth)
        spacing: form.spacing
    }
}
