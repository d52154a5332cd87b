import QtQuick
import Orvane.Kit

// The AniList account's picture in a 44-point circle, with the person symbol while it loads or when it
// fails; without a picture to fetch, the person symbol alone.
RoundArtwork {
    required property string avatarSource

    implicitWidth: 44
    implicitHeight: 44
    source: avatarSource
}
