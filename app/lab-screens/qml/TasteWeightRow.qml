import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One genre of the weights card: its name, the minus button, the weight and the plus button.
RowLayout {
    id: row

    required property string genre
    required property int weight
    required property int index
    required property string weightName
    required property string lowerName
    required property string raiseName

    signal adjusted(string genre, int delta)

    Layout.topMargin: 4
    Layout.bottomMargin: 4
    spacing: 8

    OText {
        Layout.fillWidth: true
        text: row.genre
        color: Theme.text
        font.pixelSize: TextStyles.subheadline
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    TextButton {
        objectName: "taste.weight." + row.index + ".minus"
        symbol: "minus.circle"
        symbolSize: 20
        text: ""
        Accessible.name: row.lowerName
        onClicked: row.adjusted(row.genre, -1)
    }
    OText {
        objectName: "taste.weight." + row.index
        Layout.preferredWidth: 22
        horizontalAlignment: Text.AlignHCenter
        text: row.weight
        color: row.weight !== 0 ? Theme.accent : Qt.alpha(Theme.surfaceMark, 0.35)
        font.pixelSize: TextStyles.subheadline
        font.bold: true
        Accessible.role: Accessible.StaticText
        Accessible.name: row.weightName
    }
    TextButton {
        objectName: "taste.weight." + row.index + ".plus"
        symbol: "plus.circle"
        symbolSize: 20
        text: ""
        Accessible.name: row.raiseName
        onClicked: row.adjusted(row.genre, 1)
    }
}
