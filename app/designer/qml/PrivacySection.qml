import QtQuick
import QtQuick.Layouts
import Orvane.Controls as Controls
import Orvane.ProfileLook
import Orvane.Designer

// Which counters the header shows, and what the profile leaves out.
DesignerSection {
    title: "Stats & privacy"

    Controls.FormSwitch {
        Layout.fillWidth: true
        text: "Show credits"
        checked: Studio8.showPoints
        onToggled: Studio8.showPoints = checked
    }
    Controls.FormSwitch {
        Layout.fillWidth: true
        text: "Show streak"
        checked: Studio8.showStreak
        onToggled: Studio8.showStreak = checked
    }
    Controls.FormSwitch {
        Layout.fillWidth: true
        text: "Show episode count"
        checked: Studio8.showEpisodes
        onToggled: Studio8.showEpisodes = checked
    }
    Controls.FormSwitch {
        Layout.fillWidth: true
        text: "Hide the stat cards"
        checked: Studio8.hideStats
        onToggled: Studio8.hideStats = checked
    }
    Controls.FormSwitch {
        Layout.fillWidth: true
        text: "Hide watch activity"
        checked: Studio8.hideActivity
        onToggled: Studio8.hideActivity = checked
    }
    Controls.FormSwitch {
        Layout.fillWidth: true
        text: "Hide my collection"
        checked: Studio8.hideCollection
        onToggled: Studio8.hideCollection = checked
    }
    Note {
        text: "Hidden fields stay on this device — nothing is uploaded, so they simply stop being drawn."
    }
}
