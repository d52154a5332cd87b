import QtQuick
import Orvane.Kit

// The banner under the header's pattern.
Rectangle {
    id: art

    required property string raw

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.alpha(Theme.accent, 0.45)
        }
        GradientStop {
            position: 1
            color: Theme.panel
        }
    }
}
