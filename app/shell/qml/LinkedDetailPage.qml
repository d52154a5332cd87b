import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Shell

// The first page of a linked title's sheet until the title has loaded: the loading line, or the failure
// with its Retry. The loaded title's page then takes its place.
NavigationPage {
    id: page

    ColumnLayout {
        objectName: "linkedDetail.loading"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: LinkedDetail.error === ""
        spacing: 12
        Accessible.role: Accessible.Indicator
        Accessible.name: LinkedDetail.loadingText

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
            text: LinkedDetail.loadingText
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
        visible: LinkedDetail.error !== ""
        text: LinkedDetail.error
        onRetry: LinkedDetail.retry()
    }
}
