import QtQuick

// The app's text: always plain text, so that markup from the service is shown as written and never
// fetches anything.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font.family: "Inter"
    // Read as it stands now: Qt names a text once, from what it held when assistive tools came on, so a
    // line that arrives later (a loaded figure, a message) would otherwise be read empty or stale.
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text === ""
}
