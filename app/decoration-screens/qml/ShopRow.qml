import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationViews

// One decoration of the credit shop: the placeholder avatar wearing it, its name, rarity and category,
// and a button that wears it when owned ("Viselve" while worn, "Felveszem" otherwise) or buys it.
Rectangle {
    id: row

    required property string decorationId
    required property string title
    required property string rarityText
    required property color rarityColor
    required property string categoryName
    required property int price
    required property bool owned
    required property bool worn
    required property bool affordable
    required property bool justBought
    required property string buttonText

    // Wears the decoration when owned, buys it otherwise.
    signal activated

    implicitHeight: 58 + 24
    radius: 15
    color: Theme.panel
    border.width: 1.5
    border.color: Qt.alpha(row.rarityColor, row.owned && row.worn ? 0.55 : 0.08)

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 13

        NativeAvatar {
            Layout.preferredWidth: 58
            Layout.preferredHeight: 58
            decoration: row.decorationId
            animated: false
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            OText {
                Layout.fillWidth: true
                text: row.title
                color: Theme.text
                font.pixelSize: 14
                font.bold: true
            }
            Row {
                spacing: 6

                OText {
                    text: row.rarityText
                    color: row.rarityColor
                    font.pixelSize: 11
                    font.weight: Font.Black
                }
                OText {
                    text: row.categoryName
                    color: Qt.alpha(Theme.text, 0.4)
                    font.pixelSize: 10
                }
            }
        }
        Rectangle {
            id: button

            objectName: "shop.row." + row.decorationId
            Layout.preferredWidth: label.implicitWidth + 24
            Layout.preferredHeight: 40
            radius: row.owned ? 10 : height / 2
            enabled: row.owned || row.affordable
            color: row.owned ? (row.worn ? Theme.accent : Qt.alpha(StandardColors.gray, 0.5)) : Qt.alpha(row.affordable ? row.rarityColor : StandardColors.gray, row.affordable ? 0.22 : 0.15)
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: row.owned ? label.text : row.price + " credits"
            Keys.onReturnPressed: row.activated()
            Keys.onSpacePressed: row.activated()
            Keys.onEnterPressed: row.activated()
            Accessible.onPressAction: row.activated()

            Row {
                id: label

                property string text: row.buttonText

                anchors.centerIn: parent
                spacing: 5
                scale: row.justBought ? 1.12 : 1

                Symbol {
                    visible: !row.owned
                    name: "star.circle.fill"
                    size: 11
                    color: row.affordable ? row.rarityColor : StandardColors.gray
                    anchors.verticalCenter: parent.verticalCenter
                }
                OText {
                    text: label.text
                    color: row.owned ? StandardColors.white : (row.affordable ? row.rarityColor : StandardColors.gray)
                    font.pixelSize: row.owned ? 12 : 13
                    font.weight: row.owned ? Font.Bold : Font.Black
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            FocusRing {
                visible: button.activeFocus
                innerRadius: button.radius
            }
            TapHandler {
                onTapped: row.activated()
            }
        }
    }
}
