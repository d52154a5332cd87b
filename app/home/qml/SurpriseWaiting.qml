import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Home

// "Surprise me" with nothing to draw from yet: it waits here until the viewer goes back.
NavigationPage {
    id: page

    Component.onCompleted: Home.waiting(page.lifecycle)

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Symbol {
            id: spinner

            objectName: "surprise.waiting"
            Layout.fillWidth: true
            name: "arrow.clockwise"
            size: 24
            color: Theme.accent
            Accessible.role: Accessible.Indicator
            Accessible.name: waitingText.text

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: page.lifecycle.isShown && !Motion.reduceMotion
            }
        }
        OText {
            id: waitingText

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Picking something for you…"
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
        }
    }
}
