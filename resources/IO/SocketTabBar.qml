import QtQuick 2.0
import "qrc:/qml/controls"

// The socket locations of a matrix behind two main tabs, "MixRack" and
// "Surface": the open group's panel slides out with one sub-tab per location,
// the other collapses to its main tab. A sub-tab only asks the matrix to open
// or close its block; the matrix's answer (tabChange) sets it. Switching
// groups closes the old group's blocks and reopens the new group's: those
// open when it closed, or in radio mode the one open last.
Item {
    id: bar
    objectName: "ioSocketTabBar"
    property var tabNameList: []
    property var tabDataList: []
    property bool vertical: false
    property bool inputs: false
    property string tabStyle: "FREE"
    property int tabCount1: 7
    property int tabCount2: 5
    property real scaleFactor: 1.0
    property real tabWidth: 100 * scaleFactor
    property int prevActiveSurfaceTab: tabDataList.length > tabCount1 ? tabDataList[tabCount1] : 0
    property int prevActiveMixRackTab: tabDataList.length > 0 ? tabDataList[0] : 0
    property bool mixRackOpen: true
    readonly property var matrixItem: typeof matrix !== "undefined" ? matrix : null
    readonly property bool radioMode: typeof _config !== "undefined" && !!_config && _config.RadioMode
    readonly property real mainLength: (vertical ? 40 : 80) * scaleFactor
    readonly property real mainBreadth: vertical ? tabWidth + 8 * scaleFactor : 40 * scaleFactor

    signal tabPressed(int tabId, bool active, bool noRelayout)
    signal tabChange(int tabId, bool active)

    onTabChange: {
        var all = [mixRackRepeater, surfaceRepeater];
        for (var r = 0; r < all.length; ++r)
            for (var i = 0; i < all[r].count; ++i) {
                var tab = all[r].itemAt(i);
                if (tab && tab.tabId === tabId)
                    tab.active = active;
            }
    }

    function openGroup(mixRack) {
        var opening = mixRack ? mixRackRepeater : surfaceRepeater;
        var closing = mixRack ? surfaceRepeater : mixRackRepeater;
        var i, tab;
        if (radioMode) {
            for (i = 0; i < closing.count; ++i) {
                tab = closing.itemAt(i);
                if (tab.active) {
                    if (mixRack)
                        prevActiveSurfaceTab = tab.tabId;
                    else
                        prevActiveMixRackTab = tab.tabId;
                }
                tabPressed(tab.tabId, false, true);
            }
            var remembered = mixRack ? prevActiveMixRackTab : prevActiveSurfaceTab;
            for (i = 0; i < opening.count; ++i) {
                tab = opening.itemAt(i);
                tabPressed(tab.tabId, tab.tabId === remembered, false);
            }
        } else {
            for (i = 0; i < closing.count; ++i) {
                tab = closing.itemAt(i);
                tab.wasActive = tab.active;
                tabPressed(tab.tabId, false, true);
            }
            for (i = 0; i < opening.count; ++i) {
                tab = opening.itemAt(i);
                tabPressed(tab.tabId, tab.wasActive, true);
            }
        }
        mixRackOpen = mixRack;
        if (matrixItem) {
            if (vertical)
                matrixItem.relayoutSubRegionsVertically();
            else
                matrixItem.relayoutSubRegionsHorizontally();
        }
    }

    width: vertical ? mainBreadth : flow.width
    height: vertical ? flow.height : mainBreadth

    Grid {
        id: flow
        rows: bar.vertical ? -1 : 1
        columns: bar.vertical ? 1 : -1
        spacing: 6 * bar.scaleFactor

        Repeater {
            model: 2
            delegate: Grid {
                id: group
                readonly property bool mixRack: index === 0
                readonly property bool open: mixRack === bar.mixRackOpen
                rows: bar.vertical ? -1 : 1
                columns: bar.vertical ? 1 : -1
                spacing: 6 * bar.scaleFactor

                Tab {
                    objectName: group.mixRack ? "ioMixRackTab" : "ioSurfaceTab"
                    z: group.open ? 3 : 2
                    width: bar.vertical ? bar.mainBreadth : bar.mainLength
                    height: bar.vertical ? bar.mainLength : bar.mainBreadth
                    scaleFactor: bar.scaleFactor
                    style: bar.tabStyle
                    tabName: group.mixRack ? "MixRack" : "Surface"
                    subtitle: bar.inputs ? "Input Sockets" : "Output Sockets"
                    active: group.open
                    onClicked: bar.openGroup(!bar.mixRackOpen)
                }

                Panel {
                    style: "IO_SLIDEOUT"
                    clip: true
                    visible: group.open
                    width: bar.vertical ? bar.mainBreadth : subTabs.width + 8 * bar.scaleFactor
                    height: bar.vertical ? subTabs.height + 8 * bar.scaleFactor : bar.mainBreadth
                    Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
                    Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }

                    Grid {
                        id: subTabs
                        anchors.centerIn: parent
                        rows: bar.vertical ? -1 : 1
                        columns: bar.vertical ? 1 : -1
                        spacing: 6 * bar.scaleFactor
                        Repeater {
                            id: groupRepeater
                            model: group.mixRack ? Math.min(bar.tabCount1, bar.tabNameList.length)
                                                 : Math.max(0, Math.min(bar.tabCount2, bar.tabNameList.length - bar.tabCount1))
                            Component.onCompleted: {
                                if (group.mixRack)
                                    bar.mixRackRepeaterHolder = groupRepeater;
                                else
                                    bar.surfaceRepeaterHolder = groupRepeater;
                            }
                            delegate: Tab {
                                readonly property int position: index + (group.mixRack ? 0 : bar.tabCount1)
                                property bool wasActive: index === 0
                                objectName: "ioSocketTab_" + tabId
                                tabName: position < bar.tabNameList.length ? bar.tabNameList[position] : ""
                                tabId: position < bar.tabDataList.length ? bar.tabDataList[position] : 0
                                active: index === 0
                                style: bar.tabStyle
                                height: 32 * bar.scaleFactor
                                width: bar.vertical ? bar.tabWidth : implicitTabWidth
                                readonly property real implicitTabWidth: textObject.implicitWidth + 8 * bar.scaleFactor
                                scaleFactor: bar.scaleFactor
                                onClicked: bar.tabPressed(tabId, !active, false)
                            }
                        }
                    }
                }
            }
        }
    }

    property var mixRackRepeaterHolder: null
    property var surfaceRepeaterHolder: null
    readonly property var mixRackRepeater: mixRackRepeaterHolder ? mixRackRepeaterHolder : emptyRepeater
    readonly property var surfaceRepeater: surfaceRepeaterHolder ? surfaceRepeaterHolder : emptyRepeater
    readonly property var tabBar: mixRackRepeater
    Repeater { id: emptyRepeater; model: 0 }
}
