import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/UtilMethods.js" as Util

// A compressor graph on five drivers of its own, for its owner to name and
// link: threshold, make-up gain and ratio index, and the bypass and knee
// switches.
CompGraph {
    id: graph
    property alias thresholdDriverAlias: thresholdDriver
    property alias gainDriverAlias: makeupGainDriver
    property alias ratioDriverAlias: ratioDriver
    property alias bypassDriverAlias: bypassDriver
    property alias kneeDriverAlias: kneeDriver

    threshold: Util.uwordToGain(thresholdDriver.network_value) / 256
    gain: Util.uwordToGain(makeupGainDriver.network_value) / 256
    ratio: Math.floor(ratioDriver.network_value / 256)
    bypass: !bypassDriver.value
    knee: kneeDriver.value

    function setRatioRange() { ratioDriver.setRange(0, 256 * ratios.length, false); }
    onRatiosChanged: setRatioRange()

    QtSignalSlotContinuousControllerDriver {
        id: thresholdDriver
        objectName: "thresholdDriver"
        Component.onCompleted: setRange(Util.gainToUWORD(graph.compQMLBackEndAlias.minThresholdDB * 256),
                                        Util.gainToUWORD(graph.compQMLBackEndAlias.maxThresholdDB * 256), false)
    }
    QtSignalSlotContinuousControllerDriver {
        id: makeupGainDriver
        objectName: "makeupGainDriver"
        Component.onCompleted: setRange(Util.gainToUWORD(graph.compQMLBackEndAlias.minMakeupGainDB * 256),
                                        Util.gainToUWORD(graph.compQMLBackEndAlias.maxMakeupGainDB * 256), false)
    }
    QtSignalSlotContinuousControllerDriver {
        id: ratioDriver
        objectName: "ratioDriver"
        Component.onCompleted: graph.setRatioRange()
    }
    QtSignalSlotSwitchDriver { id: bypassDriver; objectName: "bypassDriver" }
    QtSignalSlotSwitchDriver { id: kneeDriver; objectName: "kneeDriver" }
}
