import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Browse

// What a browse grid shows above its titles: the search field, the recent searches while it is empty,
// the filter menus, the Hungarian list's note and the error of the last load with its Retry.
ColumnLayout {
    id: bar

    required property BrowseScreen screen

    function focusSearch() {
        search.takeFocus();
    }

    spacing: 18

    Item {
        Layout.preferredHeight: 0
    }
    NativeSearchField {
        id: search

        Layout.fillWidth: true
        text: bar.screen.query
        prompt: bar.screen.prompt
        onEdited: text => bar.screen.setQuery(text)
    }
    RecentSearchChips {
        Layout.fillWidth: true
        visible: bar.screen.showsRecents && bar.screen.recents.terms.length > 0
        store: bar.screen.recents
        onPicked: term => bar.screen.pickRecent(term)
    }
    BrowseFilterPanel {
        Layout.fillWidth: true
        screen: bar.screen
    }
    OText {
        objectName: "browse.hungarianNote"
        Layout.fillWidth: true
        visible: bar.screen.hungarian
        text: bar.screen.hungarianNote
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
    }
    NativeError {
        objectName: "browse.error"
        Layout.fillWidth: true
        visible: bar.screen.error !== ""
        text: bar.screen.error
        onRetry: bar.screen.retry()
    }
    Item {
        Layout.preferredHeight: 0
    }
}
