import QtQuick 2.5
import QtQml.StateMachine 1.0 as DSM
import QZQml 1.0
import "qrc:/qml"

// The "Online" tab: the found units (row 0 takes a typed address), pull or
// push, connect and disconnect, the progress of an attempt and the questions
// and failures it brings. The page keeps its own state machine, started in
// the state of the back end, so a page made after a reconfiguration restart
// comes back connecting. Sizes are design units of 2732 x 1959.
Rectangle {
    id: connectionTab
    objectName: "connectionTab"
    implicitWidth: 2732
    implicitHeight: 1959
    color: pageColour

    property var backEnd: null
    // A connection problem is still a connection: the link is up, only its
    // keep-alives are late.
    readonly property bool connectedStateFlag: connectedState.active || connectionProblemState.active
    readonly property bool connectionProblemShown: connectionProblemState.active
    // The typed address while it is a valid one, else empty.
    property string ipAddressText: ""
    // A question, a failure or the problem notice over the page.
    readonly property bool overlayShown: pushWarningOverlay.visible || reconfigureOverlay.visible
                                         || passwordOverlay.visible || failedOverlay.visible
                                         || connectionFailureOverlay.visible || surfaceFailureOverlay.visible
                                         || connectionProblemOverlay.visible

    signal requestConnectionTabOnly(bool connectionTabOnly, bool restoreOriginalTab)
    signal connected()

    readonly property color pageColour: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)
    readonly property color selectedRowColour: Qt.rgba(3 / 255, 172 / 255, 238 / 255, 1)
    readonly property color rowColour: Qt.rgba(40 / 255, 46 / 255, 47 / 255, 1)
    readonly property real wRatio: width > 0 ? width / implicitWidth : 1
    readonly property real hRatio: height > 0 ? height / implicitHeight : 1
    readonly property real fontSize: Math.max(1, 32 * Math.min(wRatio, hRatio))

    property bool pushSelected: false
    property bool connectAllowed: false
    property bool progressShown: false
    property bool disconnectShown: false
    property string statusText: ""
    // When the unit was lost; null when none.
    property var lostTime: null
    // Set while a connection problem is shown: its end returns to the
    // connected state without moving the user anywhere.
    property bool backFromProblem: false
    // Name and address as they were when the failure was shown.
    property string failedName: ""
    property string failedAddress: ""

    readonly property var customUnit: backEnd && backEnd.unitNames.count > 0 ? backEnd.unitNames.get(0) : null
    readonly property bool customSelected: customUnit !== null && customUnit.selected
    readonly property bool connectEnabled: connectAllowed && backEnd !== null
                                           && ((customSelected && ipAddressText.length > 0)
                                               || (!customSelected && backEnd.anySelected))

    // What the state machine reacts to; the back end's signals are relayed
    // here so that a page without a back end still loads.
    signal connectClicked()
    signal pushAnswered(bool yes)
    signal reconfigureAnswered(bool yes)
    signal passwordAccepted()
    signal passwordCancelled()
    signal disconnectClicked()
    signal failureAcknowledged()
    signal surfaceFailureAnswered(bool remain)
    signal backEndConnected()
    signal backEndDisconnected()
    signal backEndReconfigureRequested()
    signal backEndPasswordRequired()
    signal backEndAttemptFailed()
    signal backEndStageBoxLost()
    signal backEndSurfaceLost()
    signal backEndLowTTLWarning()

    Connections {
        target: connectionTab.backEnd
        ignoreUnknownSignals: true
        function onConnected() { connectionTab.backEndConnected(); }
        function onDisconnected() { connectionTab.backEndDisconnected(); }
        function onReconfigureRequested() { connectionTab.backEndReconfigureRequested(); }
        function onPasswordRequired() { connectionTab.backEndPasswordRequired(); }
        function onConnectionAttemptFailed() { connectionTab.backEndAttemptFailed(); }
        function onStageBoxConnectionLost() { connectionTab.backEndStageBoxLost(); }
        function onSurfaceConnectionLost() { connectionTab.backEndSurfaceLost(); }
        function onSurfaceLowTTLWarning() { connectionTab.backEndLowTTLWarning(); }
        function onStageBoxLowTTLWarning() { connectionTab.backEndLowTTLWarning(); }
    }

    function unitName() { return backEnd ? backEnd.currentUnitName : ""; }
    function unitAddress() { return backEnd ? backEnd.currentUnitIpAddress : ""; }
    function pad(value) { return backEnd ? backEnd.padTo2(value) : (value < 10 ? "0" + value : "" + value); }
    function timeText(time) {
        return time ? pad(time.getHours()) + ":" + pad(time.getMinutes()) + ":" + pad(time.getSeconds()) : "";
    }
    function captureFailedUnit() {
        failedName = unitName();
        failedAddress = unitAddress();
    }

    DSM.StateMachine {
        id: pageMachine
        running: true
        initialState: !connectionTab.backEnd ? disconnectedState
                      : connectionTab.backEnd.connectionState === RemoteConnectionManagerInterface.Connecting ? connectingState
                      : connectionTab.backEnd.connectionState === RemoteConnectionManagerInterface.Connected ? connectedState
                      : disconnectedState

        DSM.State {
            id: disconnectedState
            objectName: "disconnected"
            onEntered: {
                connectionTab.lostTime = null;
                connectionTab.requestConnectionTabOnly(false, false);
                connectionTab.statusText = qsTr("Disconnected");
                connectionTab.connectAllowed = true;
            }
            DSM.SignalTransition {
                signal: connectionTab.connectClicked
                guard: !connectionTab.pushSelected
                targetState: connectingState
                onTriggered: connectionTab.backEnd.connectToUnit(false, connectionTab.ipAddressText)
            }
            DSM.SignalTransition {
                signal: connectionTab.connectClicked
                guard: connectionTab.pushSelected
                targetState: pushWarningState
            }
        }

        DSM.State {
            id: pushWarningState
            objectName: "pushWarning"
            DSM.SignalTransition {
                signal: connectionTab.pushAnswered
                guard: yes
                targetState: connectingState
                onTriggered: connectionTab.backEnd.connectToUnit(true, connectionTab.ipAddressText)
            }
            DSM.SignalTransition { signal: connectionTab.pushAnswered; guard: !yes; targetState: disconnectedState }
        }

        DSM.State {
            id: connectingState
            objectName: "connecting"
            initialState: idleState
            onEntered: {
                connectionTab.requestConnectionTabOnly(true, false);
                connectionTab.statusText = Qt.binding(function() {
                    return qsTr("Connecting to ") + connectionTab.unitName() + " " + connectionTab.unitAddress();
                });
                connectionTab.connectAllowed = false;
                connectionTab.progressShown = true;
            }
            onExited: connectionTab.progressShown = false
            DSM.SignalTransition { signal: connectionTab.backEndConnected; targetState: connectedState }
            DSM.SignalTransition { signal: connectionTab.backEndReconfigureRequested; targetState: reconfigureState }
            DSM.SignalTransition { signal: connectionTab.backEndPasswordRequired; targetState: passwordState }
            DSM.SignalTransition { signal: connectionTab.backEndAttemptFailed; targetState: failedToConnectState }
            DSM.SignalTransition { signal: connectionTab.backEndStageBoxLost; targetState: failedToConnectState }
            DSM.SignalTransition { signal: connectionTab.backEndSurfaceLost; targetState: failedToConnectState }

            DSM.State { id: idleState; objectName: "idle" }
            DSM.State {
                id: reconfigureState
                objectName: "reconfigure"
                onEntered: connectionTab.statusText = qsTr("Target system doesn't match")
                DSM.SignalTransition {
                    signal: connectionTab.reconfigureAnswered
                    guard: yes
                    targetState: connectingState
                    onTriggered: connectionTab.backEnd.permissionGranted()
                }
                DSM.SignalTransition {
                    signal: connectionTab.reconfigureAnswered
                    guard: !yes
                    targetState: waitingForDisconnectState
                    onTriggered: connectionTab.backEnd.permissionRefused()
                }
            }
            DSM.State {
                id: passwordState
                objectName: "password"
                onEntered: {
                    passwordInput.text = "";
                    passwordOverlay.incorrect = false;
                    passwordInput.forceActiveFocus();
                    connectionTab.statusText = qsTr("Admin password requested for ") + connectionTab.unitName() + " "
                                               + connectionTab.unitAddress();
                }
                onExited: passwordInput.text = ""
                DSM.SignalTransition { signal: connectionTab.passwordAccepted; targetState: connectingState }
                DSM.SignalTransition {
                    signal: connectionTab.passwordCancelled
                    targetState: waitingForDisconnectState
                    onTriggered: connectionTab.backEnd.cancelConnection()
                }
            }
        }

        DSM.State {
            id: connectedState
            objectName: "connected"
            onEntered: {
                // A problem that cleared leaves the window and its tabs as
                // the user has them.
                if (connectionTab.backFromProblem) {
                    connectionTab.backFromProblem = false;
                } else {
                    connectionTab.requestConnectionTabOnly(false, false);
                    connectionTab.connected();
                }
                // A problem that cleared, or a surface loss the user chose to
                // stay through, is over: a later loss is dated by itself.
                connectionTab.lostTime = null;
                connectionTab.statusText = qsTr("Connected to ") + connectionTab.unitName() + " " + connectionTab.unitAddress();
                connectionTab.disconnectShown = true;
            }
            onExited: connectionTab.disconnectShown = false
            DSM.SignalTransition {
                signal: connectionTab.disconnectClicked
                targetState: waitingForDisconnectState
                onTriggered: connectionTab.backEnd.disconnect()
            }
            DSM.SignalTransition { signal: connectionTab.backEndStageBoxLost; targetState: connectionFailureState }
            DSM.SignalTransition { signal: connectionTab.backEndSurfaceLost; targetState: surfaceFailureState }
            DSM.SignalTransition { signal: connectionTab.backEndLowTTLWarning; targetState: connectionProblemState }
        }

        DSM.State {
            id: waitingForDisconnectState
            objectName: "waitingForDisconnect"
            onEntered: connectionTab.statusText = qsTr("Disconnecting...")
            DSM.SignalTransition { signal: connectionTab.backEndDisconnected; targetState: disconnectedState }
        }

        DSM.State {
            id: failedToConnectState
            objectName: "failedToConnect"
            onEntered: {
                connectionTab.captureFailedUnit();
                connectionTab.statusText = qsTr("Failed to connect to ") + connectionTab.failedName + " "
                                           + connectionTab.failedAddress;
            }
            DSM.SignalTransition { signal: connectionTab.failureAcknowledged; targetState: disconnectedState }
        }

        DSM.State {
            id: connectionFailureState
            objectName: "connectionFailure"
            onEntered: {
                // A loss after a connection problem dates from the problem:
                // the unit stopped answering then.
                if (!connectionTab.lostTime)
                    connectionTab.lostTime = new Date();
                connectionTab.backFromProblem = false;
                connectionTab.captureFailedUnit();
                connectionTab.requestConnectionTabOnly(true, true);
                connectionTab.statusText = qsTr("Connection to ") + connectionTab.failedName + " " + connectionTab.failedAddress
                                           + qsTr(" failed at ") + connectionTab.timeText(connectionTab.lostTime);
            }
            DSM.SignalTransition { signal: connectionTab.failureAcknowledged; targetState: disconnectedState }
        }

        DSM.State {
            id: surfaceFailureState
            objectName: "surfaceFailure"
            onEntered: {
                if (!connectionTab.lostTime)
                    connectionTab.lostTime = new Date();
                connectionTab.backFromProblem = false;
                connectionTab.captureFailedUnit();
                connectionTab.statusText = qsTr("Connection to ") + connectionTab.failedName + " " + connectionTab.failedAddress
                                           + qsTr(" failed at ") + connectionTab.timeText(connectionTab.lostTime);
            }
            DSM.SignalTransition { signal: connectionTab.surfaceFailureAnswered; guard: remain; targetState: connectedState }
            DSM.SignalTransition {
                signal: connectionTab.surfaceFailureAnswered
                guard: !remain
                targetState: waitingForDisconnectState
                onTriggered: connectionTab.backEnd.disconnect()
            }
            DSM.SignalTransition { signal: connectionTab.backEndStageBoxLost; targetState: connectionFailureState }
        }

        DSM.State {
            id: connectionProblemState
            objectName: "connectionProblem"
            // Shown where the user is (the window shows the notice over its
            // tab bar): a problem may clear on its own, and must not take
            // the user off the page they work on.
            onEntered: {
                connectionTab.backFromProblem = true;
                connectionTab.lostTime = new Date();
            }
            DSM.SignalTransition {
                signal: connectionTab.backEndLowTTLWarning
                guard: connectionTab.backEnd && !connectionTab.backEnd.surfaceTTLLow && !connectionTab.backEnd.stageBoxTTLLow
                targetState: connectedState
            }
            DSM.SignalTransition { signal: connectionTab.backEndStageBoxLost; targetState: connectionFailureState }
            DSM.SignalTransition { signal: connectionTab.backEndSurfaceLost; targetState: surfaceFailureState }
        }
    }

    // The name of the innermost active state, for whoever watches the page.
    readonly property string stateName: {
        var states = [idleState, reconfigureState, passwordState, disconnectedState, pushWarningState, connectedState,
                      waitingForDisconnectState, failedToConnectState, connectionFailureState, surfaceFailureState,
                      connectionProblemState];
        for (var i = 0; i < states.length; ++i) {
            if (states[i].active)
                return states[i].objectName;
        }
        return "";
    }

    // ------------------------------------------------------------- layout

    // Plain text: the units' names come from any host's discovery reply, and
    // as rich text a name could restyle the page or have images fetched.
    component PageText: Text {
        color: "white"
        font.family: "Arial"
        font.pixelSize: connectionTab.fontSize
        textFormat: Text.PlainText
    }

    component PageButton: ActionButton {
        width: 250 * connectionTab.wRatio
        height: 80 * connectionTab.hRatio
        textComponent.font.pixelSize: connectionTab.fontSize
    }

    // Dims the page and takes every touch while it shows its message.
    component Overlay: Rectangle {
        id: overlay
        property string message
        default property alias content: extra.data
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.7)
        visible: false
        z: 10
        // The wheel too: it scrolled the list of found units beneath.
        MouseArea { anchors.fill: parent; hoverEnabled: true; preventStealing: true; onWheel: wheel.accepted = true }
        Rectangle {
            id: panelBox
            anchors.centerIn: parent
            width: 1400 * connectionTab.wRatio
            height: column.implicitHeight + 80 * connectionTab.hRatio
            color: connectionTab.rowColour
            border.color: "white"
            border.width: 2
            Column {
                id: column
                anchors.centerIn: parent
                spacing: 30 * connectionTab.hRatio
                PageText {
                    id: messageText
                    objectName: "message"
                    text: overlay.message
                    width: panelBox.width - 80 * connectionTab.wRatio
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Item {
                    id: extra
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: childrenRect.width
                    height: childrenRect.height
                }
            }
        }
    }

    Column {
        x: 100 * connectionTab.wRatio
        y: 80 * connectionTab.hRatio
        spacing: 40 * connectionTab.hRatio

        PageText { text: qsTr("Connect to: ") }

        Rectangle {
            width: 1500 * connectionTab.wRatio
            height: 900 * connectionTab.hRatio
            color: "transparent"
            border.color: "white"
            border.width: 1
            ListView {
                id: unitList
                objectName: "unitList"
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                spacing: 4
                model: connectionTab.backEnd ? connectionTab.backEnd.unitNames : null
                delegate: Rectangle {
                    id: unitRow
                    objectName: "unitRow"
                    readonly property var unit: model.qtObject
                    readonly property bool isCustom: index === 0
                    width: unitList.width
                    height: 90 * connectionTab.hRatio
                    color: unit && unit.selected ? connectionTab.selectedRowColour : connectionTab.rowColour
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            unitRow.unit.selected = true;
                            if (unitRow.isCustom)
                                ipAddressInput.forceActiveFocus();
                        }
                    }
                    PageText {
                        objectName: "unitName"
                        x: 30 * connectionTab.wRatio
                        // Kept to its column, clear of the unit's kind.
                        width: 650 * connectionTab.wRatio
                        elide: Text.ElideRight
                        anchors.verticalCenter: parent.verticalCenter
                        text: unitRow.unit ? unitRow.unit.name : ""
                    }
                    PageText {
                        objectName: "unitKind"
                        visible: !unitRow.isCustom
                        x: 700 * connectionTab.wRatio
                        anchors.verticalCenter: parent.verticalCenter
                        text: unitRow.unit && unitRow.unit.mixrack ? qsTr("MixRack only") : qsTr("Surface and MixRack")
                    }
                    Rectangle {
                        visible: unitRow.isCustom
                        x: 700 * connectionTab.wRatio
                        anchors.verticalCenter: parent.verticalCenter
                        width: 600 * connectionTab.wRatio
                        height: parent.height * 0.7
                        readonly property bool editable: unitRow.isCustom && unitRow.unit !== null && unitRow.unit.selected
                        color: editable ? "white" : "lightgrey"
                        TextInput {
                            id: ipAddressInput
                            objectName: "ipAddressField"
                            anchors.fill: parent
                            anchors.leftMargin: 10 * connectionTab.wRatio
                            verticalAlignment: TextInput.AlignVCenter
                            // Off while an overlay dims the page, which lets
                            // go of the keyboard until it has gone: the keys
                            // typed went into the address beneath, and "Yes"
                            // to the push warning pushed to another unit than
                            // the one confirmed.
                            enabled: parent.editable && !connectionTab.overlayShown
                            font.family: "Arial"
                            font.pixelSize: connectionTab.fontSize
                            clip: true
                            onTextChanged: connectionTab.ipAddressText =
                                           connectionTab.backEnd && connectionTab.backEnd.isIPAddressValid(text) ? text : ""
                            Text {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                visible: ipAddressInput.text.length === 0
                                text: qsTr("Enter IP address")
                                color: "grey"
                                font: ipAddressInput.font
                            }
                        }
                    }
                }
            }
        }

        Row {
            spacing: 40 * connectionTab.wRatio
            PageButton {
                objectName: "pullButton"
                width: 500 * connectionTab.wRatio
                buttonName: qsTr("Pull settings from unit")
                on: !connectionTab.pushSelected
                onClicked: connectionTab.pushSelected = false
            }
            PageButton {
                objectName: "pushButton"
                width: 500 * connectionTab.wRatio
                buttonName: qsTr("Push settings to unit")
                on: connectionTab.pushSelected
                onClicked: connectionTab.pushSelected = true
            }
        }

        Row {
            spacing: 40 * connectionTab.wRatio
            PageButton {
                objectName: "connectButton"
                buttonName: qsTr("Connect")
                enabled: connectionTab.connectEnabled
                onClicked: connectionTab.connectClicked()
            }
            Item {
                width: 250 * connectionTab.wRatio
                height: 80 * connectionTab.hRatio
                PageButton {
                    objectName: "cancelButton"
                    visible: false
                    buttonName: qsTr("Cancel")
                }
                PageButton {
                    objectName: "disconnectButton"
                    visible: connectionTab.disconnectShown
                    buttonName: qsTr("Disconnect")
                    onClicked: connectionTab.disconnectClicked()
                }
            }
        }

        Row {
            PageText { text: qsTr("Status: ") }
            PageText { objectName: "statusText"; text: connectionTab.statusText }
        }

        Rectangle {
            id: progressBar
            objectName: "progressBar"
            visible: connectionTab.progressShown
            width: 1500 * connectionTab.wRatio
            height: 40 * connectionTab.hRatio
            color: connectionTab.rowColour
            border.color: "white"
            border.width: 1
            Rectangle {
                objectName: "progressFill"
                width: (connectionTab.backEnd ? connectionTab.backEnd.progressBarLevel : 0) * progressBar.width
                height: progressBar.height
                color: connectionTab.selectedRowColour
            }
        }
    }

    // ------------------------------------------------------------ overlays

    Overlay {
        id: pushWarningOverlay
        objectName: "pushWarningOverlay"
        visible: pushWarningState.active
        message: qsTr("All of the current settings on your Vorda, including Scenes, Libaries, Routing &\nProcessing, will be erased and replaced with your Pellanor settings.\n\nAre you sure you want to connect?")
        Row {
            spacing: 40 * connectionTab.wRatio
            PageButton { objectName: "yesButton"; buttonName: qsTr("Yes"); onClicked: connectionTab.pushAnswered(true) }
            PageButton { objectName: "noButton"; buttonName: qsTr("No"); onClicked: connectionTab.pushAnswered(false) }
        }
    }

    Overlay {
        id: reconfigureOverlay
        objectName: "reconfigureOverlay"
        visible: reconfigureState.active
        message: qsTr("Pellanor's setup does not match the system you are trying to connect to.\n\nDo you want Pellanor to reconfigure itself to match the target system?")
        Row {
            spacing: 40 * connectionTab.wRatio
            PageButton { objectName: "yesButton"; buttonName: qsTr("Yes"); onClicked: connectionTab.reconfigureAnswered(true) }
            PageButton { objectName: "noButton"; buttonName: qsTr("No"); onClicked: connectionTab.reconfigureAnswered(false) }
        }
    }

    Overlay {
        id: passwordOverlay
        objectName: "passwordOverlay"
        property bool incorrect: false
        visible: passwordState.active
        message: qsTr("Please enter the Admin password")
        function accept() {
            if (!connectionTab.backEnd)
                return;
            var accepted = connectionTab.backEnd.passwordEntered(passwordInput.text);
            passwordInput.text = "";
            if (accepted) {
                connectionTab.passwordAccepted();
            } else {
                incorrect = true;
            }
        }
        Column {
            spacing: 20 * connectionTab.hRatio
            Row {
                spacing: 20 * connectionTab.wRatio
                PageText { text: qsTr("Password"); anchors.verticalCenter: parent.verticalCenter }
                Rectangle {
                    width: 600 * connectionTab.wRatio
                    height: 70 * connectionTab.hRatio
                    color: "white"
                    // Bullets from the first character on: a secret is never
                    // echoed, not even for a moment.
                    TextInput {
                        id: passwordInput
                        objectName: "passwordField"
                        anchors.fill: parent
                        anchors.leftMargin: 10 * connectionTab.wRatio
                        verticalAlignment: TextInput.AlignVCenter
                        echoMode: TextInput.Password
                        passwordMaskDelay: 0
                        maximumLength: 16
                        font.family: "Arial"
                        font.pixelSize: connectionTab.fontSize
                        onTextChanged: if (text.length > 0) passwordOverlay.incorrect = false
                        onAccepted: passwordOverlay.accept()
                    }
                }
            }
            PageText {
                objectName: "passwordIncorrectText"
                visible: passwordOverlay.incorrect
                color: "red"
                text: qsTr("Password incorrect")
            }
            Row {
                spacing: 40 * connectionTab.wRatio
                PageButton { objectName: "okButton"; buttonName: qsTr("Ok"); onClicked: passwordOverlay.accept() }
                PageButton {
                    objectName: "cancelButton"
                    buttonName: qsTr("Cancel")
                    onClicked: {
                        passwordInput.text = "";
                        connectionTab.passwordCancelled();
                    }
                }
            }
        }
    }

    Overlay {
        id: failedOverlay
        objectName: "failedOverlay"
        visible: failedToConnectState.active
        message: qsTr("Failed to connect to\n") + connectionTab.failedName + " " + connectionTab.failedAddress + "\n"
                 + (connectionTab.backEnd ? connectionTab.backEnd.connectionFailureReason : "")
        PageButton { objectName: "okButton"; buttonName: qsTr("Ok"); onClicked: connectionTab.failureAcknowledged() }
    }

    Overlay {
        id: connectionFailureOverlay
        objectName: "connectionFailureOverlay"
        visible: connectionFailureState.active
        message: qsTr("Connection to\n") + connectionTab.failedName + " " + connectionTab.failedAddress + qsTr("\nfailed at ")
                 + connectionTab.timeText(connectionTab.lostTime)
        PageButton { objectName: "okButton"; buttonName: qsTr("Ok"); onClicked: connectionTab.failureAcknowledged() }
    }

    Overlay {
        id: surfaceFailureOverlay
        objectName: "surfaceFailureOverlay"
        visible: surfaceFailureState.active
        message: qsTr("Connection to the surface\n") + connectionTab.failedName + " " + connectionTab.failedAddress
                 + qsTr("\nfailed at ") + connectionTab.timeText(connectionTab.lostTime) + qsTr("\nRemain connected to the MixRack?")
        Row {
            spacing: 40 * connectionTab.wRatio
            PageButton { objectName: "remainButton"; buttonName: qsTr("Remain"); onClicked: connectionTab.surfaceFailureAnswered(true) }
            PageButton { objectName: "disconnectButton"; buttonName: qsTr("Disconnect"); onClicked: connectionTab.surfaceFailureAnswered(false) }
        }
    }

    Overlay {
        id: connectionProblemOverlay
        objectName: "connectionProblemOverlay"
        visible: connectionProblemState.active
        message: qsTr("Connection problem\nPlease wait")
    }
}
