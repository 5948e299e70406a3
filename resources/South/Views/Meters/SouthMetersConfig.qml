import QtQuick 2.3
import "qrc:/qml/controls"

// The settings of a south meter bank view: which bank it shows and, where
// the bank holds them, the meter points of its inputs and of its mixes. The
// drop-down lists open on `popupParent` and close with the setup popup.
Item {
    id: page
    property QtObject config: null
    property var popupParent: null
    property real s: _screenScalingFactor
    property var owner: typeof _parent !== "undefined" ? _parent : null
    readonly property bool showInputs: config ? config.ContainsInputs : false
    readonly property bool showMixes: config ? config.ContainsMixes : false

    function closeLists() {
        bankList.close();
        inputPointList.close();
        mixPointList.close();
    }

    Connections {
        target: page.owner
        ignoreUnknownSignals: true
        function onFormClosed() { page.closeLists(); }
        function onFormAboutToClose() { page.closeLists(); }
    }

    Column {
        id: left
        x: 160 * page.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * page.s
        Text {
            text: qsTr("Meter Selection")
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pixelSize: 12 * _fontScalingFactor
            color: "#d1d3d4"
        }
        ListSelectionWidget {
            id: bankList
            objectName: "bankList"
            scaleFactor: page.s
            driver: page.config ? page.config.MeterTypeBackend : null
            popupParent: page.popupParent
        }
    }

    Column {
        anchors.left: left.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * page.s
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.showInputs
            text: qsTr("Input meter point")
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pixelSize: 12 * _fontScalingFactor
            color: "#d1d3d4"
        }
        ListSelectionWidget {
            id: inputPointList
            objectName: "inputPointList"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.showInputs
            scaleFactor: page.s
            driver: page.config ? page.config.InputMeterPointBackend : null
            popupParent: page.popupParent
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.showMixes
            text: qsTr("Mix meter point")
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pixelSize: 12 * _fontScalingFactor
            color: "#d1d3d4"
        }
        ListSelectionWidget {
            id: mixPointList
            objectName: "mixPointList"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.showMixes
            scaleFactor: page.s
            driver: page.config ? page.config.MixMeterPointBackend : null
            popupParent: page.popupParent
        }
    }
}
