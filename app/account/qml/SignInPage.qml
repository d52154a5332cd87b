import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Account

// The sign-in sheet, presented whenever the page comes on screen, over a small page that says whether an
// account is signed in and opens the sheet again, or signs out. It draws no bar of its own.
NavigationPage {
    id: page

    barHidden: true

    // Only a page in its window can raise a layer over it.
    Connections {
        target: page.lifecycle

        function onShown() {
            Account.launchSheet.present();
        }
    }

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
