import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Account

// The sign-in sheet alone in a window ("--sign-in"), for screenshots and flows. Under it a small page says whether an account is signed in and opens the sheet again, or signs out.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    Component.onCompleted: Account.launchSheet.present()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 16

        OText {
            objectName: "account.status"
            Layout.fillWidth: true
            text: Account.accountText
            color: Theme.text
            font.pixelSize: TextStyles.headline
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        PrimaryButton {
            objectName: Account.signedIn ? "account.signOut" : "account.signIn"
            text: Account.signedIn ? Account.signOutTitle : Account.signInTitle
            symbol: Account.signedIn ? "rectangle.portrait.and.arrow.right" : "person.fill"
            focus: true
            onClicked: Account.signedIn ? Account.signOut() : Account.launchSheet.present()
        }
    }
    AuthenticationSheet {
        model: Account.launchSheet
    }
}
