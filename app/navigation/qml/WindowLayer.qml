import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Templates as T
import Orvane.Kit
import Orvane.Navigation

// What every layer over the window shares: it covers the whole window, blocks what is under it and takes
// the keyboard while `shown`. It never closes itself; its model decides (Escape, a tap outside). Only the
// top layer takes the pointer (WindowLayers). Assistive tools are told it is a dialog called `title` (a
// popup takes no Accessible properties of its own: the kit's accessible states read the title).
Basic.Popup {
    id: layer

    required property bool shown
    property string title
    // How the layer comes in and goes. A popup runs its transitions even when they are disabled, so with
    // motion reduced the layer has none and stands in place at once.
    property Transition enterMotion: null
    property Transition exitMotion: null

    enabled: !layer.shown || WindowLayers.top === layer
    onShownChanged: WindowLayers.setShown(layer, layer.shown, layer.parent)
    // A layer shown as it is made finds its window only later: what it covers is blocked once it does.
    onParentChanged: WindowLayers.setShown(layer, layer.shown, layer.parent)
    Component.onCompleted: WindowLayers.setShown(layer, layer.shown, layer.parent)
    Component.onDestruction: WindowLayers.setShown(layer, false, layer.parent)

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: layer.parent ? layer.parent.width : 0
    height: layer.parent ? layer.parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Basic.Popup.NoAutoClose
    visible: layer.shown
    background: null
    enter: Motion.reduceMotion ? null : layer.enterMotion
    exit: Motion.reduceMotion ? null : layer.exitMotion
}
