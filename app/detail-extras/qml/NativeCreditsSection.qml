import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DetailExtras

// The people behind a title: the studios as chips, the staff and the cast with their voices in two rows,
// and a button that shows every entry instead of the first dozen. Loading, failed and empty states in
// place of the rows.
ColumnLayout {
    id: block

    required property anime anime
    required property bool shown

    readonly property bool filled: credits.phase === CreditsModel.Filled

    spacing: 12

    CreditsModel {
        id: credits

        mediaId: block.anime.id
        shown: block.shown
    }
    SectionHeading {
        Layout.fillWidth: true
        title: credits.heading
    }
    RowLayout {
        objectName: "credits.loading"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        visible: credits.phase === CreditsModel.Loading
        spacing: 10
        Accessible.role: Accessible.Indicator
        Accessible.name: credits.loadingText

        Symbol {
            id: spinner

            name: "arrow.clockwise"
            size: 16
            color: Qt.alpha(Theme.text, 0.55)

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.visible && block.shown && !Motion.reduceMotion
            }
        }
        OText {
            text: credits.loadingText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
        }
    }
    FlowChips {
        objectName: "credits.studios"
        Layout.fillWidth: true
        visible: block.filled && credits.studios.count > 0
        items: credits.studios
    }
    CreditRow {
        objectName: "credits.staff"
        Layout.fillWidth: true
        visible: block.filled && credits.staff.count > 0
        heading: credits.staffHeading
        tiles: credits.staff
    }
    CreditRow {
        objectName: "credits.cast"
        Layout.fillWidth: true
        visible: block.filled && credits.cast.count > 0
        heading: credits.castHeading
        tiles: credits.cast
    }
    LinkButton {
        objectName: "credits.toggle"
        visible: block.filled && credits.canExpand
        text: credits.toggleLabel
        onClicked: credits.toggleExpanded()
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: credits.phase === CreditsModel.Failed
        spacing: 10

        ErrorNotice {
            objectName: "credits.error"
            Layout.fillWidth: true
            text: credits.error
        }
        LinkButton {
            objectName: "credits.retry"
            text: credits.retryLabel
            onClicked: credits.retry()
        }
    }
    OText {
        objectName: "credits.empty"
        Layout.fillWidth: true
        visible: credits.phase === CreditsModel.Empty
        text: credits.emptyText
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
    }
}
