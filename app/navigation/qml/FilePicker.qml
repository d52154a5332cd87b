import QtQuick
import QtQuick.Dialogs
import Orvane.Navigation

// Asks for one picture: the desktop's file chooser where one runs, Qt's dialog otherwise. `picked` gives
// the chosen file; a cancelled choice gives nothing.
Item {
    id: picker

    property alias title: chooser.title

    signal picked(url file)

    function open() {
        chooser.open(picker);
    }

    FilePickerModel {
        id: chooser

        onPicked: file => picker.picked(file)
        onFallbackWanted: dialog.open()
    }
    FileDialog {
        id: dialog

        // The dialog looks for its window only as it is made, when the page may not be in one yet.
        parentWindow: picker.Window.window
        title: chooser.title
        nameFilters: chooser.nameFilters
        currentFolder: chooser.startFolder
        onAccepted: chooser.accept(dialog.selectedFile)
    }
}
