import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Orvane.Kit

// One theme of the grid: its three preset colours as a diagonal swatch over its name; the selected theme
// carries a check mark and an accent outline.
ButtonBase {
    id: cell

    required property string rawValue
    required property string displayName
    required property color accent
    required property color secondary
    required property color themeBackground
    required property bool selected

    objectName: "theme.swatch." + cell.rawValue
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: cell.displayName
    Accessible.checkable: true
    Accessible.checked: cell.selected

    contentItem: Item {}
    background: Item {}

    ColumnLayout {
        id: column

        width: cell.width
        spacing: 6

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            scale: cell.pressed ? 0.95 : 1
            Behavior on scale {
                enabled: !Motion.reduceMotion
                NumberAnimation {
                    duration: 120
                }
            }

            Shape {
                id: swatch

                readonly property real corner: 12

                anchors.fill: parent
                layer.enabled: true
                layer.samples: 4

                ShapePath {
                    strokeWidth: cell.selected ? 2 : 1
                    strokeColor: cell.selected ? cell.accent : Qt.alpha(Theme.text, 0.18)
                    fillGradient: LinearGradient {
                        x1: 0
                        y1: 0
                        x2: swatch.width
                        y2: swatch.height
                        GradientStop {
                            position: 0
                            color: cell.accent
                        }
                        GradientStop {
                            position: 0.5
                            color: Qt.alpha(cell.secondary, 0.85)
                        }
                        GradientStop {
                            position: 1
                            color: cell.themeBackground
                        }
                    }
                    startX: swatch.corner
                    startY: 0.5
                    PathLine {
                        x: swatch.width - swatch.corner
                        y: 0.5
                    }
                    PathArc {
                        x: swatch.width - 0.5
                        y: swatch.corner
                        radiusX: swatch.corner
                        radiusY: swatch.corner
                    }
                    PathLine {
                        x: swatch.width - 0.5
                        y: swatch.height - swatch.corner
                    }
                    PathArc {
                        x: swatch.width - swatch.corner
                        y: swatch.height - 0.5
                        radiusX: swatch.corner
                        radiusY: swatch.corner
                    }
                    PathLine {
                        x: swatch.corner
                        y: swatch.height - 0.5
                    }
                    PathArc {
                        x: 0.5
                        y: swatch.height - swatch.corner
                        radiusX: swatch.corner
                        radiusY: swatch.corner
                    }
                    PathLine {
                        x: 0.5
                        y: swatch.corner
                    }
                    PathArc {
                        x: swatch.corner
                        y: 0.5
                        radiusX: swatch.corner
                        radiusY: swatch.corner
                    }
                }
            }
            Rectangle {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 4
                visible: cell.selected
                width: 17
                height: 17
                radius: 8.5
                color: cell.accent

                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark"
                    size: 13
                    font.bold: true
                    color: Theme.text
                }
            }
            FocusRing {
                visible: cell.visualFocus
                innerRadius: swatch.corner
            }
        }
        OText {
            Layout.fillWidth: true
            text: cell.displayName
            horizontalAlignment: Text.AlignHCenter
            color: cell.selected ? Theme.text : Qt.alpha(Theme.text, 0.6)
            font.pixelSize: 10
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
    }
}
