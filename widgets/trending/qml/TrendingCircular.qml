import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit
import Orvane.Widgets.Trending

// A flame over the first title's score ("—" without one). The widget around it is the one element that
// assistive tools read, named after the title.
Item {
    id: circular

    required property trendingFaces faces

    Accessible.ignored: true

    OvAccessoryBackground {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0

        OvSymbol {
            Layout.alignment: Qt.AlignHCenter
            name: circular.faces.placeholderSymbol
            size: 11
            color: OvKit.mint
            font.weight: Font.Bold
        }
        OvText {
            Layout.alignment: Qt.AlignHCenter
            text: circular.faces.circularValue
            font.pointSize: OvKit.points(15)
            font.weight: Font.ExtraBold
            Accessible.ignored: true
        }
    }
}
