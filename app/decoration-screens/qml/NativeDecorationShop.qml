pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.DecorationScreens

// The credit shop: the balance, the redeem entry, the featured decoration of the day, rarity and
// ownership chips with the sort menu, and the catalogue by category or sort order, each row buying or
// wearing its decoration.
NavigationPage {
    id: page

    readonly property CreditShopModel shop: DecorationScreens.shop(page, page.lifecycle)

    title: "Credit Shop"
    flickable: list
    background: DecorationScreens.backdrop
    barColor: DecorationScreens.backdropBar
    titleColor: DecorationScreens.backdropInk

    ListView {
        id: list

        objectName: "shop.list"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.shop.entries
        // The header and the footer ride on the content, outside the list's own header and footer, which
        // a page made by the navigation stack cannot instantiate.
        topMargin: header.height
        bottomMargin: footer.height
        onTopMarginChanged: list.contentY = -list.topMargin

        ShopHeader {
            id: header

            parent: list.contentItem
            y: -header.height
            width: list.width
            shop: page.shop
        }
        OText {
            id: footer

            parent: list.contentItem
            y: list.contentHeight
            width: list.width
            topPadding: 18
            bottomPadding: 24
            text: "You earn credits by watching, daily open, and badges. Decorations appear on your profile."
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
        delegate: Item {
            id: entry

            required property bool heading
            required property string title
            required property string decorationId
            required property string rarityText
            required property color rarityColor
            required property string categoryName
            required property int price
            required property bool owned
            required property bool worn
            required property bool affordable
            required property bool justBought
            required property string buttonText

            width: list.width
            height: entry.heading ? 40 : 82

            ShopHeading {
                visible: entry.heading
                anchors.bottom: parent.bottom
                width: parent.width
                title: entry.title
            }
            ShopRow {
                visible: !entry.heading
                anchors.fill: parent
                decorationId: entry.decorationId
                title: entry.title
                rarityText: entry.rarityText
                rarityColor: entry.rarityColor
                categoryName: entry.categoryName
                price: entry.price
                owned: entry.owned
                worn: entry.worn
                affordable: entry.affordable
                justBought: entry.justBought
                buttonText: entry.buttonText
                onActivated: page.shop.activate(entry.decorationId)
            }
        }
    }
    ActionMenu {
        model: page.shop.sortMenu
    }
    RedeemSheet {
        shop: page.shop
    }
}
