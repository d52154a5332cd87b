import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The empty state of a list or a screen: a symbol, a title and an optional line of detail.
ColumnLayout {
    id: empty

    required property string title
    property string detail
    property string icon: "sparkles"

    spacing: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: empty.detail === "" ? empty.title : empty.title + ". " + empty.detail

    Item {
        Layout.preferredHeight: 30
    }
    Symbol {
        Layout.fillWidth: true
        name: empty.icon
        size: TextStyles.largeTitle
        color: Theme.accent
    }
    OText {
        Layout.fillWidth: true
        Layout.leftMargin: 30
        Layout.rightMargin: 30
        text: empty.title
        color: Theme.text
        font.pixelSize: TextStyles.headline
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    OText {
        Layout.fillWidth: true
        Layout.leftMargin: 30
        Layout.rightMargin: 30
        visible: empty.detail !== ""
        text: empty.detail
        color: Theme.secondary
        font.pixelSize: TextStyles.subheadline
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item {
        Layout.preferredHeight: 30
    }
}
