import QtQuick

// The downloads library's stack, made only once it is wanted, and named by its file so that nothing of it
// is read before then.
Loader {
    id: lazy

    required property bool wanted

    focus: true
    source: lazy.wanted ? "qrc:/Orvane/DownloadScreens/qml/DownloadsStack.qml" : ""
}
