import QtQuick 2.5
import "qrc:/qml/controls"
import "qrc:/qml"
import QZItems 1.0

// The routing screen: the title and the selected channel's name over the view
// of its routing type. Without a channel with routing only the notice shows.
// A view is made when its kind is selected and goes when another is.
Item {
    id: screen
    objectName: "routingScreen"

    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    // The widget's routing types: 0 None, 1 Input, 2 Group, 3 Main, 4 Mix,
    // 5 Matrix, 6 DCA, 7 Monitor.
    readonly property int routingType: backEnd ? backEnd.type : 0
    readonly property bool parentVisible: backEnd ? backEnd.quickWidgetVisible : false
    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor

    Image {
        source: "qrc:/Backgrounds/Background01.png"
        width: 1024 * screen.s
        height: 768 * screen.s
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Rectangle {
        id: title
        objectName: "routingTitle"
        visible: screen.routingType !== 0
        width: 115 * screen.s
        height: 36 * screen.s
        radius: 4 * screen.s
        color: "#d1d3d4"
        Text {
            anchors.centerIn: parent
            text: qsTr("Routing", "Screen title")
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pixelSize: 20 * screen.fs
            color: "black"
        }
    }

    Text {
        objectName: "channelName"
        visible: screen.routingType !== 0
        anchors.left: title.right
        anchors.leftMargin: 8
        anchors.right: sourceRow.left
        height: title.height
        verticalAlignment: Text.AlignVCenter
        text: screen.backEnd ? screen.backEnd.title.replace(/\n/g, " ") : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 20 * screen.fs
        color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
        elide: Text.ElideMiddle
    }

    // The selected mix's send source point, or the inputs' global direct
    // output source point.
    Loader {
        id: sourceRow
        objectName: "sourceRow"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: 45 * screen.s
        height: title.height
        active: screen.routingType === 4 || screen.routingType === 1
        sourceComponent: screen.routingType === 4 ? mixSource : inputSource
    }

    Component {
        id: mixSource
        Row {
            objectName: "mixSourceRow"
            spacing: 8 * screen.s
            height: title.height
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Source:")
                textFormat: Text.PlainText
                font.family: "Arial"
                font.pixelSize: 14 * screen.fs
                color: "white"
            }
            Item {
                width: 200 * screen.s
                height: parent.height
                ListSelectionWidget {
                    objectName: "auxSendSourceList"
                    anchors.verticalCenter: parent.verticalCenter
                    scaleFactor: screen.s
                    driver: screen.backEnd ? screen.backEnd.auxSendSourceBackend : null
                    enabled: screen.backEnd ? screen.backEnd.haveChannelAssignmentsPermission : true
                    popupParent: screen
                }
            }
        }
    }

    Component {
        id: inputSource
        Row {
            objectName: "inputSourceRow"
            spacing: 8 * screen.s
            height: title.height
            // Shown once the list knows its width, so that it does not jump.
            visible: directOutSource.width > 0
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Global Ip Direct Out Source:")
                textFormat: Text.PlainText
                font.family: "Arial"
                font.pixelSize: 14 * screen.fs
                color: "white"
            }
            ListSelectionWidget {
                id: directOutSource
                objectName: "directOutSourceList"
                anchors.verticalCenter: parent.verticalCenter
                scaleFactor: screen.s
                driver: screen.backEnd ? screen.backEnd.ipDirectOutSourceBackend : null
                popupParent: screen
            }
        }
    }

    Item {
        id: content
        anchors.top: title.bottom
        anchors.topMargin: 4 * screen.s
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Image {
            objectName: "noChannelImage"
            visible: screen.routingType === 0
            anchors.fill: parent
            source: "qrc:/Backgrounds/No Channel.png"
        }

        ViewLoader {
            currentType: screen.routingType
            screenVisible: screen.parentVisible
            popupParentItem: screen
            objectName: "mixView"
            viewType: 4
            source: "RoutesIn.qml"
            onLoaded: {
                item.inputModel = Qt.binding(function() { return screen.backEnd ? screen.backEnd.routingDataInInputs : null; });
                item.fxReturnModel = Qt.binding(function() { return screen.backEnd ? screen.backEnd.routingDataInFXReturns : null; });
                item.groupModel = Qt.binding(function() { return screen.backEnd ? screen.backEnd.routingDataInGroups : null; });
            }
        }

        ViewLoader {
            currentType: screen.routingType
            screenVisible: screen.parentVisible
            popupParentItem: screen
            objectName: "mainView"
            viewType: 3
            source: "RoutesIn.qml"
            onLoaded: {
                item.inputModel = Qt.binding(function() { return screen.backEnd ? screen.backEnd.routingDataInToMainInputs : null; });
                item.fxReturnModel = Qt.binding(function() { return screen.backEnd ? screen.backEnd.routingDataInToMainFXReturns : null; });
                item.groupModel = Qt.binding(function() { return screen.backEnd ? screen.backEnd.routingDataInToMainGroups : null; });
                item.helpLinkedParent = screen.backEnd;
            }
        }

        ViewLoader {
            currentType: screen.routingType
            screenVisible: screen.parentVisible
            popupParentItem: screen
            objectName: "matrixView"
            viewType: 5
            source: "RoutesInToMatrix.qml"
        }

        ViewLoader {
            currentType: screen.routingType
            screenVisible: screen.parentVisible
            popupParentItem: screen
            objectName: "inputView"
            viewType: 1
            source: "RoutesOut.qml"
            onLoaded: item.helpLinkedParent = screen.backEnd
        }

        ViewLoader {
            currentType: screen.routingType
            screenVisible: screen.parentVisible
            popupParentItem: screen
            objectName: "groupMembersView"
            viewType: 2
            source: "GroupMembers.qml"
        }

        ViewLoader {
            currentType: screen.routingType
            screenVisible: screen.parentVisible
            popupParentItem: screen
            objectName: "dcaView"
            viewType: 6
            source: "DCAs.qml"
            onLoaded: item.dcaOrMon = false
        }

        ViewLoader {
            currentType: screen.routingType
            screenVisible: screen.parentVisible
            popupParentItem: screen
            objectName: "monitorView"
            viewType: 7
            source: "DCAs.qml"
            onLoaded: item.dcaOrMon = true
        }
    }

    Text {
        objectName: "noChannelSelected"
        visible: screen.routingType === 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 380 * screen.s
        text: qsTr("No Channel Selected")
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 20 * screen.fs
        color: "#d1d3d4"
    }
}
