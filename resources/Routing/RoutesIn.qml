import QtQuick 2.5
import "qrc:/qml/controls"

// The mix and main views: the inputs, FX returns and groups that feed the
// selected bus, one tab each, as an overview of send bars above a list of
// send panels; the overview's viewport and the list move together.
Item {
    id: view
    objectName: "routesIn"

    property QtObject inputModel: null
    property QtObject fxReturnModel: null
    property QtObject groupModel: null
    property var popupParent
    property QtObject helpLinkedParent: null
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    property bool haveChannelAssignmentsPermission: backEnd ? backEnd.haveChannelAssignmentsPermission : true

    readonly property real s: _screenScalingFactor
    readonly property int maxMixes: 128
    readonly property int nRows: 2
    readonly property int mixesPerRow: 64
    readonly property real rowHeight: 100 * s
    readonly property real panelWidth: 110 * s
    readonly property int currentTab: tabs.currentTabId
    readonly property int inputCount: inputModel ? inputModel.count : 0

    Item {
        id: upper
        anchors.top: parent.top
        anchors.topMargin: 7 * view.s
        anchors.left: parent.left
        anchors.right: parent.right
        height: view.height / 2 + 41

        TabBar {
            id: tabs
            objectName: "sourceTabs"
            anchors.left: parent.left
            anchors.leftMargin: 11 * view.s
            anchors.bottom: overview.top
            anchors.bottomMargin: -1 * view.s
            scaleFactor: view.s
            tabStyle: "TOP_EDGE"
            tabNameList: [qsTr("Inputs"), qsTr("FX Returns"), qsTr("Groups")]
            tabDataList: [0, 1, 2]
            onTabPressed: if (view.backEnd) view.backEnd.disconnectExternalController()
            Component.onCompleted: currentTabId = 0
        }

        Panel {
            id: overview
            objectName: "sourceOverview"
            anchors.fill: parent
            anchors.margins: 9 * view.s
            anchors.topMargin: 41 * view.s
            clip: true

            Item {
                id: inputsOverview
                objectName: "inputsOverview"
                visible: view.currentTab === 0
                anchors.fill: parent
                Rectangle {
                    anchors.fill: parent
                    color: "#80202020"
                }
                Column {
                    id: inputRows
                    anchors.fill: parent
                    anchors.margins: 16 * view.s
                    Repeater {
                        model: view.nRows
                        delegate: InputsRow {
                            width: inputRows.width
                            height: inputRows.height / view.nRows
                            model: view.inputModel
                            offset: index
                            controller: inputsController
                            panelWidth: view.panelWidth
                            detailWidth: inputsDetail.width
                        }
                    }
                }
                MouseArea {
                    anchors.fill: inputRows
                    // The input under the press, centred in the detail list.
                    function centreOn(mouse) {
                        var row = Math.max(0, Math.min(view.nRows - 1, Math.floor(mouse.y / (height / view.nRows))));
                        var input = row * view.mixesPerRow + mouse.x / (width / view.mixesPerRow);
                        inputsController.moveTo((input - inputsDetail.width / view.panelWidth / 2) * view.panelWidth);
                    }
                    onPressed: {
                        inputsDetail.cancelFlick();
                        centreOn(mouse);
                    }
                    onPositionChanged: centreOn(mouse)
                }
            }

            SendLevelRow {
                objectName: "fxReturnsOverview"
                visible: view.currentTab === 1
                anchors.left: parent.left
                anchors.leftMargin: 16 * view.s
                anchors.right: parent.right
                anchors.rightMargin: 16 * view.s
                anchors.verticalCenter: parent.verticalCenter
                height: view.rowHeight
                model: view.fxReturnModel
                controller: fxReturnsController
                detailContentWidth: fxReturnsDetail.contentWidth
            }

            SendLevelRow {
                objectName: "groupsOverview"
                visible: view.currentTab === 2
                anchors.left: parent.left
                anchors.leftMargin: 16 * view.s
                anchors.right: parent.right
                anchors.rightMargin: 16 * view.s
                anchors.verticalCenter: parent.verticalCenter
                height: view.rowHeight
                model: view.groupModel
                controller: groupsController
                detailContentWidth: groupsDetail.contentWidth
            }
        }
    }

    ViewController {
        id: inputsController
        largestX: Math.max(0, inputsDetail.contentWidth - inputsDetail.width)
        widthRatio: inputsDetail.contentWidth > 0 ? inputsDetail.width / inputsDetail.contentWidth : 1
    }
    ViewController {
        id: fxReturnsController
        largestX: Math.max(0, fxReturnsDetail.contentWidth - fxReturnsDetail.width)
        widthRatio: fxReturnsDetail.contentWidth > 0 ? fxReturnsDetail.width / fxReturnsDetail.contentWidth : 1
    }
    ViewController {
        id: groupsController
        largestX: Math.max(0, groupsDetail.contentWidth - groupsDetail.width)
        widthRatio: groupsDetail.contentWidth > 0 ? groupsDetail.width / groupsDetail.contentWidth : 1
    }

    DetailList {
        id: inputsDetail
        objectName: "inputsDetail"
        visible: view.currentTab === 0
        anchors.top: upper.bottom
        anchors.topMargin: 9 * view.s
        anchors.left: parent.left
        anchors.right: parent.right
        height: 210 * view.s
        controller: inputsController
        contentWidth: view.inputCount * view.panelWidth
        onContentWidthChanged: inputsController.moveTo(0)

        Repeater {
            model: view.inputModel
            delegate: Loader {
                // Only the panels in view (and one either side) are made;
                // the others as they come into view.
                readonly property real position: inputsDetail.contentX / view.panelWidth
                readonly property bool inView: index + 1 >= position
                                               && index - inputsDetail.width / view.panelWidth <= position
                x: index * view.panelWidth
                active: index + 2 >= position && index - 1 - inputsDetail.width / view.panelWidth <= position
                visible: inView && status === Loader.Ready
                sourceComponent: VRoutingPanel {
                    sendData: qtObject || null
                    modelIndex: index
                    rootItem: view.popupParent
                    popupParent: view.popupParent
                    helpLinkedParent: view.helpLinkedParent
                    haveChannelAssignmentsPermission: view.haveChannelAssignmentsPermission
                }
            }
        }
    }

    SourcePanelsList {
        id: fxReturnsDetail
        objectName: "fxReturnsDetail"
        visible: view.currentTab === 1
        anchors.top: upper.bottom
        anchors.topMargin: 9 * view.s
        anchors.left: parent.left
        anchors.right: parent.right
        height: 210 * view.s
        controller: fxReturnsController
        model: view.fxReturnModel
        popupParent: view.popupParent
        helpLinkedParent: view.helpLinkedParent
        haveChannelAssignmentsPermission: view.haveChannelAssignmentsPermission
    }

    SourcePanelsList {
        id: groupsDetail
        objectName: "groupsDetail"
        visible: view.currentTab === 2
        anchors.top: upper.bottom
        anchors.topMargin: 9 * view.s
        anchors.left: parent.left
        anchors.right: parent.right
        height: 210 * view.s
        controller: groupsController
        model: view.groupModel
        popupParent: view.popupParent
        helpLinkedParent: view.helpLinkedParent
        haveChannelAssignmentsPermission: view.haveChannelAssignmentsPermission
    }
}
