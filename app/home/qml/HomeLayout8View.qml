pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls
import Orvane.Home

// The home layout editor: every section in its order, moved up and down and switched on and off at once,
// and a reset to the default layout.
NavigationPage {
    id: page

    readonly property HomeLayoutEditor editor: Home.layoutEditor(page)

    title: page.editor.title
    flickable: scroller

    FormPage {
        id: scroller

        anchors.fill: parent
        // The column takes the page's whole width less the margins.
        maximumWidth: scroller.width
        columnTop: 8
        endSpace: 40
        spacing: 24

        FormSection {
            Layout.fillWidth: true
            title: page.editor.sectionsHeading

            Repeater {
                model: page.editor.rows

                delegate: Item {
                    id: row

                    required property string rawValue
                    required property string title
                    required property bool sectionHidden
                    required property string stateText
                    required property bool first
                    required property bool last

                    objectName: "homelayout.row." + row.rawValue
                    width: parent ? parent.width : 0
                    height: Math.max(56, line.implicitHeight + 12)

                    RowLayout {
                    id: line

                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 8
                    spacing: 12

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        OText {
                            Layout.fillWidth: true
                            text: row.title
                            color: Theme.text
                            font.pixelSize: TextStyles.subheadline
                            font.weight: Font.DemiBold
                        }
                        OText {
                            objectName: "homelayout.state." + row.rawValue
                            text: row.stateText
                            color: row.sectionHidden ? StandardColors.orange : Qt.alpha(Theme.text, 0.55)
                            font.pixelSize: 11
                        }
                    }
                    Repeater {
                        model: ["chevron.up", "chevron.down"]

                        delegate: ButtonBase {
                            id: arrow

                            required property string modelData
                            required property int index

                            objectName: "homelayout." + (arrow.index === 0 ? "up." : "down.") + row.rawValue
                            Layout.preferredWidth: 44
                            Layout.preferredHeight: 44
                            enabled: arrow.index === 0 ? !row.first : !row.last
                            opacity: arrow.enabled ? 1 : 0.3
                            focusPolicy: Qt.StrongFocus
                            Accessible.role: Accessible.Button
                            Accessible.name: page.editor.moveName(row.title, arrow.index === 0)
                            onClicked: page.editor.move(row.rawValue, arrow.index === 0)

                            background: Rectangle {
                                radius: 22
                                color: arrow.hovered ? Qt.alpha(Theme.surfaceMark, 0.08) : "transparent"
                                border.width: arrow.visualFocus ? 2 : 0
                                border.color: Theme.accent
                            }
                            contentItem: Symbol {
                                name: arrow.modelData
                                size: 20
                                color: Theme.accent
                            }
                        }
                    }
                    FormSwitch {
                        objectName: "homelayout.switch." + row.rawValue
                        Accessible.name: "Show " + row.title
                        checked: !row.sectionHidden
                        onToggled: page.editor.setVisible(row.rawValue, checked)
                    }
                    }
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            footer: page.editor.note

            KitButton {
                objectName: "homelayout.reset"
                width: parent ? parent.width : 0
                height: 48
                text: page.editor.resetText
                onClicked: page.editor.reset()
            }
        }
    }
}
