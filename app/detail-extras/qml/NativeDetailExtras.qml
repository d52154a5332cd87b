import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.DetailExtras

// The lower part of a title's page: the official trailer, the credits, and shelves of related and
// recommended titles, which open through the navigator. Loads each time it is shown.
ColumnLayout {
    id: block

    required property anime anime
    required property bool shown

    spacing: 20

    ExtrasModel {
        id: extras

        anime: block.anime
        shown: block.shown
    }
    TextButton {
        objectName: "extras.trailer"
        radius: 8
        spacing: 6
        rightPadding: 8
        font.weight: Font.Bold
        symbolSize: TextStyles.subheadline + 4
        visible: extras.hasTrailer
        text: extras.trailerLabel
        symbol: "play.rectangle"
        font.pixelSize: TextStyles.subheadline
        onClicked: extras.openTrailer()
    }
    NativeCreditsSection {
        Layout.fillWidth: true
        anime: block.anime
        shown: block.shown
    }
    AnimeShelf {
        objectName: "extras.related"
        Layout.fillWidth: true
        visible: extras.hasRelated
        title: extras.relatedHeading
        model: extras.related
        onOpened: anime => Navigator.openTitle(anime, 1)
    }
    AnimeShelf {
        objectName: "extras.recommended"
        Layout.fillWidth: true
        visible: extras.hasRecommended
        title: extras.recommendedHeading
        model: extras.recommended
        onOpened: anime => Navigator.openTitle(anime, 1)
    }
    OText {
        objectName: "extras.error"
        Layout.fillWidth: true
        visible: extras.errorLine !== ""
        text: extras.errorLine
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
    }
}
