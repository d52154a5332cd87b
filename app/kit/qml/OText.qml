import QtQuick

// The app's text: always plain text, so that markup from the service is shown as written and never
// fetches anything.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font.family: "Inter"
}
