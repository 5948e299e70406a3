import QtQuick 2.5

// The upright send panels of one kind of source in a row, made while the
// list is shown (its tab is the current one).
DetailList {
    id: list

    property QtObject model: null
    property var popupParent
    property QtObject helpLinkedParent: null
    property bool haveChannelAssignmentsPermission: false

    contentWidth: panels.width

    Row {
        id: panels
        Repeater {
            model: list.model
            delegate: Loader {
                active: list.visible
                sourceComponent: VRoutingPanel {
                    sendData: qtObject || null
                    modelIndex: index
                    rootItem: list.popupParent
                    popupParent: list.popupParent
                    helpLinkedParent: list.helpLinkedParent
                    haveChannelAssignmentsPermission: list.haveChannelAssignmentsPermission
                }
            }
        }
    }
}
