import QtQuick

// A tap on the dimmed window around a layer's panel. Pointer handlers are handed every tap under them,
// also one that a control of the panel took and one on the panel's bare surface, so the tap's place
// decides: only a tap that lands off `panel` is `outside`.
TapHandler {
    id: tap

    required property Item panel

    signal outside

    onTapped: (point, button) => {
        if (!tap.panel.contains(tap.panel.mapFromItem(null, point.scenePosition.x, point.scenePosition.y)))
            tap.outside();
    }
}
