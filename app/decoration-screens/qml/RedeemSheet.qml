import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Navigation
import Orvane.DecorationScreens

// The sheet that redeems a credit code: the code field, the last result and the Redeem button.
Sheet {
    id: sheet

    required property CreditShopModel shop

    model: sheet.shop.redeemSheet
    accessibleName: "Redeem code"
    // The column without its spacer, and its margins.
    neededHeight: column.implicitHeight + 2 * 18
    fill: DecorationScreens.backdrop

    Item {
        anchors.fill: parent

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: 18
            spacing: 16

            RowLayout {
                Layout.fillWidth: true

                OText {
                    Layout.fillWidth: true
                    text: "Redeem code"
                    color: StandardColors.white
                    font.pixelSize: 17
                    font.bold: true
                }
                BarButton {
                    objectName: "shop.redeem.close"
                    text: "Close"
                    onClicked: sheet.shop.closeRedeem()
                }
            }
            OText {
                Layout.fillWidth: true
                text: "Enter the code you received. Codes are single-use and tied to your account."
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 13
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }
            Basic.TextField {
                id: field

                objectName: "shop.redeem.code"
                Layout.fillWidth: true
                text: sheet.shop.redeemCode
                placeholderText: "ORVANE-XXXX"
                // On the palette's panel, in its text colour: white was lost on the light palette's panel.
                placeholderTextColor: Qt.alpha(Theme.text, 0.4)
                color: Theme.text
                font.family: "monospace"
                font.pixelSize: 17
                font.bold: true
                font.capitalization: Font.AllUppercase
                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                padding: 14
                Accessible.name: "Credit code"
                onTextEdited: sheet.shop.redeemCode = field.text
                background: Rectangle {
                    radius: 12
                    color: Theme.panel
                    border.width: field.activeFocus ? 2 : 0
                    border.color: Theme.accent
                }
            }
            // As wide as the column, never wider: a result as wide as the window widened the whole column,
            // and with it the field, "Close" and the button past the sheet's edge.
            RowLayout {
                Layout.fillWidth: true
                visible: sheet.shop.redeemMessage !== ""
                spacing: 6

                Symbol {
                    Layout.alignment: Qt.AlignTop
                    name: sheet.shop.redeemSuccess ? "checkmark.seal.fill" : "exclamationmark.triangle.fill"
                    size: 13
                    color: sheet.shop.redeemSuccess ? StandardColors.green : StandardColors.orange
                }
                OText {
                    objectName: "shop.redeem.message"
                    Layout.fillWidth: true
                    text: sheet.shop.redeemMessage
                    color: sheet.shop.redeemSuccess ? StandardColors.green : StandardColors.orange
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    wrapMode: Text.WordWrap
                }
            }
            // Disabled, and so reported, while a request runs or the code holds only blanks.
            ButtonBase {
                id: redeem

                objectName: "shop.redeem.button"
                Layout.fillWidth: true
                implicitHeight: 46
                enabled: sheet.shop.canRedeem
                opacity: redeem.enabled ? 1 : 0.45
                text: sheet.shop.redeemLabel
                onClicked: sheet.shop.redeem()

                background: Rectangle {
                    radius: 12
                    color: Theme.accent

                    FocusRing {
                        visible: redeem.visualFocus
                        innerRadius: 12
                    }
                }
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 8

                        Basic.BusyIndicator {
                            visible: sheet.shop.redeemBusy
                            running: sheet.shop.redeemBusy && !Motion.reduceMotion
                            width: 20
                            height: 20
                            palette.dark: StandardColors.white
                        }
                        OText {
                            text: redeem.text
                            color: Theme.text
                            font.pixelSize: 15
                            font.weight: Font.Black
                        }
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }
}
