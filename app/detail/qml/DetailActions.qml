import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Detail

// The title page's actions: watch the current episode, add to or remove from the watchlist, follow the
// series for episode alerts, share.
RowLayout {
    id: actions

    required property DetailScreen screen

    spacing: 10

    PrimaryButton {
        objectName: "detail.watch"
        text: actions.screen.watchLabel
        symbol: "play.fill"
        enabled: actions.screen.canWatch
        opacity: enabled ? 1 : 0.5
        onClicked: actions.screen.playCurrent()
    }
    SquareButton {
        objectName: "detail.watchlist"
        text: actions.screen.watchlistLabel
        symbol: actions.screen.inWatchlist ? "checkmark" : "plus"
        Accessible.checkable: true
        Accessible.checked: actions.screen.inWatchlist
        onClicked: actions.screen.toggleWatchlist()
    }
    SquareButton {
        objectName: "detail.alerts"
        visible: actions.screen.hasAlerts
        text: actions.screen.alertsLabel
        symbol: actions.screen.alertsSymbol
        tint: actions.screen.followed ? Theme.accent : Theme.surfaceMark
        Accessible.checkable: true
        Accessible.checked: actions.screen.followed
        onClicked: actions.screen.toggleAlerts()
    }
    SquareButton {
        objectName: "detail.share"
        visible: actions.screen.canShare
        text: actions.screen.shareLabel
        symbol: "square.and.arrow.up"
        onClicked: actions.screen.shareTitle()
    }
}
