import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/qml/controls/UtilMethods.js" as Util

// A compressor curve on six drivers of its own, which the embedding strip's
// back end names and links to the channel's compressor: threshold, make-up
// gain and ratio index, and the in, knee and type switches.
KRXCompGraph {
    id: graph
    property alias thresholdDriverAlias: thresholdDriver
    property alias gainDriverAlias: makeupGainDriver
    property alias ratioDriverAlias: ratioDriver
    property alias bypassDriverAlias: bypassDriver
    property alias kneeDriverAlias: kneeDriver
    property alias typeDriverAlias: typeDriver

    threshold: Util.uwordToGain(thresholdDriver.network_value) / 256
    gain: Util.uwordToGain(makeupGainDriver.network_value) / 256
    ratio: ratioDriver.network_value
    // The linked parameter is the compressor's in switch.
    bypass: !bypassDriver.value
    knee: kneeDriver.value
    type: typeDriver.integerValue

    QtSignalSlotContinuousControllerDriver {
        id: thresholdDriver
        objectName: "thresholdDriver"
        Component.onCompleted: setRange(graph.krxCompQMLBackEndAlias.minThresholdOffsetDB,
                                        graph.krxCompQMLBackEndAlias.maxThresholdOffsetDB, false)
    }
    QtSignalSlotContinuousControllerDriver {
        id: makeupGainDriver
        objectName: "makeupGainDriver"
        Component.onCompleted: setRange(graph.krxCompQMLBackEndAlias.minMakeupGainOffsetDB,
                                        graph.krxCompQMLBackEndAlias.maxMakeupGainOffsetDB, false)
    }
    QtSignalSlotContinuousControllerDriver {
        id: ratioDriver
        objectName: "ratioDriver"
        Component.onCompleted: setRange(0, graph.krxCompQMLBackEndAlias.numberOfRatios, false)
    }
    QtSignalSlotSwitchDriver { id: bypassDriver; objectName: "bypassDriver" }
    QtSignalSlotSwitchDriver { id: kneeDriver; objectName: "kneeDriver" }
    QtSignalSlotSwitchDriver { id: typeDriver; objectName: "typeDriver" }
}
