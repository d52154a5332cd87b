import QtQuick
import Orvane.Player

// The picture's gestures: a tap shows or hides the controls once the double-tap time has passed, a double
// tap jumps, and a one-finger pan scrubs or sets the brightness or the volume. With the mouse a click shows
// or hides the controls too, and a double click switches the window to full screen and back. It only
// measures; `gestures` decides.
Item {
    id: area

    required property PlayerGestures gestures

    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Stylus | PointerDevice.Airbrush
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onSingleTapped: area.gestures.tapped()
        onDoubleTapped: eventPoint => area.gestures.doubleTapped(eventPoint.position.x, area.width)
    }
    TapHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onSingleTapped: area.gestures.tapped()
        onDoubleTapped: area.gestures.doubleClicked()
    }
    DragHandler {
        id: pan

        target: null
        minimumPointCount: 1
        maximumPointCount: 1
        onActiveChanged: {
            if (pan.active)
                area.gestures.panBegan(pan.translation.x, pan.translation.y, pan.centroid.pressPosition.x, area.width)
            else
                area.gestures.panEnded()
        }
        onTranslationChanged: {
            if (pan.active)
                area.gestures.panMoved(pan.translation.x, pan.translation.y)
        }
    }
}
