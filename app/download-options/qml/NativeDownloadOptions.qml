import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.DownloadOptions

// The content of a title's download sheet: this episode or the whole season, in which caption language,
// and the button that queues them. The caller puts it in a Sheet and passes its own `language`; a language
// the viewer picks here comes back through `languagePicked`, which the caller follows. `dismissRequested`
// asks it to close the sheet.
Item {
    id: options

    required property anime anime
    required property int initialEpisode
    property string language: "hun"
    readonly property DownloadOptionsModel model: DownloadOptions.options(options, options.anime, options.initialEpisode)

    signal dismissRequested
    // The viewer picked this caption language here.
    signal languagePicked(string code)

    implicitHeight: column.implicitHeight + 40
    // The caller's language is the starting choice, and follows the caller when it changes. A model made
    // afresh (another episode, a refreshed record) starts from it too, and tells nobody.
    onLanguageChanged: options.model.language = options.language
    onModelChanged: options.model.language = options.language
    Component.onCompleted: options.model.language = options.language

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        spacing: 16

        OText {
            Layout.fillWidth: true
            text: "Download " + options.model.title
            color: Theme.text
            font.pixelSize: TextStyles.title
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        SegmentedPicker {
            objectName: "downloadOptions.selection"
            Layout.fillWidth: true
            title: "What to download"
            labels: options.model.selectionLabels
            currentIndex: options.model.selection - 1
            onActivated: index => options.model.selection = index + 1
        }
        SegmentedPicker {
            objectName: "downloadOptions.language"
            Layout.fillWidth: true
            title: "Caption language"
            labels: options.model.languageLabels
            currentIndex: options.model.languageIndex
            onActivated: index => {
                options.model.pickLanguage(index);
                options.languagePicked(options.model.language);
            }
        }
        OText {
            objectName: "downloadOptions.message"
            Layout.fillWidth: true
            visible: options.model.message.length > 0
            text: options.model.message
            color: Qt.alpha(Theme.surfaceMark, 0.75)
            font.pixelSize: TextStyles.footnote
            wrapMode: Text.Wrap
        }
        ErrorNotice {
            objectName: "downloadOptions.error"
            Layout.fillWidth: true
            visible: options.model.error.length > 0
            text: options.model.error
        }
        PrimaryButton {
            objectName: "downloadOptions.confirm"
            text: options.model.confirmLabel
            symbol: "arrow.down.circle.fill"
            enabled: options.model.canDownload
            onClicked: options.model.confirm()
        }
        KitButton {
            objectName: "downloadOptions.done"
            Layout.fillWidth: true
            text: "Done"
            onClicked: options.dismissRequested()
        }
    }
}
