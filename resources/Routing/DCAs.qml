import QtQuick 2.5
import "qrc:/qml/controls"

// The DCA and monitor views: for each kind of channel (one tab each) which
// channels belong to the selected DCA or are assigned to the monitor mix.
Item {
    id: view
    objectName: "dcaAssignments"

    property bool dcaOrMon: false // false: DCA, true: monitor
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    readonly property real s: _screenScalingFactor
    // Where a refused switch explains itself; the screen sets it.
    property var popupParent
    readonly property bool havePermission: backEnd ? (dcaOrMon ? backEnd.haveAudioPermission
                                                               : backEnd.haveDCAAssignmentsPermission) : true

    TabBar {
        id: tabs
        objectName: "kindTabs"
        anchors.left: parent.left
        anchors.leftMargin: 10 * view.s
        anchors.top: parent.top
        scaleFactor: view.s
        tabStyle: "TOP_EDGE"
        tabNameList: [qsTr("Input"), qsTr("FX Return"), qsTr("Group"), qsTr("Aux"), qsTr("FX Send"), qsTr("Main"),
                      qsTr("Matrix")]
        tabDataList: [0, 1, 2, 3, 4, 5, 6]
        // A pressed tab chooses the widget's model; the bar shows the widget's choice.
        onTabPressed: {
            if (!view.backEnd)
                currentTabId = tabId;
            else if (view.dcaOrMon)
                view.backEnd.setMonTabId(tabId);
            else
                view.backEnd.setDcaTabId(tabId);
        }
        Component.onCompleted: currentTabId = Qt.binding(function() {
            return view.backEnd ? (view.dcaOrMon ? view.backEnd.monTabId : view.backEnd.dcaTabId) : 0;
        })
    }

    Panel {
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"
        anchors.fill: parent
        anchors.margins: 10 * view.s
        anchors.topMargin: 48 * view.s

        Grid {
            id: grid
            objectName: "assignmentGrid"
            anchors.centerIn: parent
            columns: 15
            spacing: 4 * view.s
            Repeater {
                model: view.backEnd ? (view.dcaOrMon ? view.backEnd.routingDataForMonitor
                                                     : view.backEnd.routingDataForDCA) : null
                delegate: RoutingSwitch {
                    scaleFactor: view.s
                    backend: qtObject
                    grid: grid
                    visible: !qtObject.hidden
                    havePermission: view.havePermission
                    popupParent: view.popupParent
                }
            }
        }
    }
}
