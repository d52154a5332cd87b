import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation

// One page of a navigation stack with its title bar: the back button, the leading and trailing toolbar
// items and the title, large above the content or inline in the bar. A large title moves into the bar
// when `flickable` scrolls. The stack makes the page and gives it its lifecycle; the page slides in from
// the right and follows the back swipe.
FocusScope {
    id: page

    required property PageLifecycle lifecycle
    required property NavigationStackModel navigation
    default property alias content: body.data
    property list<Item> leadingItems
    property list<Item> trailingItems
    property Flickable flickable: null
    // The page's title; a screen model's own title unless the page names itself.
    property string title: page.lifecycle.title
    // A root page that draws its own header leaves the bar out; it has no back button to lose.
    property bool barHidden: false
    // What the page lies on, its title bar included; the bar once the title has moved into it, opaque so
    // that what scrolls under it does not show through; the title.
    property color background: Theme.background
    property color barColor: Theme.panel
    property color titleColor: Theme.text
    readonly property bool collapsed: !page.lifecycle.largeTitle || (page.flickable !== null && page.flickable.contentY > 30)
    // A large title that needs a second line makes the bar taller by that line.
    readonly property real barHeight: page.barHidden ? 0 : page.lifecycle.largeTitle ? 104 + largeTitle.implicitHeight * (1 - 1 / Math.max(1, largeTitle.lineCount)) : 56
    // The page's flickable when it is a list or a grid.
    readonly property Flickable itemView: page.flickable !== null && "displayMarginBeginning" in page.flickable ? page.flickable : null
    // Where the page under the top one waits.
    readonly property real coveredX: -page.width * 0.3

    width: page.parent ? page.parent.width : 0
    height: page.parent ? page.parent.height : 0
    // The page under the top one shows only while it moves: while the top page slides in over it, or the
    // back swipe uncovers it. At rest it is covered, drawn by nobody and read by no assistive tool.
    visible: page.lifecycle.depthFromTop === 0 || (page.lifecycle.depthFromTop === 1 && (page.navigation.swiping || page.x > page.coveredX + 0.5))
    enabled: page.lifecycle.depthFromTop === 0
    focus: page.lifecycle.depthFromTop === 0
    Accessible.ignored: page.lifecycle.depthFromTop !== 0
    objectName: "page." + page.lifecycle.index

    // The top page follows the finger; the page under it waits a little to the left.
    x: page.lifecycle.depthFromTop === 0 ? page.navigation.dragOffset : page.coveredX + page.navigation.dragOffset * 0.3
    Behavior on x {
        enabled: !Motion.reduceMotion && !page.navigation.swiping
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutCubic
        }
    }
    transform: Translate {
        id: arrival
    }
    NumberAnimation {
        id: arrive

        target: arrival
        property: "x"
        from: page.navigation.host ? page.navigation.host.width : 0
        to: 0
        duration: 320
        easing.type: Easing.OutCubic
    }
    Component.onCompleted: if (page.lifecycle.index > 0 && !Motion.reduceMotion) arrive.start()

    Rectangle {
        anchors.fill: parent
        color: page.background
    }
    // The bar comes first for Tab, so that the back button is the first stop in a pushed page; it is drawn
    // over the content that scrolls under it. Content that scrolls up passes under the large title, and
    // shows below the bar once the title has moved into it: the page's flickable leaves the part above its
    // top unclipped.
    Rectangle {
        id: bar

        z: 1
        visible: !page.barHidden
        anchors.left: parent.left
        anchors.right: parent.right
        height: page.collapsed ? 56 : page.barHeight
        color: page.collapsed ? page.barColor : page.background
        Behavior on color {
            enabled: !Motion.reduceMotion
            ColorAnimation {
                duration: 160
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Qt.alpha(Theme.surfaceMark, 0.08)
            visible: page.collapsed
        }
        RowLayout {
            id: tools

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            height: 56
            spacing: 4

            BarButton {
                objectName: "navigation.back"
                visible: page.lifecycle.index > 0
                symbol: "chevron.left"
                text: page.navigation.backLabel
                showsText: page.width > 360
                onClicked: page.navigation.back()
            }
            Row {
                spacing: 4
                children: page.leadingItems // qmllint disable type
            }
            Item {
                Layout.fillWidth: true
            }
            Row {
                spacing: 4
                children: page.trailingItems // qmllint disable type
            }
        }
        // A title too long for one line takes two, in a smaller size if it must.
        OText {
            objectName: "navigation.title"
            anchors.centerIn: tools
            width: Math.min(implicitWidth, page.width - 2 * 100)
            height: tools.height
            visible: page.collapsed
            text: page.title
            color: page.titleColor
            font.pixelSize: TextStyles.headline
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: TextStyles.caption
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.Heading
            Accessible.name: page.title
        }
        OText {
            id: largeTitle

            objectName: "navigation.largeTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tools.bottom
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            visible: !page.collapsed
            text: page.title
            color: page.titleColor
            font.pixelSize: TextStyles.largeTitle
            font.weight: Font.Black
            wrapMode: Text.Wrap
            maximumLineCount: 2
            Accessible.role: Accessible.Heading
            Accessible.name: page.title
        }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: page.barHeight
    }
    // A list or a grid drops the rows that scroll above its top, so one that begins where the body does
    // draws its rows on up through the strip the large title leaves: they pass under the title while it is
    // large and show below the bar once it has moved in. One with something above it in the body keeps to
    // its own top, which the bar does not follow.
    Binding {
        target: page.itemView
        property: "displayMarginBeginning"
        value: page.itemView !== null && page.itemView.parent === body && page.itemView.y <= 0 ? page.barHeight - 56 : 0
    }
    FocusScroller {
        flickable: page.flickable
    }
}
