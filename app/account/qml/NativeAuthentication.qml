import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls
import Orvane.Account

// The sign-in sheet's content: signing in, creating an account and confirming its mailed code, over the
// drifting backdrop. The caller puts it in a Sheet over `presentation`; each presentation starts empty,
// and a successful operation or "Close" dismisses it.
Item {
    id: auth

    required property PresentationModel presentation
    // The corners of the surface the sheet lies on, which the backdrop follows.
    property real topRadius: 0
    property real bottomRadius: 0
    readonly property AuthenticationModel model: Account.authentication(auth, auth.presentation)

    clip: true

    AuthBackdrop {
        anchors.fill: parent
        visible: auth.presentation.presented
        topRadius: auth.topRadius
        bottomRadius: auth.bottomRadius
    }
    Item {
        id: bar

        anchors.left: parent.left
        anchors.right: parent.right
        height: 48

        ButtonBase {
            id: close

            objectName: "auth.close"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: closeLabel.implicitWidth + 20
            implicitHeight: 40
            text: auth.model.closeTitle
            Accessible.role: Accessible.Button
            Accessible.name: close.text
            onClicked: auth.model.close()

            contentItem: OText {
                id: closeLabel

                text: close.text
                color: Theme.accent
                font.pixelSize: TextStyles.body
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Item {
                FocusRing {
                    visible: close.visualFocus
                    innerRadius: 8
                }
            }
        }
        OText {
            anchors.centerIn: parent
            text: auth.model.title
            color: Theme.text
            font.pixelSize: TextStyles.headline
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: auth.model.title
        }
    }
    FormPage {
        id: page

        objectName: "auth.page"
        anchors.fill: parent
        anchors.topMargin: bar.height
        clip: true
        maximumWidth: 460
        sideMargin: 20
        columnTop: 0
        endSpace: 24
        spacing: 22

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 18
            spacing: 10

            AuthMark {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 6
            }
            OText {
                objectName: "auth.heading"
                Layout.fillWidth: true
                text: auth.model.heading
                color: Theme.text
                font.pixelSize: 26
                font.weight: Font.Black
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: auth.model.heading
            }
            OText {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                text: auth.model.subheading
                color: Qt.alpha(Theme.text, 0.62)
                font.pixelSize: TextStyles.footnote
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
        AuthModeSwitch {
            objectName: "auth.mode"
            Layout.fillWidth: true
            registering: auth.model.registering
            onChose: registering => auth.model.registering = registering
        }
        AuthRows {
            Layout.fillWidth: true
            model: auth.model
        }
        AuthSubmitButton {
            Layout.fillWidth: true
            model: auth.model
        }
        Reveal {
            shown: auth.model.showsResend

            ButtonBase {
                id: resend

                objectName: "auth.resend"
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: resendLabel.implicitWidth + 24
                implicitHeight: 44
                enabled: !auth.model.busy
                opacity: resend.enabled ? 1 : 0.45
                text: auth.model.resendTitle
                Accessible.role: Accessible.Button
                Accessible.name: resend.text
                onClicked: auth.model.resendCode()

                contentItem: OText {
                    id: resendLabel

                    text: resend.text
                    color: Theme.accent
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Item {
                    FocusRing {
                        visible: resend.visualFocus
                        innerRadius: 8
                    }
                }
            }
        }
        NoticeLine {
            objectName: "auth.error"
            Layout.fillWidth: true
            visible: auth.model.error !== ""
            text: auth.model.error
            symbol: "exclamationmark.triangle.fill"
            tint: StandardColors.orange
        }
        NoticeLine {
            objectName: "auth.message"
            Layout.fillWidth: true
            visible: auth.model.message !== ""
            text: auth.model.message
            symbol: "checkmark.circle.fill"
            tint: StandardColors.green
            fill: 0.10
        }
        OText {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 24
            text: auth.model.note
            color: Qt.alpha(Theme.text, 0.42)
            font.pixelSize: TextStyles.caption
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
    FocusScroller {
        flickable: page
    }
}
