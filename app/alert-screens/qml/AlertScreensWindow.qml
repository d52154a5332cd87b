import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.AlertScreens

// A window with one alert screen alone, opened by a launch switch for screenshots and flows.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        rootPage: AlertScreens.launchScreen === "alerts" ? alerts : AlertScreens.launchScreen === "notification-settings" ? settings : AlertScreens.launchScreen === "subtitle-radar" ? radar : AlertScreens.launchScreen === "schedule" ? schedule : releases
    }
    // Whether the app may show notifications, asked wherever the question comes from.
    AlertDialog {
        model: AlertScreens.consent
    }
    Component {
        id: releases

        NativeReleases {}
    }
    Component {
        id: alerts

        NativeAlerts {}
    }
    Component {
        id: settings

        NativeNotificationSettings {}
    }
    Component {
        id: radar

        NativeSubtitleRadar {}
    }
    Component {
        id: schedule

        NativeSchedule {}
    }
}
