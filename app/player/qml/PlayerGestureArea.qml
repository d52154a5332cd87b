import QtQuick
import Orvane.Player

// The picture's gestures: a tap shows or hides the controls once the double-tap time has passed, a double
// tap jumps, and a one-finger pan scrubs or sets the brightness or the volume. With the mouse a click shows
// or hides the controls too, and a double click switches the window to full screen and back. It only
// measures; the model decides.
Item {
    id: area

    required property PlayerScreenModel model

    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Stylus | PointerDevice.Airbrush
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onSingleTapped: area.model.tapped()
        onDoubleTapped: eventPoint => area.model.doubleTapped(eventPoint.position.x, area.width)
    }
    TapHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onSingleTapped: area.model.tapped()
        onDoubleTapped: area.model.doubleClicked()
    }
    DragHandler {
        id: pan

        target: null
        minimumPointCount: 1
        maximumPointCount: 1
        onActiveChanged: {
            if (pan.active)
                area.model.panBegan(pan.translation.x, pan.translation.y, pan.centroid.pressPosition.x, area.width) // qmllint disable
            else
                area.model.panEnded()
        }
        onTranslationChanged: {
            if (pan.active)
                area.model.panMoved(pan.translation.x, pan.translation.y)
        }
    }
}
