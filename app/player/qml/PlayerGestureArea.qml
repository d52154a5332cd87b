import QtQuick
import Orvane.Player

// The picture's gestures: a tap shows or hides the controls once the double-tap time has passed, a double
// tap jumps, and a one-finger pan scrubs or sets the brightness or the volume. It only measures; the
// model decides.
Item {
    id: area

    required property PlayerScreenModel model

    // A single tap waits until it cannot be the first of two.
    Timer {
        id: singleTap

        interval: Qt.styleHints.mouseDoubleClickInterval
        onTriggered: area.model.toggleChrome()
    }
    TapHandler {
        id: taps

        gesturePolicy: TapHandler.ReleaseWithinBounds
        onSingleTapped: singleTap.restart()
        onDoubleTapped: eventPoint => {
            singleTap.stop()
            area.model.doubleTapped(eventPoint.position.x, area.width)
        }
    }
    DragHandler {
        id: pan

        target: null
        minimumPointCount: 1
        maximumPointCount: 1
        onActiveChanged: {
            if (pan.active)
                area.model.panBegan(pan.translation.x, pan.translation.y, pan.centroid.pressPosition.x, area.width)
            else
                area.model.panEnded()
        }
        onTranslationChanged: {
            if (pan.active)
                area.model.panMoved(pan.translation.x, pan.translation.y)
        }
    }
}
