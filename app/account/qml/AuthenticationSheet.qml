import Orvane.Navigation
import Orvane.Account

// The sign-in sheet over whichever screen places it: `model` is the screen's own PresentationModel, whose
// present() shows the sheet. Each presentation starts empty; a successful sign-in, registration or
// confirmed code, and "Close", dismiss it.
Sheet {
    id: sheet

    accessibleName: "Orvane Account"

    NativeAuthentication {
        anchors.fill: parent
        presentation: sheet.model
        // A card's content starts a little below its rounded top; a phone sheet's below its grabber.
        topRadius: sheet.card ? 16 : 0
        bottomRadius: 24
    }
}
