import QtQuick
import Orvane.Widgets.Kit

// The widgets' text: always plain, so that a title from the service is shown as written and never
// fetches anything; one line unless a view says otherwise.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    font.family: OvKit.textFamily
    color: "white"
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text === ""
}
