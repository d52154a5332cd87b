pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Shell

// The column beside the rail or the sidebar: the selected section's stack of pages. A section is built the
// first time it is chosen and then kept, so that it keeps its place while other sections are shown.
Rectangle {
    id: detail

    color: Theme.background

    Repeater {
        model: Shell.sections

        delegate: Item {
            id: page

            required property string rawValue
            required property string label
            required property int index

            anchors.fill: parent
            visible: Shell.selection === page.rawValue
            enabled: page.visible

            // Made once the section is first chosen, then kept.
            Repeater {
                model: (Shell.visitedSections & (1 << page.index)) !== 0 ? 1 : 0

                delegate: SectionStack {
                    width: page.width
                    height: page.height
                    rawValue: page.rawValue
                    rootTitle: page.label
                    focus: true
                }
            }
        }
    }
}
