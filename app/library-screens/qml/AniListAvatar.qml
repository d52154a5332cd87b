import QtQuick
import Orvane.Kit

// The AniList account's picture in a 44-point circle, with the person symbol while it loads or when it
// fails; without a picture to fetch, the person symbol alone.
Item {
    id: avatar

    required property string source

    implicitWidth: 44
    implicitHeight: 44
    Accessible.ignored: true

    AnimeArtwork {
        id: picture

        anchors.fill: parent
        visible: avatar.source !== "" && picture.ready
        source: avatar.source
        cornerRadius: 22
    }
    Symbol {
        anchors.centerIn: parent
        visible: !picture.visible
        name: "person.circle.fill"
        size: 40
        color: Qt.alpha(Theme.text, 0.55)
    }
}
