import QtQuick
import QtQuick.Templates as T
import Orvane.Kit

// The thin mark at the edge of a scrolling list while it moves: it shows where the view stands in its
// content and fades out a little after the scrolling stops. It takes no input.
T.ScrollIndicator {
    id: indicator

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 2

    contentItem: Rectangle {
        implicitWidth: 3
        implicitHeight: 3
        radius: 1.5
        color: Qt.alpha(Theme.text, 0.45)
        visible: indicator.size < 1
        opacity: 0

        states: State {
            name: "active"
            when: indicator.active

            PropertyChanges {
                indicator.contentItem.opacity: 1
            }
        }
        transitions: Transition {
            from: "active"

            SequentialAnimation {
                PauseAnimation {
                    duration: 450
                }
                NumberAnimation {
                    target: indicator.contentItem
                    property: "opacity"
                    duration: 200
                    to: 0
                }
            }
        }
    }
}
