pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// A row of genre shortcuts, each opening the search in that genre.
ListView {
    id: chips

    required property list<string> genres

    signal chosen(genre: string)

    implicitHeight: 44
    orientation: ListView.Horizontal
    spacing: 9
    boundsBehavior: Flickable.StopAtBounds
    model: chips.genres
    Accessible.role: Accessible.List
    Accessible.name: "Genres"

    delegate: ButtonBase {
        id: chip

        required property string modelData

        objectName: "home.genre." + chip.modelData
        height: 44
        leftPadding: 16
        rightPadding: 16
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: chip.modelData
        onClicked: chips.chosen(chip.modelData)

        background: Rectangle {
            radius: height / 2
            color: Qt.alpha(Theme.surfaceMark, chip.hovered ? 0.1 : 0.05)
            border.width: chip.visualFocus ? 2 : 1
            border.color: chip.visualFocus ? Theme.accent : Qt.alpha(Theme.surfaceMark, 0.08)
        }
        contentItem: OText {
            text: chip.modelData
            color: Theme.text
            font.pixelSize: TextStyles.caption
            font.bold: true
            verticalAlignment: Text.AlignVCenter
        }
    }
}
