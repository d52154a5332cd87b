import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation

// The page of a title known only by its id until the title has loaded: the loading line, or the failure
// with its Retry. The loaded title's page then takes its place. Whoever loads the title gives the texts
// and answers Retry.
NavigationPage {
    id: page

    property string loadingText: ""
    property string error: ""

    signal retried

    ColumnLayout {
        objectName: "linkedDetail.loading"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: page.error === ""
        spacing: 12
        Accessible.role: Accessible.Indicator
        Accessible.name: page.loadingText

        Symbol {
            id: spinner

            Layout.fillWidth: true
            name: "arrow.clockwise"
            size: 24
            color: Theme.accent

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.visible && page.lifecycle.isShown && !Motion.reduceMotion
            }
        }
        OText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: page.loadingText
            color: Theme.secondary
            font.pixelSize: TextStyles.subheadline
        }
    }
    NativeError {
        objectName: "linkedDetail.error"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        visible: page.error !== ""
        text: page.error
        onRetry: page.retried()
    }
}
