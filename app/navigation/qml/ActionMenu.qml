pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation

// A menu of actions, opened at the point the model was given (a button, a right click, a long press, the
// Menu key). Up and Down move between the actions, Enter or Space picks one, Escape or a tap outside
// closes it.
WindowLayer {
    id: menu

    required property MenuModel model

    shown: menu.model.open
    title: menu.model.subject

    enterMotion: Transition {
        NumberAnimation {
            target: panel
            property: "shown"
            from: 0
            to: 1
            duration: 160
            easing.type: Easing.OutCubic
        }
    }

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: menu.model.close()

        OutsideTap {
            panel: panel
            onOutside: menu.model.close()
        }
        GlassPanel {
            id: panel

            property real shown: 1

            objectName: "menu.panel"
            width: 240
            height: list.implicitHeight + 12
            x: Math.max(8, Math.min(menu.model.anchorX, menu.width - width - 8))
            y: Math.max(8, Math.min(menu.model.anchorY, menu.height - height - 8))
            radius: 16
            opacity: panel.shown
            scale: 0.9 + 0.1 * panel.shown
            transformOrigin: Item.TopLeft
            Accessible.role: Accessible.PopupMenu
            Accessible.name: menu.model.subject

            ColumnLayout {
                id: list

                anchors.fill: parent
                anchors.margins: 6
                spacing: 2

                Repeater {
                    model: menu.model.actions

                    delegate: ButtonBase {
                        id: entry

                        required property menuAction modelData
                        required property int index

                        objectName: "menu." + entry.modelData.key
                        Layout.fillWidth: true
                        implicitHeight: 44
                        enabled: entry.modelData.enabled
                        text: entry.modelData.text
                        focus: entry.index === 0
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.MenuItem
                        Accessible.name: entry.text
                        Keys.onUpPressed: entry.nextItemInFocusChain(false).forceActiveFocus()
                        Keys.onDownPressed: entry.nextItemInFocusChain(true).forceActiveFocus()
                        onClicked: menu.model.trigger(entry.modelData.key)

                        background: Rectangle {
                            radius: 10
                            color: entry.down || entry.hovered || entry.visualFocus ? Qt.alpha(Theme.surfaceMark, 0.1) : "transparent"
                            border.width: entry.visualFocus ? 2 : 0
                            border.color: Theme.accent
                        }
                        contentItem: RowLayout {
                            spacing: 10
                            opacity: entry.enabled ? 1 : 0.4

                            OText {
                                Layout.fillWidth: true
                                Layout.leftMargin: 8
                                text: entry.text
                                font.pixelSize: TextStyles.body
                                color: entry.modelData.destructive ? StandardColors.red : Theme.text
                            }
                            Symbol {
                                Layout.rightMargin: 8
                                visible: entry.modelData.symbol !== ""
                                name: entry.modelData.symbol
                                size: 18
                                color: entry.modelData.destructive ? StandardColors.red : Qt.alpha(Theme.surfaceMark, 0.8)
                            }
                        }
                    }
                }
            }
        }
    }
}
