import QtQuick 2.12

// One LCD screen of the simulated controller, drawn from its driver: the
// north area (top quarter), the middle area with two lines of text, the east
// column beside it and the south area (bottom quarter). Each area's widget
// follows its type; an area whose type is still 0 (text) when the screen is
// made shows nothing until its type first changes. The mix send colour is not
// shown.
Rectangle {
    id: screen
    property QtObject driver: null
    property real brightness: 1.0
    property real scaling: 1.0

    readonly property color background: driver ? driver.getLCDDefaultColour() : Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    readonly property real edge: 2 * scaling
    property bool northShown: false
    property bool eastShown: false
    property bool southShown: false

    objectName: "lcdScreen"
    color: background
    border.width: edge
    border.color: Qt.lighter(driver ? driver.borderColour : background, brightness)

    Component.onCompleted: {
        northShown = driver !== null && driver.northWidgetType !== 0
        eastShown = driver !== null && driver.eastWidgetType !== 0
        southShown = driver !== null && driver.southWidgetType !== 0
    }
    Connections {
        target: screen.driver
        function onNorthWidgetTypeChanged() { screen.northShown = true }
        function onEastWidgetTypeChanged() { screen.eastShown = true }
        function onSouthWidgetTypeChanged() { screen.southShown = true }
    }

    Item {
        id: inside
        anchors.fill: parent
        anchors.margins: screen.edge

        Loader {
            id: north
            objectName: "lcdNorth"
            width: parent.width
            height: parent.height * 0.25
            sourceComponent: !screen.northShown || !screen.driver ? null
                           : screen.driver.northWidgetType === 0 ? northText
                           : screen.driver.northWidgetType === 1 ? northButton : null
        }
        Item {
            id: middle
            objectName: "lcdMiddle"
            y: parent.height * 0.25
            width: parent.width * 0.85
            height: parent.height * 0.5
            Text {
                objectName: "lcdMidText1"
                width: parent.width
                height: parent.height * 0.42
                text: screen.driver ? screen.driver.midAreaText1 : ""
                color: "white"
                font.family: "Arial Narrow"
                textFormat: Text.PlainText
                font.pixelSize: 9 * screen.scaling
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                objectName: "lcdMidText2"
                y: parent.height * 0.42
                width: parent.width
                height: parent.height * 0.58
                text: screen.driver ? screen.driver.midAreaText2 : ""
                color: "white"
                font.family: "Arial Narrow"
                textFormat: Text.PlainText
                font.pixelSize: 13 * screen.scaling
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Loader {
            id: east
            objectName: "lcdEast"
            x: middle.width
            y: middle.y
            width: parent.width * 0.15
            height: middle.height
            sourceComponent: !screen.eastShown || !screen.driver ? null
                           : screen.driver.eastWidgetType === 1 ? eastMeter
                           : screen.driver.eastWidgetType === 2 ? eastFader
                           : screen.driver.eastWidgetType === 3 ? eastFaderAndMeter : null
        }
        Loader {
            id: south
            objectName: "lcdSouth"
            y: parent.height * 0.75
            width: parent.width
            height: parent.height * 0.25
            sourceComponent: !screen.southShown || !screen.driver ? null
                           : screen.driver.southWidgetType === 0 ? southText
                           : screen.driver.southWidgetType === 1 ? southButton
                           : screen.driver.southWidgetType === 2 ? southGain
                           : screen.driver.southWidgetType === 3 ? southPan : null
        }
    }

    Component {
        id: northText
        LCDTextWidget { text: screen.driver.northTextWidgetText; pixelSize: 8 * screen.scaling }
    }
    Component {
        id: northButton
        LCDButtonWidget {
            offColour: screen.driver.northButtonWidgetOffColour
            onColour: screen.driver.northButtonWidgetOnColour
            buttonState: screen.driver.northButtonWidgetState
            text: screen.driver.northButtonWidgetText
            pixelSize: 8 * screen.scaling
            brightness: screen.brightness
        }
    }
    Component {
        id: eastMeter
        LCDMeterWidget {
            value: screen.driver.eastMeterWidgetValue
            background: screen.background
            brightness: screen.brightness
        }
    }
    Component {
        id: eastFader
        LCDFaderWidget { value: screen.driver.eastFaderWidgetValue; brightness: screen.brightness }
    }
    Component {
        id: eastFaderAndMeter
        Row {
            LCDFaderWidget {
                width: parent.width / 2
                height: parent.height
                value: screen.driver.eastFaderWidgetValue
                brightness: screen.brightness
            }
            LCDMeterWidget {
                width: parent.width / 2
                height: parent.height
                value: screen.driver.eastMeterWidgetValue
                background: screen.background
                brightness: screen.brightness
            }
        }
    }
    Component {
        id: southText
        LCDTextWidget { text: screen.driver.soutTextWidgetText; pixelSize: 8 * screen.scaling }
    }
    Component {
        id: southButton
        LCDButtonWidget {
            offColour: screen.driver.southButtonWidgetOffColour
            onColour: screen.driver.southButtonWidgetOnColour
            buttonState: screen.driver.southButtonWidgetState
            text: screen.driver.southButtonWidgetText
            pixelSize: 8 * screen.scaling
            brightness: screen.brightness
        }
    }
    Component {
        id: southGain
        LCDHorizontalSliderWidget {
            title: "Gain"
            value: screen.driver.southGainWidgetValue
            fillColour: "red"
            pixelSize: 7 * screen.scaling
            brightness: screen.brightness
        }
    }
    Component {
        id: southPan
        LCDHorizontalSliderWidget {
            title: "Pan"
            value: screen.driver.southPanWidgetValue
            centreZero: true
            fillColour: "yellow"
            pixelSize: 7 * screen.scaling
            brightness: screen.brightness
        }
    }
}
