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

    spacing: 12

    CreditsModel {
        id: credits

        anime: block.anime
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
        visible: credits.studiosShown
        items: credits.studios
    }
    CreditRow {
        objectName: "credits.staff"
        Layout.fillWidth: true
        visible: credits.staffShown
        heading: credits.staffHeading
        tiles: credits.staff
    }
    CreditRow {
        objectName: "credits.cast"
        Layout.fillWidth: true
        visible: credits.castShown
        heading: credits.castHeading
        tiles: credits.cast
    }
    TextButton {
        objectName: "credits.toggle"
        radius: 8
        spacing: 6
        rightPadding: 8
        font.pixelSize: TextStyles.caption
        font.weight: Font.Bold
        visible: credits.toggleShown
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
        TextButton {
            objectName: "credits.retry"
            radius: 8
            spacing: 6
            rightPadding: 8
            font.pixelSize: TextStyles.caption
            font.weight: Font.Bold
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
