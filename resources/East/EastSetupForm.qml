import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Layouts 1.1
import QtGraphicalEffects 1.0
import EastConfig 1.0
import "qrc:/qml/controls"

// The soft rotary setup's page: the views that can be given to the East
// pages, the three pages with their views, their options buttons, and Apply
// and Discard. Loaded alone, without its form, it shows three empty pages.
Item {
    id: eastSetupRoot
    objectName: "eastSetupRoot"
    property real s: _screenScalingFactor
    property real fs: _fontScalingFactor
    property var model: typeof _EastSetupQuickForm !== "undefined" ? _EastSetupQuickForm : null
    readonly property var pageTypes: model ? [model.page1Type, model.page2Type, model.page3Type]
                                           : [EastSetupQuickForm.None, EastSetupQuickForm.None, EastSetupQuickForm.None]
    readonly property var optionsDirty: model ? [model.page1OptionsDirty, model.page2OptionsDirty, model.page3OptionsDirty]
                                              : [false, false, false]
    readonly property int currentPage: model ? model.currentPageIndex : 0
    readonly property var available: model ? model.availableTypes : [1, 2, 3, 4, 5, 6]

    width: 790 * s
    height: 572 * s

    Image {
        width: parent.width + 8
        height: parent.height + 44
        x: -4
        y: -40
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        source: "image://graphicsfactory/PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        sourceSize: Qt.size(width, height)
    }

    Row {
        y: 20 * eastSetupRoot.s
        anchors.horizontalCenter: parent.horizontalCenter
        // The palette in one row and the three 80-pixel options columns
        // leave 790 - 386 - 260 between and beside them.
        spacing: 120 * eastSetupRoot.s

        Column {
            spacing: 10 * eastSetupRoot.s
            Text {
                textFormat: Text.PlainText
                text: qsTr("Available Views")
                font.family: "Arial"
                font.pixelSize: 16 * eastSetupRoot.fs
                color: "white"
            }
            // One row: two rows of the 268-pixel tiles would run past the
            // bottom of the 572-pixel page.
            Grid {
                rows: 1
                columns: Math.max(1, eastSetupRoot.available.length)
                spacing: 10 * eastSetupRoot.s
                Repeater {
                    model: eastSetupRoot.available
                    Item {
                        width: 56 * eastSetupRoot.s
                        height: 268 * eastSetupRoot.s
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -1
                            color: "transparent"
                            border.color: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)
                        }
                        EastListItem {
                            type: modelData
                        }
                        EastListItem {
                            objectName: "availableView" + modelData
                            type: modelData
                            draggable: true
                            dragRoot: eastSetupRoot
                            onPositionChanged: dragIndicatorIconType = Drag.target ? "Tick" : "None"
                        }
                    }
                }
            }
        }

        Column {
            spacing: 70 * eastSetupRoot.s
            Text {
                textFormat: Text.PlainText
                text: qsTr("Chosen Views")
                font.family: "Arial"
                font.pixelSize: 16 * eastSetupRoot.fs
                color: "white"
            }
            Row {
                spacing: 10 * eastSetupRoot.s
                Repeater {
                    model: 3
                    Column {
                        id: slot
                        readonly property int pageIndex: index
                        readonly property int pageType: eastSetupRoot.pageTypes[index]
                        spacing: 10 * eastSetupRoot.s
                        Text {
                            textFormat: Text.PlainText
                            text: qsTr("Page %1").arg(slot.pageIndex + 1)
                            font.family: "Arial"
                            font.pixelSize: Math.max(1, 0.3 * 56 * eastSetupRoot.s)
                            color: "white"
                        }
                        EastListItem {
                            id: emptyTile
                            objectName: "pageSlot" + slot.pageIndex
                            type: EastSetupQuickForm.None
                            glowing: eastSetupRoot.currentPage === slot.pageIndex
                            glowColour: "yellow"
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: -1
                                color: "transparent"
                                border.color: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)
                            }
                            EastListItem {
                                id: pageTile
                                objectName: "pageTile" + slot.pageIndex
                                type: slot.pageType
                                hasAssociatedPage: true
                                pageIndex: slot.pageIndex
                                draggable: type !== EastSetupQuickForm.None
                                dragRoot: eastSetupRoot
                                onPositionChanged: {
                                    if (!Drag.target)
                                        dragIndicatorIconType = "Delete"
                                    else
                                        dragIndicatorIconType = Drag.target.pageIndex === slot.pageIndex ? "None" : "Swap"
                                }
                                onClicked: if (eastSetupRoot.model) eastSetupRoot.model.setCurrentPageIndex(slot.pageIndex)
                                onReleased: {
                                    if (wasDragged && !droppedOnTarget && eastSetupRoot.model)
                                        eastSetupRoot.model.setPageType(slot.pageIndex, EastSetupQuickForm.None)
                                }
                            }
                            // Not "drop": that is onDropped's own event parameter.
                            DropArea {
                                id: dropArea
                                objectName: "pageDrop" + slot.pageIndex
                                anchors.fill: parent
                                z: 1
                                keys: ["eastSetupDragDropNew", "eastSetupDragDropMove"]
                                readonly property int pageIndex: slot.pageIndex
                                Rectangle {
                                    anchors.fill: parent
                                    color: Qt.rgba(0, 1, 0, 0.5)
                                    visible: dropArea.containsDrag
                                }
                                onDropped: {
                                    var source = dropArea.drag.source
                                    if (!eastSetupRoot.model || !source)
                                        return
                                    if (source.hasAssociatedPage)
                                        eastSetupRoot.model.switchPages(source.pageIndex, slot.pageIndex)
                                    else
                                        eastSetupRoot.model.setPageType(slot.pageIndex, source.type)
                                }
                            }
                        }
                        FactoryButton {
                            objectName: "optionsButton" + slot.pageIndex
                            width: 80 * eastSetupRoot.s
                            height: 30 * eastSetupRoot.s
                            style: "MOMENTARY_DEFAULT"
                            enabled: slot.pageType !== EastSetupQuickForm.None && slot.pageType !== EastSetupQuickForm.Scenes
                            text: qsTr("Options") + (enabled && eastSetupRoot.optionsDirty[slot.pageIndex] ? "*" : "")
                            onClicked: {
                                if (!eastSetupRoot.model)
                                    return
                                eastSetupRoot.model.setCurrentPageIndex(slot.pageIndex)
                                eastSetupRoot.model.optionsPressed(slot.pageIndex)
                            }
                        }
                    }
                }
            }
            Row {
                spacing: 20 * eastSetupRoot.s
                FactoryButton {
                    objectName: "applyButton"
                    width: 100 * eastSetupRoot.s
                    height: 30 * eastSetupRoot.s
                    style: "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"
                    text: qsTr("Apply")
                    enabled: eastSetupRoot.model ? eastSetupRoot.model.applyEnabled : false
                    onClicked: if (eastSetupRoot.model) eastSetupRoot.model.applyPressed()
                }
                FactoryButton {
                    objectName: "discardButton"
                    width: 100 * eastSetupRoot.s
                    height: 30 * eastSetupRoot.s
                    style: "MOMENTARY_RED_BORDER_OVERLAY_PILL"
                    text: qsTr("Discard")
                    enabled: eastSetupRoot.model ? eastSetupRoot.model.discardEnabled : false
                    onClicked: if (eastSetupRoot.model) eastSetupRoot.model.discardPressed()
                }
            }
        }
    }
}
