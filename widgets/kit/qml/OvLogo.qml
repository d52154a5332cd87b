import QtQuick

// The brand's picture, fitted into its square frame; never read by assistive tools.
Image {
    property real side: 15

    width: side
    height: side
    source: "qrc:/orvane/widgets/OrvaneLogo.svg"
    sourceSize: Qt.size(side * 2, side * 2) // qmllint disable type
    fillMode: Image.PreserveAspectFit
    Accessible.ignored: true
}
