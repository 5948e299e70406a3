import QtQuick 2.5
import "qrc:/qml/controls"

// The members of the mute group shown on the mute groups page: for each kind
// of channel (one tab each) a tile per channel whose button puts the channel
// into the group or takes it out.
Item {
    id: root
    objectName: "muteGroupAssignments"

    property int backgroundBorderOffset: 3
    property int backgroundYOffset: 70
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    readonly property real s: _screenScalingFactor
    readonly property bool havePermission: backEnd ? backEnd.haveMuteGroupAssignmentPermission : false

    // Lines up with the page's own panel behind the view.
    Panel {
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        x: -root.backgroundBorderOffset * root.s
        y: -root.backgroundYOffset * root.s
        width: root.width + 2 * root.backgroundBorderOffset * root.s
        height: root.height + (root.backgroundYOffset + root.backgroundBorderOffset) * root.s
    }

    TabBar {
        id: tabs
        objectName: "kindTabs"
        anchors.bottom: pane.top
        anchors.bottomMargin: -1
        anchors.left: pane.left
        anchors.leftMargin: 10 * root.s
        scaleFactor: root.s
        tabStyle: "NORMAL_TAB"
        tabNameList: [qsTr("Input"), qsTr("FX Return"), qsTr("Group"), qsTr("Aux"), qsTr("FX Send"), qsTr("Main"),
                      qsTr("Matrix")]
        tabDataList: [0, 1, 2, 3, 4, 5, 6]
        onTabPressed: currentTabId = tabId
    }
    Binding {
        target: root.backEnd
        property: "tabId"
        value: tabs.currentTabId
        when: root.backEnd !== null
    }

    Panel {
        id: pane
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"
        anchors.fill: parent
        anchors.topMargin: 40 * root.s
        anchors.leftMargin: 9 * root.s
        anchors.rightMargin: 9 * root.s
        anchors.bottomMargin: 9 * root.s

        Grid {
            id: grid
            objectName: "muteGroupGrid"
            anchors.centerIn: parent
            columns: 16
            spacing: 3 * root.s
            Repeater {
                model: root.backEnd ? root.backEnd.routingDataForMuteGroup : null
                delegate: RoutingSwitch {
                    width: 43 * root.s
                    height: 43 * root.s
                    scaleFactor: root.s
                    backend: model.qtObject
                    grid: grid
                    popupParent: root
                    visible: !model.qtObject.hidden
                    havePermission: root.havePermission
                }
            }
        }
    }
}
