import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Account

// The input rows of the sign-in sheet in their mode: the e-mail and the password always, the user name
// while an account is being created, the mailed code while it is being confirmed. Enter in any of them
// submits. What is typed goes to the model as typed. The sheet opens with the keyboard on the e-mail field.
ColumnLayout {
    id: rows

    required property AuthenticationModel model

    spacing: 12

    // Every presentation starts on the e-mail field, whichever field the last one ended on.
    Connections {
        target: rows.model

        function onPresentedAnew() {
            email.focus = true;
        }
    }
    AuthField {
        Layout.fillWidth: true
        objectName: "auth.emailRow"
        symbol: "envelope.fill"
        title: "Email"
        input: email

        AuthInput {
            id: email

            objectName: "auth.email"
            focus: true
            title: "Email"
            text: rows.model.email
            hint: rows.model.emailPlaceholder
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onTextEdited: rows.model.email = email.text
            onAccepted: rows.model.submit()
        }
    }
    Reveal {
        shown: rows.model.showsUsername

        AuthField {
            width: parent.width
            objectName: "auth.usernameRow"
            symbol: "person.fill"
            title: "Username"
            input: username

            AuthInput {
                id: username

                objectName: "auth.username"
                title: "Username"
                text: rows.model.username
                hint: rows.model.usernamePlaceholder
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onTextEdited: rows.model.username = username.text
                onAccepted: rows.model.submit()
            }
        }
    }
    AuthField {
        Layout.fillWidth: true
        objectName: "auth.passwordRow"
        symbol: "lock.fill"
        title: "Password"
        input: password

        AuthInput {
            id: password

            objectName: "auth.password"
            title: "Password"
            secure: !rows.model.showingPassword
            text: rows.model.password
            hint: rows.model.passwordPlaceholder
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onTextEdited: rows.model.password = password.text
            onAccepted: rows.model.submit()
        }
        ButtonBase {
            id: eye

            objectName: "auth.showPassword"
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            text: rows.model.passwordToggleLabel
            Accessible.role: Accessible.Button
            Accessible.name: eye.text
            onClicked: rows.model.togglePassword()

            contentItem: Symbol {
                name: rows.model.passwordSymbol
                size: 17
                color: Qt.alpha(Theme.text, 0.55)
            }
            background: Item {
                FocusRing {
                    visible: eye.visualFocus
                    innerRadius: 17
                }
            }
        }
    }
    Reveal {
        shown: rows.model.showsCode

        AuthField {
            width: parent.width
            objectName: "auth.codeRow"
            symbol: "checkmark.shield.fill"
            title: "Verification code"
            input: code

            AuthInput {
                id: code

                objectName: "auth.code"
                title: "Verification code"
                implicitHeight: 28
                text: rows.model.code
                hint: rows.model.codePlaceholder
                inputMethodHints: Qt.ImhDigitsOnly
                font.family: "monospace"
                font.pixelSize: 18
                font.weight: Font.Bold
                onTextEdited: rows.model.code = code.text
                onAccepted: rows.model.submit()
            }
        }
    }
}
