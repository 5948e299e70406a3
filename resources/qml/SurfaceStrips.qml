import QtQuick 2.3

// The row of all fader banks, small, centred under the tab bar.
Item {
    id: surfaceStrips
    readonly property real f: width / 2686
    readonly property var backEnd: (typeof _application !== "undefined" && _application) ? _application.surfaceQmlBackEnd : null
    signal bankPressed(var bankIndex)

    Row {
        id: bankRow
        anchors.horizontalCenter: parent.horizontalCenter
        height: surfaceStrips.height
        spacing: 4 * surfaceStrips.f
        Repeater {
            objectName: "banks"
            model: surfaceStrips.backEnd ? surfaceStrips.backEnd.bankList : null
            delegate: SurfaceStripBank {
                objectName: "smallBank"
                bank: qtObject
                smallView: true
                height: bankRow.height
                width: (qtObject.channelStripList.count === 12 ? 890 : 610) * surfaceStrips.f
                stripWidth: Math.floor(67 * surfaceStrips.f)
                separatorWidth: Math.round(2 * surfaceStrips.f)
                onBankPressed: surfaceStrips.bankPressed(index)
            }
        }
    }
}
