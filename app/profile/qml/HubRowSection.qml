pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Controls
import Orvane.Profile

// One headed group of the hub's rows; a group without a row is left out.
FormSection {
    id: section

    required property ProfileScreen hub
    required property HubRowList entries

    visible: repeater.count > 0

    Repeater {
        id: repeater

        model: section.entries

        HubRowButton {
            hub: section.hub
        }
    }
}
