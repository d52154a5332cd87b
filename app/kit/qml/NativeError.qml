import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A failed load: its sentence and a Retry button, on a panel.
Rectangle {
    id: error

    required property string text
    // Whether there is something to try again; a notice without shows no Retry.
    property bool retryable: true
    signal retry

    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: Theme.panel

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        ErrorNotice {
            Layout.fillWidth: true
            text: error.text
        }
        KitButton {
            objectName: "error.retry"
            visible: error.retryable
            Layout.minimumHeight: 44
            text: qsTr("Retry")
            onClicked: error.retry()
        }
    }
}
