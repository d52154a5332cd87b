pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationViews
import Orvane.DecorationScreens

// The top of the credit shop: the balance card, the redeem entry, the introduction line, the featured
// decoration of the day and the filter chips with the sort menu.
ColumnLayout {
    id: header

    required property CreditShopModel shop

    spacing: 18

    // A filter chip of the shop: the accent while chosen, a faint white otherwise.
    component RarityChip: Chip {
        horizontalPadding: 11
        selectedFill: Qt.alpha(Theme.accent, 0.25)
        selectedInk: Theme.accent
        idleFill: Qt.rgba(1, 1, 1, 0.07)
        idleInk: Qt.rgba(1, 1, 1, 0.7)
    }

    Item {
        Layout.preferredHeight: 0
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: balance.implicitHeight + 32
        radius: 18
        color: Theme.panel

        ColumnLayout {
            id: balance

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 16
            spacing: 4

            OText {
                text: "Your credit balance"
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: 13
                font.bold: true
            }
            Row {
                spacing: 8

                Symbol {
                    name: "star.circle.fill"
                    size: 28
                    color: StandardColors.yellow
                    anchors.verticalCenter: parent.verticalCenter
                }
                OText {
                    id: amount

                    objectName: "shop.balance"
                    text: header.shop.balanceText
                    color: Theme.text
                    font.pixelSize: 32
                    font.weight: Font.Black

                    SequentialAnimation on scale {
                        running: header.shop.balancePulse && !Motion.reduceMotion
                        loops: Animation.Infinite
                        NumberAnimation {
                            from: 1
                            to: 1.08
                            duration: 2000
                            easing.type: Easing.InOutQuad
                        }
                        NumberAnimation {
                            from: 1.08
                            to: 1
                            duration: 2000
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
            }
            OText {
                text: header.shop.lifetimeText
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: TextStyles.caption
            }
        }
    }
    Rectangle {
        id: redeemEntry

        objectName: "shop.redeem"
        Layout.fillWidth: true
        implicitHeight: 46
        radius: 14
        color: Theme.panel
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "Redeem a credit code"
        Keys.onReturnPressed: header.shop.openRedeem()
        Keys.onSpacePressed: header.shop.openRedeem()
        Keys.onEnterPressed: header.shop.openRedeem()
        Accessible.onPressAction: header.shop.openRedeem()

        RowLayout {
            anchors.fill: parent
            anchors.margins: 13
            spacing: 8

            Symbol {
                name: "ticket.fill"
                size: 15
                color: StandardColors.yellow
            }
            OText {
                Layout.fillWidth: true
                text: "Redeem a credit code"
                color: Theme.text
                font.pixelSize: 13
                font.bold: true
            }
            Symbol {
                name: "chevron.right"
                size: 11
                color: Qt.alpha(Theme.text, 0.5)
            }
        }
        FocusRing {
            visible: redeemEntry.activeFocus
            innerRadius: redeemEntry.radius
        }
        TapHandler {
            onTapped: header.shop.openRedeem()
        }
    }
    OText {
        objectName: "shop.intro"
        Layout.fillWidth: true
        text: header.shop.introText
        color: Qt.rgba(1, 1, 1, 0.6)
        font.pixelSize: 12
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }
    Rectangle {
        objectName: "shop.featured"
        visible: header.shop.hasFeatured
        Layout.fillWidth: true
        implicitHeight: featured.implicitHeight + 28
        radius: 18
        color: Theme.panel

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            border.width: 1
            border.color: Qt.alpha(header.shop.featuredColor, 0.35)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Qt.alpha(header.shop.featuredColor, 0.16)
                }
                GradientStop {
                    position: 1
                    color: Theme.panel
                }
            }
        }

        ColumnLayout {
            id: featured

            anchors.fill: parent
            anchors.margins: 14
            spacing: 10

            RowLayout {
                spacing: 6

                Symbol {
                    name: "sparkles"
                    size: 11
                    color: header.shop.featuredColor
                }
                OText {
                    Layout.fillWidth: true
                    text: "TODAY'S WINDOW"
                    color: header.shop.featuredColor
                    font.pixelSize: 10
                    font.weight: Font.Black
                    font.letterSpacing: 1.4
                }
                OText {
                    text: header.shop.featuredRarity
                    color: header.shop.featuredColor
                    font.pixelSize: 10
                    font.weight: Font.Black
                }
            }
            RowLayout {
                spacing: 14

                Item {
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: 96

                    DecorationArt {
                        anchors.centerIn: parent
                        decorationId: header.shop.featuredId
                        size: 76
                        animated: true
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    OText {
                        Layout.fillWidth: true
                        text: header.shop.featuredName
                        color: Theme.text
                        font.pixelSize: 15
                        font.bold: true
                    }
                    OText {
                        text: header.shop.featuredCategory
                        color: Qt.alpha(Theme.text, 0.6)
                        font.pixelSize: 11
                    }
                    OText {
                        text: header.shop.featuredPrice
                        color: header.shop.featuredColor
                        font.pixelSize: 12
                        font.weight: Font.Black
                    }
                }
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8

        RarityChip {
            objectName: "shop.chip.All rarities"
            text: "All rarities"
            selected: header.shop.rarityFilter < 0
            onClicked: header.shop.rarityFilter = -1
        }
        Repeater {
            model: header.shop.rarityChips

            RarityChip {
                required property int index
                required property string modelData

                objectName: "shop.chip." + modelData
                text: modelData
                selected: header.shop.rarityFilter === index
                onClicked: header.shop.rarityFilter = index
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        RarityChip {
            objectName: "shop.chip.Owned"
            text: "Owned"
            selected: header.shop.onlyOwned
            onClicked: header.shop.onlyOwned = !header.shop.onlyOwned
        }
        RarityChip {
            objectName: "shop.chip.Affordable"
            text: "Affordable"
            selected: header.shop.onlyAffordable
            onClicked: header.shop.onlyAffordable = !header.shop.onlyAffordable
        }
        Item {
            Layout.fillWidth: true
        }
        Chip {
            id: sort

            objectName: "shop.sort"
            horizontalPadding: 12
            text: header.shop.sortLabel
            symbol: "arrow.up.arrow.down"
            font.pixelSize: 11
            symbolSize: 11
            implicitHeight: 30
            idleInk: Qt.rgba(1, 1, 1, 0.85)
            idleFill: Qt.rgba(1, 1, 1, 0.08)
            onClicked: {
                const point = sort.mapToItem(null, 0, sort.height);
                header.shop.sortMenu.openAt(point.x, point.y);
            }
        }
    }
    Item {
        Layout.preferredHeight: 0
    }
}
