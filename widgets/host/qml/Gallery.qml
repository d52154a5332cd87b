import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvane.Widgets.Core
import Orvane.Widgets.Host

// The widget gallery: every kind in every family with a preview of its empty entry, and the buttons that put one on the
// desktop or take one away.
ApplicationWindow {
    id: gallery

    required property GalleryModel model

    objectName: "widgetGallery"
    title: "Orvane widgets"
    width: 820
    height: 760
    visible: true
    color: "#111018"

    header: ToolBar {
        background: Rectangle {
            color: "#1b1928"
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            Label {
                Layout.fillWidth: true
                text: gallery.model.title
                color: "white"
                font.pixelSize: 20
                font.bold: true
                textFormat: Text.PlainText
            }
            Switch {
                id: loginSwitch
                objectName: "startAtLogin"
                text: gallery.model.loginText
                checked: gallery.model.startsAtLogin
                Accessible.name: gallery.model.loginText
                Accessible.checkable: true
                Accessible.checked: loginSwitch.checked
                palette.windowText: "white"
                onToggled: gallery.model.startsAtLogin = loginSwitch.checked
            }
        }
    }

    ListView {
        id: list

        objectName: "galleryList"
        anchors.fill: parent
        anchors.margins: 16
        clip: true
        spacing: 18
        model: gallery.model
        reuseItems: false
        section.property: "displayName"
        section.delegate: Label {
            required property string section
            width: list.width // qmllint disable unqualified
            topPadding: 12
            text: section
            color: "white"
            font.pixelSize: 17
            font.bold: true
            textFormat: Text.PlainText
        }

        delegate: RowLayout {
            id: entry

            required property int index
            required property string familyTitle
            required property string description
            required property int widgetWidth
            required property int widgetHeight
            required property int placed
            required property WidgetTimeline timeline
            required property url view
            required property string addLabel
            required property string removeLabel
            required property string placedText

            width: list.width // qmllint disable unqualified
            spacing: 16

            Item {
                Layout.preferredWidth: Math.min(entry.widgetWidth, 420)
                Layout.preferredHeight: entry.widgetHeight * Layout.preferredWidth / entry.widgetWidth
                WidgetView {
                    width: entry.widgetWidth
                    height: entry.widgetHeight
                    scale: parent.width / entry.widgetWidth
                    transformOrigin: Item.TopLeft
                    timeline: entry.timeline
                    view: entry.view
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Label {
                    text: entry.familyTitle
                    color: "white"
                    font.pixelSize: 14
                    font.bold: true
                    textFormat: Text.PlainText
                }
                Label {
                    id: description

                    Layout.fillWidth: true
                    // As tall as its most lines at any width, so that a row is as tall when the list makes it
                    // as once it is laid out. The list places the rows it makes by their heights; rows that grew
                    // afterwards, as a wrapping text does once it has its width, set it making and dropping rows
                    // in one pass without end while the viewer scrolled up.
                    Layout.preferredHeight: Math.ceil(descriptionMetrics.lineSpacing * description.maximumLineCount)
                    text: entry.description
                    color: "#b8b6c8"
                    font.pixelSize: 11
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignTop
                    textFormat: Text.PlainText

                    FontMetrics {
                        id: descriptionMetrics

                        font: description.font
                    }
                }
                Label {
                    text: entry.placedText
                    color: "#b8b6c8"
                    font.pixelSize: 11
                    textFormat: Text.PlainText
                }
                RowLayout {
                    Button {
                        objectName: "add-" + entry.index
                        text: gallery.model.addText // qmllint disable unqualified
                        Accessible.name: entry.addLabel
                        onClicked: gallery.model.add(entry.index) // qmllint disable unqualified
                    }
                    Button {
                        objectName: "remove-" + entry.index
                        text: gallery.model.removeText // qmllint disable unqualified
                        enabled: entry.placed > 0
                        Accessible.name: entry.removeLabel
                        onClicked: gallery.model.remove(entry.index) // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
